/*
 * Keeps the tree of game objects, where each one is owned by a unique_ptr in its parent's child
 * list or, without a parent, in its scene's root list. Creating, reparenting and destroying work
 * on those lists, and activation is worked out for a whole branch before its components are told.
 * Callbacks may destroy objects midway, so the loops that run them hold Ref handles.
 */
#include "engine/object/GameObject.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"

namespace engine {

GameObject::GameObject(std::string name_, Scene* scene) : name(std::move(name_)), scene_(scene) {}

GameObject::~GameObject() {
    // Children first, then components, while this object is still whole.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    // The parent's scene wins; the active scene serves when there is no parent or the parent has
    // no scene.
    Scene& scene = parent && parent->gameObject().scene_ ? *parent->gameObject().scene_
                                                         : engine.Scenes().GetActiveScene();
    std::unique_ptr<GameObject> go(new GameObject(std::move(name), &scene));
    GameObject& ref = *go;
    if (parent) {
        GameObject& p = parent->gameObject();
        ref.parent_ = &p;
        ref.activeInHierarchy_ = p.activeInHierarchy_;
        p.children_.push_back(std::move(go));
    } else {
        scene.roots_.push_back(std::move(go));
    }
    if (engine.Constructing()) engine.NoteConstructed(ref);
    return ref;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // The owner has to be set by now because Refresh reads it; on an active object Awake and
    // OnEnable can run before Attach returns.
    ref.Refresh();
    return ref;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::CollectHierarchy(std::vector<GameObject*>& out) {
    // Parents come before children, and RefreshActivation depends on it: each flag is computed
    // from a parent flag that is already up to date.
    out.push_back(this);
    for (auto& child : children_) child->CollectHierarchy(out);
}

void GameObject::RefreshActivation() {
    // Flags first for the whole branch, then the notifications, so that a callback sees a consistent
    // hierarchy.
    std::vector<GameObject*> branch;
    CollectHierarchy(branch);
    for (GameObject* g : branch)
        g->activeInHierarchy_ = g->activeSelf_ && (!g->parent_ || g->parent_->activeInHierarchy_);
    std::vector<Ref<Component>> components;
    for (GameObject* g : branch)
        for (auto& c : g->components_) components.emplace_back(c.get());
    for (auto& c : components)
        if (c && !c->IsDestroyRequested()) c->Refresh();
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

void GameObject::Reattach(GameObject* newParent) {
    auto& from = OwnerList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holding the pointer here keeps the object alive while it is in neither list. The old list
    // was looked up before parent_ changes, since OwnerList reads parent_.
    std::unique_ptr<GameObject> self = std::move(*it);
    from.erase(it);
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        SetSceneRecursive(newParent->scene_);
    } else {
        scene_->roots_.push_back(std::move(self));
    }
    RefreshActivation();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::MoveToSiblingIndex(int index) {
    auto& list = OwnerList();
    const int from = SiblingIndex();
    // The target counts positions after removal: in [A, B, C, D], moving A to 2 leaves [B, C, D]
    // and gives [B, C, A, D]. An index of 9 is clamped to 3.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void GameObject::DestroyNow() {
    Ref<GameObject> self(this);
    std::vector<GameObject*> branch;
    CollectHierarchy(branch);
    std::vector<Ref<Component>> components;
    for (GameObject* g : branch) {
        // The whole branch is marked before the first Teardown, so Object::Destroy on one of these
        // objects from a callback requests nothing more.
        g->destroyRequested_ = true;
        for (auto& c : g->components_) components.emplace_back(c.get());
    }
    for (auto& c : components)
        if (c) c->Teardown();
    // A callback may already have destroyed this object, and then no member may be touched. The
    // owning list is looked up only afterwards, because a callback may also have reparented it.
    if (!self) return;
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // The object leaves the list first and dies at the end of the scope, so its destructor never
    // runs in the middle of the erase.
    std::unique_ptr<GameObject> doomed = std::move(*it);
    list.erase(it);
}

void GameObject::RemoveComponentNow(Component& component) {
    Ref<Component> ref(&component);
    component.Teardown();
    if (!ref) return;
    std::erase_if(components_, [&](const auto& c) { return c.get() == &component; });
}

}  // namespace engine
