#pragma once
// Singleton<T>: base of the scene singletons (the managers). `Instance()` returns the registered object, or
// finds one in the loaded scenes; without one it logs and returns null. `Find()` is the same without the
// line.

#include "game/core/SingletonBase.hpp"

namespace game {

/// A scene object of which one instance of T exists; T is the deriving class itself.
template <class T>
class Singleton : public SingletonBase<T> {
public:
    /// The registered instance; otherwise the first active T in the loaded scenes, which is then registered.
    /// Null (with an error line, at every such read) when there is none.
    static T* Instance() {
        if (T* found = SingletonBase<T>::Find()) return found;
        detail::LogMissingSingleton(TypeName<T>());
        return nullptr;
    }
};

}  // namespace game
