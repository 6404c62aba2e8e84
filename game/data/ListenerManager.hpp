#pragma once
// ListenerManager: the scene singleton that turns quest events into quest progress and runs the free lucky
// spin's cool-down timer.

#include <functional>

#include "engine/platform/TimeSpan.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Singleton.hpp"

namespace game {

struct QuestMSave;
struct SpinSave;

/// Adds every QuestEvent's amount to the quests it advances, and publishes SpinChange (GetNew true) when the
/// free spin's cool-down ends. Listens only while active: events published meanwhile are lost, so it comes
/// after DataManager in the boot list (which counts the LOGIN of a new day itself when no listener hears it).
/// A spin cool-down stamped in the future (the clock was moved back) restarts from now.
class ListenerManager : public Singleton<ListenerManager> {
public:
    /// The player record's quest lists; none without a data manager or a record.
    game::QuestMSave* questMSave() const;
    /// The player record's spin record; none without a data manager or a record.
    game::SpinSave* spinSave() const;

    /// A one-shot timer of the whole seconds of `time` on scaled game time, replacing the running one
    /// (stopped without completion); `callBack` runs when it ends. A zero or negative span ends at the next
    /// update.
    void CountDownShow(engine::TimeSpan time, std::function<void()> callBack);
    /// The running cool-down timer (inactive when none runs).
    const engine::Tween& Timer() const { return tween; }

    /// Whether a listener hears quest events now (it exists and is active).
    static bool IsListening();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnQuestEvent(const EventKey::QuestEvent& e);
    void OnSpinChange(const EventKey::SpinChange& e);
    /// Starts the cool-down timer unless the free spin is available.
    void CheckSpin();

    engine::Tween tween;
    bool listening = false;
};

}  // namespace game
