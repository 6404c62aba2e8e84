#pragma once
// QuestNotify: the badge on the home screen's quest button, shown while a finished quest waits for its claim.

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// `disPlay` is shown exactly when QuestMSave::HasReward: when it starts, on every activation, and on every
/// QuestUpdate while active. `disPlay` is the object of that name below this one unless set.
class QuestNotify : public engine::Component {
public:
    engine::Ref<engine::GameObject> disPlay;

    /// Shows or hides the badge by the record's quests now.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnQuestUpdate(const EventKey::QuestUpdate&) { Refresh(); }
};

}  // namespace game
