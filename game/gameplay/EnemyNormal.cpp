/*
 * Drives an enemy's fight animations and its death through its puppet, handing over a closure that
 * finishes the job when the animation or fade ends. The closures hold the enemy by Ref: if it is
 * gone by then, they return early and the caller's callback is not run.
 */
#include "game/gameplay/EnemyNormal.hpp"

#include "engine/object/GameObject.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/QuestID.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/TextNumber.hpp"

namespace game {

namespace {
constexpr float DIE_FADE_SECONDS = 1.0f;
}

// The quest event goes out before the fade, while isDead stays false until the fade has ended.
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
        // With no skeleton to fade, death completes inside this call, so the callback may run
        // before Die returns.
        dead();
    }
}

void EnemyNormal::DoAttack(int trackIndex, std::string_view animationName, bool loop, Callback callBack,
                           PuppetBase::EventCallback eventCallback, float timeScale, float mixDuration,
                           bool finalDie) {
    if (TextNumber* label = txtPower.Get()) label->TurnOnOff(false);
    engine::Ref<EnemyNormal> self(this);
    auto done = [self, finalDie, callBack = std::move(callBack)] {
        EnemyNormal* enemy = self.Get();
        if (!enemy) return;
        // After a final blow the label stays hidden, so it does not reappear over an enemy about
        // to fade.
        if (!finalDie) {
            if (TextNumber* label = enemy->txtPower.Get()) label->TurnOnOff(true);
        }
        if (callBack) callBack();
    };
    if (EnemyPuppet* puppet = e_puppet.Get()) {
        puppet->SetAnim(trackIndex, animationName, loop, std::move(done), std::move(eventCallback), timeScale,
                        mixDuration);
    } else {
        done();
    }
}

}  // namespace game
