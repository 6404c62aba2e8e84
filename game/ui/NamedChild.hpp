#pragma once
// FindNamedChild: how scripts of a UI find the objects their authored fields name ("btn_Play").

#include <string_view>

#include "engine/object/GameObject.hpp"
#include "engine/object/Ref.hpp"

namespace game {

/// The first object named `name` in the subtree of `root` (itself included), depth-first, inactive objects
/// included: frames wire their buttons before they are first shown.
inline engine::GameObject* FindNamedChild(engine::GameObject& root, std::string_view name) {
    if (root.name == name) return &root;
    for (const auto& child : root.Children())
        if (engine::GameObject* found = FindNamedChild(*child, name)) return found;
    return nullptr;
}

/// The T on the object named `name` below `root`; empty when there is no such object or it has no T.
template <class T>
engine::Ref<T> FindNamed(engine::GameObject& root, std::string_view name) {
    if (name.empty()) return nullptr;
    engine::GameObject* go = FindNamedChild(root, name);
    return go ? engine::Ref<T>(go->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace game
