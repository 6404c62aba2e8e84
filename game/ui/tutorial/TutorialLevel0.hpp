#pragma once
// TutorialLevel0: the first level teaches the three gestures: drag the hero, tap a room, swipe.

#include <string_view>

#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"
#include "game/ui/tutorial/Tutorial.hpp"

namespace engine {
class GameObject;
}

namespace game {

class GameFrame;
class LocalizedText;
class PointHand;
class Room;

/// Three steps on the first level's layout (rooms (0, 1), (1, 1), (1, 0), (2, 0); column, then row):
/// 0 drag the hero from (0, 1) to (1, 1); 1 tap (1, 0), shown once (1, 1) is cleared; 2 swipe right, with
/// (2, 0) shown once (1, 0) is cleared. A room cleared moves to the next step; entering a room only hides the
/// hint, except in the last step, which it ends. The HUD's side icons stay out until the end.
class TutorialLevel0 : public Tutorial {
public:
    static constexpr std::string_view TEXT_DRAG = "tutorial.level0.drag";
    static constexpr std::string_view TEXT_TAP = "tutorial.level0.tap";
    static constexpr std::string_view TEXT_SWIPE = "tutorial.level0.swipe";
    /// The drag hint runs from the hero's body in (0, 1) to the same spot in (1, 1): what the text asks to
    /// drag, and where to.
    static constexpr float HERO_BODY_HEIGHT = 1.0f;
    /// The swipe hint: 5 units to the right, 3 below (1, 1).
    static constexpr float SWIPE_BELOW = 3.0f;
    static constexpr float SWIPE_HALF = 2.5f;
    /// How far inside the camera's view the swipe hint stays when the spot below (1, 1) is out of it.
    static constexpr float SWIPE_VIEW_MARGIN = 1.0f;

    // Authored (objects of those names below the tutorial when not set).
    engine::Ref<PointHand> pointHand;
    engine::Ref<engine::GameObject> txt_Guide;  // the guide's panel; its label has a LocalizedText
    int step = 0;
    engine::Ref<Room> room01;
    engine::Ref<Room> room11;
    engine::Ref<Room> room10;
    engine::Ref<Room> room20;

    int Step() const override { return step; }
    void Show(Callback callBack) override;

    /// Where the swipe hint runs: below (1, 1), lifted into the camera's view when that spot is out of it.
    void SwipePoints(engine::Vec3& from, engine::Vec3& to) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OnHeroChangeRoom(const EventKey::EventHeroChangeRoom& e);
    void OnClearFloor(const EventKey::EventClearFloor& e);
    void ShowGuide(std::string_view textId);
    void HideGuide();
    void HideHint();
    static void SetRoomShown(const engine::Ref<Room>& room, bool shown);
    static void HoldIcons(bool hold);

    engine::Ref<LocalizedText> guideText;
    bool swipeShown = false;
};

}  // namespace game
