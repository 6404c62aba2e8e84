/*
 * Climbs from an object through its parents and returns the first component implementing
 * IPlayFlow, so the nearest flow wins; components already marked for destruction are passed over.
 */
#include "game/gameplay/IPlayFlow.hpp"

#include "engine/object/GameObject.hpp"

namespace game {

IPlayFlow* FindPlayFlow(const engine::GameObject& object) {
    for (const engine::GameObject* go = &object; go; go = go->Parent()) {
        for (const auto& component : go->Components()) {
            if (component->IsDestroyRequested()) continue;
            if (auto* flow = dynamic_cast<IPlayFlow*>(component.get())) return flow;
        }
    }
    return nullptr;
}

}  // namespace game
