#pragma once
// FindSeam: the component of the loaded scenes that implements a seam interface of the play flow.

#include <vector>

#include "engine/object/FindObject.hpp"

namespace game {

/// The first component on an active object of the loaded scenes (in the order FindObjectOfType searches)
/// that implements `Seam`, or none. A seam is an interface, not a component, so FindObjectOfType cannot look
/// for it. Meant for the moments of use (a level starts, a level ends), not for every frame.
template <class Seam>
Seam* FindSeam() {
    std::vector<engine::Component*> components;
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        for (const auto& root : scene->Roots()) {
            if (root->IsDestroyRequested()) continue;
            components.clear();
            root->GetComponentsInChildren(components);
            for (engine::Component* component : components)
                if (auto* seam = dynamic_cast<Seam*>(component)) return seam;
        }
    return nullptr;
}

}  // namespace game
