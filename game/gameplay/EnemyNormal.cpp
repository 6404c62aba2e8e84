/*
 * Plays an enemy's attack and death through its puppet and keeps its power label clear of its
 * body. Attack and death each hand the puppet a completion that holds the enemy by Ref, so one
 * that arrives after the enemy is gone does nothing, not even the caller's callback. Without a
 * puppet the completion runs at once, so the caller's flow still goes on.
 */
#include "game/gameplay/EnemyNormal.hpp"

#include <algorithm>
#include <optional>

#include "engine/object/GameObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/QuestID.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"

namespace game {

namespace {
constexpr float DIE_FADE_SECONDS = 1.0f;
// Space between the top of the body and the bottom of the label's text, in world units.
constexpr float LABEL_GAP = 0.08f;
}  // namespace

void EnemyNormal::KeepLabelAboveBody() {
    TextNumber* label = txtPower.Get();
    EnemyPuppet* puppet = e_puppet.Get();
    engine::TextMesh* text = label ? label->TxtNumber() : nullptr;
    if (!label || !puppet || !text) return;
    const std::optional<float> top = puppet->DrawnTop();
    if (!top) return;
    engine::Transform& at = label->transform();
    engine::Transform* parent = at.Parent();
    // The label's text is centred on its point, `size` high.
    const float half = text->size * 0.5f;
    const engine::Vec3 body = puppet->transform().TransformPoint({0, *top, 0});
    engine::Vec3 local = at.LocalPosition();
    // The body's top passes through world space because the label may hang under another parent
    // than the puppet. With a top at 2.0 there and a text size of 0.5, the lowest allowed centre
    // is 2.0 + 0.25 + 0.08 = 2.33; a label already higher stays put.
    const float lowest = (parent ? parent->InverseTransformPoint(body).y : body.y) + half + LABEL_GAP;
    if (local.y >= lowest) return;
    local.y = lowest;
    if (const game::Room* own = Room()) {
        const engine::WorldBox box = PuppetBase::RoomBox(*own);
        const engine::Vec3 ceiling{0, box.max.y, 0};
        // The ceiling wins over the body: under a low one the label may overlap a tall enemy
        // rather than leave the room.
        local.y = std::min(local.y, (parent ? parent->InverseTransformPoint(ceiling).y : ceiling.y) - half);
    }
    at.SetLocalPosition(local);
}

// The quest event goes out before the fade, so the kill counts even if the enemy vanishes during
// it; isDead and the callback wait for the fade's end.
void EnemyNormal::Die(Callback callback) {
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::KILL, 1, game::CharID::NONE));
    engine::Ref<EnemyNormal> self(this);
    auto dead = [self, callback = std::move(callback)] {
        EnemyNormal* enemy = self.Get();
        if (!enemy) return;
        enemy->isDead = true;
        engine::Object::Destroy(&enemy->gameObject());
        if (callback) callback();
    };
    if (EnemyPuppet* puppet = e_puppet.Get()) {
        puppet->Fade(false, DIE_FADE_SECONDS, std::move(dead));
    } else {
        dead();
    }
}

void EnemyNormal::DoAttack(int trackIndex, std::string_view animationName, bool loop, Callback callBack,
                           PuppetBase::EventCallback eventCallback, float timeScale, float mixDuration,
                           bool finalDie) {
    if (TextNumber* label = txtPower.Get()) label->TurnOnOff(false);
    // A fight throws the body about and a beaten one lies where it fell: never across the room's walls.
    if (EnemyPuppet* puppet = e_puppet.Get()) puppet->KeepInside(Room());
    engine::Ref<EnemyNormal> self(this);
    auto done = [self, finalDie, callBack = std::move(callBack)] {
        EnemyNormal* enemy = self.Get();
        if (!enemy) return;
        // After a final blow the label stays hidden; otherwise it is back before the callback
        // runs.
        if (!finalDie) {
            if (TextNumber* label = enemy->txtPower.Get()) label->TurnOnOff(true);
        }
        if (callBack) callBack();
    };
    if (EnemyPuppet* puppet = e_puppet.Get()) {
        puppet->SetAnim(trackIndex, animationName, loop, std::move(done), std::move(eventCallback), timeScale,
                        mixDuration);
    } else {
        // No animation plays here, so eventCallback is never called.
        done();
    }
}

}  // namespace game
