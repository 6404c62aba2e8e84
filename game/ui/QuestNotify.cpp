/*
 * Switches the badge on or off from the record's quests whenever Refresh runs: on enable, on start
 * and on a QuestUpdate, which is heard only between OnEnable and OnDisable.
 */
#include "game/ui/QuestNotify.hpp"

#include "engine/object/GameObject.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/data/QuestMSave.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/QuestPeriod.hpp"

namespace game {

void QuestNotify::Awake() {
    // A `disPlay` already set is kept; if none is found, Refresh has nothing to switch.
    if (!disPlay) {
        if (engine::GameObject* badge = FindNamedChild(gameObject(), "disPlay"))
            disPlay = engine::Ref<engine::GameObject>(badge);
    }
}

void QuestNotify::OnEnable() {
    EventDispatcher::AddListener<EventKey::QuestUpdate, QuestNotify>(this, &QuestNotify::OnQuestUpdate);
    // Quests finish during play, which publishes no QuestUpdate: a badge shown again looks afresh.
    Refresh();
}

void QuestNotify::Start() {
    Refresh();
}

void QuestNotify::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::QuestUpdate, QuestNotify>(this, &QuestNotify::OnQuestUpdate);
}

void QuestNotify::Refresh() {
    const QuestMSave* quests = RecordQuests();
    // No record counts as no reward, so the badge is hidden.
    if (engine::GameObject* badge = disPlay.Get()) badge->SetActive(quests && quests->HasReward());
}

}  // namespace game
