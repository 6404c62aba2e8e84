/*
 * Adds the amounts of quest events to saved quests and times the wait for the next free spin.
 * Quest events go straight to the matching quests of the player record. For the spin, Start and
 * every SpinChange heard lead to CheckSpin, which starts a countdown if no free spin is ready; its
 * end dispatches SpinChange, which leads back to CheckSpin while the listener is enabled.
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

// Looked up again on each call rather than stored, because the result points into the player
// record and is null when there is none.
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

bool ListenerManager::IsListening() {
    const ListenerManager* listener = Find();
    return listener && listener->listening;
}

void ListenerManager::OnEnable() {
    listening = true;
    EventDispatcher::AddListener<EventKey::QuestEvent, ListenerManager>(this, &ListenerManager::OnQuestEvent);
    EventDispatcher::AddListener<EventKey::SpinChange, ListenerManager>(this, &ListenerManager::OnSpinChange);
}

// Must name the same event and method pairs as OnEnable, so that each registration is undone.
void ListenerManager::OnDisable() {
    listening = false;
    EventDispatcher::RemoveListener<EventKey::QuestEvent, ListenerManager>(this,
                                                                           &ListenerManager::OnQuestEvent);
    EventDispatcher::RemoveListener<EventKey::SpinChange, ListenerManager>(this,
                                                                           &ListenerManager::OnSpinChange);
}

void ListenerManager::Start() {
    CheckSpin();
}

// Stops the countdown without completing it, so its callback does not run after this object is
// gone.
void ListenerManager::OnDestroy() {
    tween.Kill(false);
    Singleton<ListenerManager>::OnDestroy();
}

void ListenerManager::OnQuestEvent(const EventKey::QuestEvent& e) {
    game::QuestMSave* quests = questMSave();
    if (!quests) {
        engine::Log::Error("[ListennerManager] questMSave is null");
        return;
    }
    for (QuestSave& quest : quests->GetQuestSaveByQuestID(e.QuestID, e.charID)) quest.Add(e.Amount);
}

void ListenerManager::OnSpinChange(const EventKey::SpinChange&) {
    CheckSpin();
}

void ListenerManager::CheckSpin() {
    game::SpinSave* spin = spinSave();
    if (!spin) return;
    // A start after now means the clock went back: counting down to it could lock the free spin for a year.
    if (spin->RestartIfInFuture()) {
        // The restart has altered the saved spin record, so the data manager is told of the
        // change.
        engine::Log::Warning("[ListennerManager] the spin cool-down started in the future; it restarts now");
        if (DataManager* manager = DataManager::Find()) manager->MarkChanged();
    }
    if (spin->CanGetFree()) return;
    const engine::TimeSpan left = spin->TimeGetReward() - RecordNow();
    engine::Log::Info("Start Count Down Spin:" + ToSpanText(left));
    // The callback captures nothing and reports through the dispatcher, so it does not depend on
    // this object's state.
    CountDownShow(left, [] {
        engine::Log::Info("Finish Count Down Spin");
        EventDispatcher::Dispatch(EventKey::SpinChange(true));
    });
}

void ListenerManager::CountDownShow(engine::TimeSpan time, std::function<void()> callBack) {
    // Dropping the old timer first keeps at most one countdown, so its callback cannot fire
    // besides the new one. The span is then clamped: -5 seconds becomes 0.
    tween.Kill(false);
    // Whole seconds, held to the int range.
    const int64_t seconds = std::clamp<int64_t>(time.TotalSeconds(), 0, INT_MAX);
    tween = engine::Engine::Current()
                .Tweens()
                .DelayedCall(static_cast<float>(seconds), std::move(callBack))
                .SetTarget(engine::Ref<engine::Object>(this));
}

}  // namespace game
