#pragma once
// SingletonResource<T>: a scene singleton that is created on first use from the template named after its
// class
// ("TutorialManager"), at the active scene's root and not kept across scene changes.

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/core/SingletonBase.hpp"

namespace game {

/// A scene singleton that builds itself from its template when none is registered.
template <class T>
class SingletonResource : public SingletonBase<T> {
public:
    /// The registered instance, or a new one from the template named after T; null (with an error line) when
    /// the template is missing.
    static T* Instance() {
        auto& registered = SingletonBase<T>::Registered();
        if (T* instance = registered.Get()) return instance;
        const engine::Template* source = engine::LoadTemplate(TypeName<T>());
        if (!source) {
            detail::LogMissingSingletonPrefab(TypeName<T>());
            return nullptr;
        }
        // The creation step registers the new object already, unless an outer construction scope delays it.
        T* created = source->Instantiate().template GetComponent<T>();
        registered = engine::Ref<T>(created);
        return created;
    }
};

}  // namespace game
