#pragma once
// Singleton<T>: base of the scene singletons (the managers). `Instance()` returns the registered object, or
// finds one in the loaded scenes; without one it logs and returns null.

#include "engine/object/FindObject.hpp"
#include "game/core/SingletonBase.hpp"

namespace game {

/// A scene object of which one instance of T exists; T is the deriving class itself.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    /// The registered instance; otherwise the first active T in the loaded scenes, which is then registered.
    /// Null (with an error line, at every such read) when there is none.
    static T* Instance() {
        auto& registered = SingletonBase<T>::Registered();
        if (T* instance = registered.Get()) return instance;
        if (T* found = engine::FindObjectOfType<T>()) {
            registered = engine::Ref<T>(found);
            return found;
        }
        detail::LogMissingSingleton(TypeName<T>());
        return nullptr;
    }
};

}  // namespace game
