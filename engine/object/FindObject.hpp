#pragma once
// FindObjectOfType: the first component of a type in the loaded scenes (the persistent root last).

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"

namespace engine {

/// Searches depth-first in load order; only active objects unless `includeInactive`.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Engine::Current().Scenes().LoadedScenes())
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyRequested()) continue;
            if (T* t = root->template GetComponentInChildren<T>(includeInactive)) return t;
        }
    return nullptr;
}

}  // namespace engine
