/*
 * Declares the scene node and defines its typed component lookups. Ownership runs downwards
 * through unique_ptr lists, while the scene and parent pointers look upwards without owning.
 * AddComponent builds the component and hands it to Attach, which sets the owner and starts the
 * lifecycle. The lookups test components with dynamic_cast, so a base class or interface matches
 * too, and pass over those whose destruction has been requested.
 */
#pragma once
// GameObject: a named node of a scene that owns its components and its children.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Object.hpp"
#include "engine/object/Transform.hpp"

namespace engine {

// Declared here because the two headers include each other: Component.hpp comes in at the end, so
// the template bodies see the complete type once they are instantiated.
class Component;
class Scene;

class GameObject final : public Object {
public:
    /// Creates an object at the root of the active scene, or under `parent`.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Defined in the source file, since deleting the owned components needs their complete type.
    ~GameObject() override;

    std::string name;
    int layer = 0;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first match in the order of attachment, or null.
    template <class T>
    T* GetComponent() const;
    // Appends to `out` without clearing it, so results from several calls can be gathered.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    /// Depth-first from this object; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // Starts at this object itself and does not skip inactive ancestors.
    template <class T>
    T* GetComponentInParent() const;
    // The raw list, which still holds components waiting to be destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);

    Component& Attach(std::unique_ptr<Component> component);
    void Reattach(GameObject* newParent);
    void SetSceneRecursive(Scene* scene);
    void RefreshActivation();
    /// Runs OnDisable and OnDestroy of the whole hierarchy, then frees it.
    void DestroyNow();
    void RemoveComponentNow(Component& component);
    void CollectHierarchy(std::vector<GameObject*>& out);
    int SiblingIndex() const;
    void MoveToSiblingIndex(int index);
    std::vector<std::unique_ptr<GameObject>>& OwnerList();

    // Held by value, so it lives exactly as long as its object. It receives *this before the
    // members below are initialised.
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    // Null for a root object, which the scene's root list owns instead.
    GameObject* parent_ = nullptr;
    // List order is sibling order. Objects sit behind pointers, so their addresses survive growth
    // and reordering.
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Cached result of the object's own flag and those of all its ancestors; RefreshActivation
    // must run when either side changes.
    bool activeInHierarchy_ = true;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // T's constructor runs before an owner is set, so it must not call gameObject() or
    // transform(); such work belongs in Awake.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyRequested()) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyRequested()) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object has no active descendants, so the whole branch can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine

#include "engine/object/Component.hpp"
