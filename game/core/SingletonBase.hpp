#pragma once
// SingletonBase<T>: the registration every scene singleton shares. The first instance of T to run its
// creation step becomes the registered one; later ones are destroyed with a warning.

#include <string_view>

#include "engine/Engine.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/TypeName.hpp"

namespace game {

namespace detail {
void LogDuplicateSingleton(std::string_view className);
void LogMissingSingleton(std::string_view className);
void LogMissingSingletonPrefab(std::string_view className);
void LogMissingSingletonAsset(std::string_view className);
}  // namespace detail

/// Registration of the one scene object of class T (T derives from this through Singleton or
/// SingletonResource).
template <class T>
class SingletonBase : public engine::Component {
public:
    /// True while an instance is registered; never searches.
    static bool HasInstance() { return Registered().Get() != nullptr; }

    /// The registered instance; otherwise the first active T in the loaded scenes, which is then registered;
    /// otherwise none. Never logs and never creates: for callers to whom a missing manager is no fault.
    static T* Find() {
        auto& registered = Registered();
        if (T* instance = registered.Get()) return instance;
        if (!engine::Engine::HasCurrent()) return nullptr;
        if (T* found = engine::FindObjectOfType<T>()) {
            registered = engine::Ref<T>(found);
            return found;
        }
        return nullptr;
    }

protected:
    /// The creation step. Derived classes that override it call this first.
    void Awake() override;
    /// Called once by the creation step when this object is the registered instance.
    virtual void OnAwake() {}
    /// The destruction step: clears the registration of T, whichever instance goes.
    void OnDestroy() override { Registered().Reset(); }

    /// One registration per T. A Ref, so it can never point at a freed object, even across engines.
    static engine::Ref<T>& Registered() {
        static engine::Ref<T> instance;
        return instance;
    }

private:
    bool onAwakeDone = false;
};

template <class T>
void SingletonBase<T>::Awake() {
    T* self = static_cast<T*>(this);
    T* registered = Registered().Get();
    if (!registered) {
        Registered() = engine::Ref<T>(self);
    } else if (registered != self) {
        detail::LogDuplicateSingleton(TypeName<T>());
        engine::Object::Destroy(&gameObject());
        return;
    }
    // A search (Instance) may have registered this object before its creation step ran, when both were built
    // in one construction scope; it still gets its OnAwake, once.
    if (!onAwakeDone) {
        onAwakeDone = true;
        OnAwake();
    }
}

}  // namespace game
