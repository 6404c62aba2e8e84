#pragma once
// Object: the base of everything the engine creates and destroys (game objects and components).

#include <memory>

#include "engine/object/Ref.hpp"

namespace engine {

class GameObject;
class Component;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique per engine run, never reused; pools and dispatchers key on it.
    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
    /// True from the Destroy request until the object is gone at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

    /// Schedules the game object (with its children) to be destroyed at the end of the frame.
    static void Destroy(GameObject* target);
    /// Schedules the component to be removed from its game object at the end of the frame.
    static void Destroy(Component* target);
    template <class T>
    static void Destroy(const Ref<T>& target) {
        Destroy(target.Get());
    }

private:
    friend class Engine;
    friend class GameObject;
    int instanceId_;
    bool destroyRequested_ = false;
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
