/*
 * Reports the boss's death as one KILL quest event and marks it dead before handing control back.
 */
#include "game/gameplay/BossNormal.hpp"

#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/QuestID.hpp"

namespace game {

void BossNormal::Die(Callback callback) {
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::KILL, 1, game::CharID::NONE));
    isDead = true;
    if (callback) callback();
}

}  // namespace game
