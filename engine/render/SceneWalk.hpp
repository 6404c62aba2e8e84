#pragma once
// SceneWalk: visits the live game objects of the loaded scenes without allocating.

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"

namespace engine {

namespace detail {
template <class F>
bool VisitActive(GameObject& go, F& visit) {
    if (!go.ActiveInHierarchy() || go.IsDestroyRequested()) return false;
    if (visit(go)) return true;
    for (const auto& child : go.Children())
        if (VisitActive(*child, visit)) return true;
    return false;
}
}  // namespace detail

/// Calls `visit(GameObject&)` on every active object not being destroyed, depth-first in load order with the
/// persistent root last; a visit that returns true ends the walk. A load replaces every loaded scene, so the
/// active scene and the persistent root are all there is (SceneManager::LoadedScenes would allocate a list).
template <class F>
void ForEachActiveObject(SceneManager& scenes, F&& visit) {
    Scene* const order[2] = {&scenes.GetActiveScene(), &scenes.PersistentScene()};
    for (Scene* scene : order)
        for (const auto& root : scene->Roots())
            if (detail::VisitActive(*root, visit)) return;
}

}  // namespace engine
