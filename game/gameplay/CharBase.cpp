#include "game/gameplay/CharBase.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"

namespace game {

void CharBase::Show(game::Room* room, int power) {
    SetUpDefault();
    this->power = power;
    if (TextNumber* label = txtPower.Get()) label->Show(power, false, 0.5f, nullptr);
    SetRoom(room);
}

void CharBase::SetRoom(game::Room* value) {
    room = engine::Ref<game::Room>(value);
}

void CharBase::SetOrder(int order) {
    engine::GameObject* go = display.Get();
    if (!go) return;
    // The skeleton plays the part of a mesh renderer; any other renderer that of a sprite.
    if (auto* skeleton = go->GetComponent<engine::SkeletonAnimation>()) {
        skeleton->sortingOrder = order;
    } else if (auto* renderer = go->GetComponent<engine::Renderer>()) {
        renderer->sortingOrder = order;
    }
}

}  // namespace game
