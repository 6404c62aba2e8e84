#pragma once
// SingletonSO<T>: a single data asset (not a scene object), loaded on first use from the asset named after
// its class. The engine keeps it for the rest of its run; it goes, and its registration with it, when the
// engine does.

#include <memory>

#include "engine/Engine.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "game/core/SingletonBase.hpp"

namespace game {

/// One data asset of class T (T derives from this and is default-constructible), read from "assets/<T>.json".
template <class T>
class SingletonSO {
public:
    SingletonSO() = default;
    SingletonSO(const SingletonSO&) = delete;
    SingletonSO& operator=(const SingletonSO&) = delete;
    /// The destruction step: clears the registration.
    virtual ~SingletonSO() {
        if (Registered() == this) Registered() = nullptr;
    }

    static bool HasInstance() { return Registered() != nullptr; }

    /// The loaded asset; null (with an error line) when the asset is missing.
    static T* Instance() {
        if (SingletonSO* instance = Registered()) return static_cast<T*>(instance);
        engine::Engine& engine = engine::Engine::Current();
        const engine::Asset* asset = engine.Assets().Load(TypeName<T>());
        if (!asset) {
            detail::LogMissingSingletonAsset(TypeName<T>());
            return nullptr;
        }
        auto loaded = std::make_shared<T>();
        SingletonSO& registered = *loaded;
        Registered() = &registered;
        registered.OnEnable(asset->values);
        // The engine has no store for loaded data objects; the scene manager's callback list lives exactly as
        // long as the engine, so the asset is never unloaded while the engine runs, referenced or not.
        engine.Scenes().AddSceneLoaded([keep = std::move(loaded)](engine::Scene&) {});
        return static_cast<T*>(&registered);
    }

protected:
    /// The enabling step: runs once when the asset is loaded, with its authored values.
    virtual void OnEnable(const engine::AuthoredValues& /*values*/) {}

private:
    // Non-owning: the engine owns the asset, and the asset clears this when it goes. Kept as the base, so the
    // destruction step compares without casting an object that is half gone.
    static SingletonSO*& Registered() {
        static SingletonSO* instance = nullptr;
        return instance;
    }
};

}  // namespace game
