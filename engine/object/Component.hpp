#pragma once
// Component: behaviour attached to a game object, driven through the engine's lifecycle.

#include "engine/object/ComponentList.hpp"
#include "engine/object/Object.hpp"
#include "engine/time/Coroutine.hpp"

namespace engine {

class GameObject;
class Transform;

/// Lifecycle: Awake -> OnEnable -> Start (before the first Update) -> Update -> LateUpdate -> OnDisable ->
/// OnDestroy. Awake runs once, when the object is first active in the hierarchy; OnEnable/OnDisable follow
/// activation and `enabled`.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// True while the component receives updates: enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return enableNotified_; }

    template <class T>
    T* GetComponent() const;

    /// Runs `routine` until its first wait now, then once per frame; it stops when the object is deactivated
    /// or destroyed.
    CoroutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentList;
    /// Brings the component's lifecycle in line with its object's activation and its own flag.
    void Refresh();
    void RunStart();
    void Teardown();

    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool startPending_ = false;
    int listSlots_[ComponentList::ROLES] = {-1, -1};  // where the engine's lists hold this component
};

}  // namespace engine

#include "engine/object/GameObject.hpp"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
