/*
 * Connects game events to the player's record. Quest events go to the matching quest saves, which
 * add the amount themselves. The spin part runs as a loop: CheckSpin starts a countdown while the
 * free spin is not available, the end of the countdown dispatches SpinChange, and OnSpinChange
 * calls CheckSpin again. Both paths fetch the record through DataManager when they need it, so no
 * pointer into it is kept between events.
 */
#include "game/data/ListenerManager.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/RecordTime.hpp"

namespace game {

game::QuestMSave* ListenerManager::questMSave() const {
    DataManager* manager = DataManager::Instance();
    game::PlayerData* data = manager ? manager->PlayerData() : nullptr;
    return data ? &data->QuestMSave : nullptr;
}

game::SpinSave* ListenerManager::spinSave() const {
    DataManager* manager = DataManager::Instance();
    game::PlayerData* data = manager ? manager->PlayerData() : nullptr;
    return data ? &data->SpinSave : nullptr;
}

void ListenerManager::OnEnable() {
    EventDispatcher::AddListener<EventKey::QuestEvent, ListenerManager>(this, &ListenerManager::OnQuestEvent);
    EventDispatcher::AddListener<EventKey::SpinChange, ListenerManager>(this, &ListenerManager::OnSpinChange);
}

// Mirrors OnEnable pair by pair: a listener added there needs its removal here.
void ListenerManager::OnDisable() {
    EventDispatcher::RemoveListener<EventKey::QuestEvent, ListenerManager>(this,
                                                                           &ListenerManager::OnQuestEvent);
    EventDispatcher::RemoveListener<EventKey::SpinChange, ListenerManager>(this,
                                                                           &ListenerManager::OnSpinChange);
}

void ListenerManager::Start() {
    CheckSpin();
}

void ListenerManager::OnDestroy() {
    // Stopped without running its callback, so the teardown dispatches no SpinChange.
    tween.Kill(false);
    Singleton<ListenerManager>::OnDestroy();
}

void ListenerManager::OnQuestEvent(const EventKey::QuestEvent& e) {
    game::QuestMSave* quests = questMSave();
    if (!quests) {
        engine::Log::Error("[ListennerManager] questMSave is null");
        return;
    }
    // The loop variable refers into the record's own lists, so Add changes the stored quests and
    // not copies.
    for (QuestSave& quest : quests->GetQuestSaveByQuestID(e.QuestID, e.charID)) quest.Add(e.Amount);
}

void ListenerManager::OnSpinChange(const EventKey::SpinChange&) {
    CheckSpin();
}

void ListenerManager::CheckSpin() {
    const game::SpinSave* spin = spinSave();
    if (!spin || spin->CanGetFree()) return;
    // With a reward time of 12:00:00 and a current time of 11:58:30, the timer gets 90 seconds.
    const engine::TimeSpan left = spin->TimeGetReward() - RecordNow();
    engine::Log::Info("Start Count Down Spin:" + ToSpanText(left));
    CountDownShow(left, [] {
        engine::Log::Info("Finish Count Down Spin");
        EventDispatcher::Dispatch(EventKey::SpinChange(true));
    });
}

void ListenerManager::CountDownShow(engine::TimeSpan time, std::function<void()> callBack) {
    // Stopping the old timer first keeps at most one countdown: repeated SpinChange events restart
    // the wait instead of adding a second callback.
    tween.Kill(false);
    // Whole seconds; a span beyond the int range (a save stamped far in the future) waits INT_MAX seconds.
    const int64_t seconds = std::clamp<int64_t>(time.TotalSeconds(), 0, INT_MAX);
    tween = engine::Engine::Current()
                .Tweens()
                .DelayedCall(static_cast<float>(seconds), std::move(callBack))
                .SetTarget(engine::Ref<engine::Object>(this));
}

}  // namespace game
