/*
 * Runs a three-step lesson driven by two events: a cleared floor moves `step` on and puts up the
 * next text, room and hand, while a hero's room change takes the hint away and, from step 2, ends
 * the lesson. Show has to come before the events, since it resets that state and looks up the
 * rooms the later steps use. Rooms, panel and hand are checked at each use, so a missing one does
 * not stop the steps.
 */
#include "game/ui/tutorial/TutorialLevel0.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/ui/GameFrame.hpp"
#include "game/ui/LocalizedText.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/tutorial/LiveFrame.hpp"
#include "game/ui/tutorial/PointHand.hpp"

namespace game {

namespace {

// Without a level the reference stays empty, and the calls that take a room then do nothing or
// fall back to the origin.
engine::Ref<Room> RoomAt(LevelGame* level, int x, int y) {
    return engine::Ref<Room>(level ? level->GetRoomByIndex({x, y}) : nullptr);
}

engine::Vec3 PositionOf(const engine::Ref<Room>& room) {
    const Room* r = room.Get();
    return r ? r->transform().Position() : engine::Vec3{};
}

/// Where the hero's body is when it stands in `room`: the drag hint picks the hero up there.
engine::Vec3 HeroBodyIn(const engine::Ref<Room>& room) {
    const Room* r = room.Get();
    return r ? r->GlobalHeroPositon() + engine::Vec3{0, TutorialLevel0::HERO_BODY_HEIGHT, 0} : engine::Vec3{};
}

}  // namespace

void TutorialLevel0::Awake() {
    engine::GameObject& root = gameObject();
    if (!pointHand) pointHand = FindNamed<PointHand>(root, "pointHand");
    if (!txt_Guide) {
        if (engine::GameObject* panel = FindNamedChild(root, "txt_Guide"))
            txt_Guide = engine::Ref<engine::GameObject>(panel);
    }
    if (engine::GameObject* panel = txt_Guide.Get())
        guideText = engine::Ref<LocalizedText>(panel->GetComponentInChildren<LocalizedText>(true));
    HideGuide();
}

// Listening lasts only while the object is active. TutorialManager::Clear relies on this:
// deactivating the object takes it out of the events before it is destroyed.
void TutorialLevel0::OnEnable() {
    EventDispatcher::AddListener(this, &TutorialLevel0::OnHeroChangeRoom);
    EventDispatcher::AddListener(this, &TutorialLevel0::OnClearFloor);
}

void TutorialLevel0::OnDisable() {
    EventDispatcher::RemoveListener(this, &TutorialLevel0::OnHeroChangeRoom);
    EventDispatcher::RemoveListener(this, &TutorialLevel0::OnClearFloor);
}

// Of the lesson's four rooms, the two of the drag are left as they are and the two later ones are
// hidden; OnClearFloor brings those back one at a time. The state is reset first, so the steps
// start from 0 whatever came before.
void TutorialLevel0::Show(Callback callBack) {
    callback = std::move(callBack);
    finishTutorial = false;
    step = 0;
    GamePlayManager* play = GamePlayManager::Find();
    LevelGame* level = play ? play->levelGame.Get() : nullptr;
    room01 = RoomAt(level, 0, 1);
    room11 = RoomAt(level, 1, 1);
    room10 = RoomAt(level, 1, 0);
    room20 = RoomAt(level, 2, 0);
    ShowGuide(TEXT_DRAG);
    SetRoomShown(room10, false);
    SetRoomShown(room20, false);
    PointHand* hand = pointHand.Get();
    if (hand && room01 && room11) hand->Show(HeroBodyIn(room01), HeroBodyIn(room11));
    HoldIcons(true);
}

// In steps 0 and 1 a move only clears the hint, and the next one waits for OnClearFloor. Example:
// clearing (1, 1) sets step 1, entering (1, 0) hides the tap hint, clearing (1, 0) sets step 2,
// and the next room entered ends the lesson. The icons are let go before Finish, so the HUD is
// released when the lesson reports its end.
void TutorialLevel0::OnHeroChangeRoom(const EventKey::EventHeroChangeRoom&) {
    if (finishTutorial) return;
    HideGuide();
    HideHint();
    if (step < 2) return;
    HoldIcons(false);
    Finish();
}

// A floor cleared in step 2 matches neither branch: the last step ends by a move, not by a clear.
void TutorialLevel0::OnClearFloor(const EventKey::EventClearFloor&) {
    if (finishTutorial) return;
    if (step == 0) {
        step = 1;
        ShowGuide(TEXT_TAP);
        SetRoomShown(room10, true);
        PointHand* hand = pointHand.Get();
        if (hand && room10) hand->Show(PositionOf(room10));
    } else if (step == 1) {
        step = 2;
        ShowGuide(TEXT_SWIPE);
        SetRoomShown(room20, true);
        engine::Vec3 from, to;
        SwipePoints(from, to);
        if (PointHand* hand = pointHand.Get()) hand->Show(from, to);
        swipeShown = true;
    }
}

void TutorialLevel0::SwipePoints(engine::Vec3& from, engine::Vec3& to) const {
    // With (1, 1) at the origin the line runs from (-2.5, -3) to (2.5, -3).
    const engine::Vec3 below = PositionOf(room11) + engine::Vec3{0, -SWIPE_BELOW, 0};
    from = below + engine::Vec3{-SWIPE_HALF, 0, 0};
    to = below + engine::Vec3{SWIPE_HALF, 0, 0};
    // A wide play area frames the rooms tightly: the spot below the castle is then under the HUD's bar.
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The orthographic size is half the view's height. For a camera at y 0 and a line at y -3:
    // size 5 puts the limit at -4 and the line stays, size 3.5 puts it at -2.5 and the line is
    // lifted there.
    const float bottom = camera->transform().Position().y - camera->orthographicSize;
    const float lowest = bottom + SWIPE_VIEW_MARGIN;
    // Both ends share one height, so testing `from` is enough, and both are lifted together to
    // keep the line level.
    if (from.y < lowest) from.y = to.y = lowest;
}

void TutorialLevel0::LateUpdate() {
    if (engine::GameObject* panel = txt_Guide.Get()) PlaceGuide(*panel);
    // The swipe hint follows the view while it shows (the camera may still be settling on the room).
    if (finishTutorial || !swipeShown) return;
    PointHand* hand = pointHand.Get();
    // Once the hand has stopped, the flag is dropped and later frames return early.
    if (!hand || !hand->Showing()) {
        swipeShown = false;
        return;
    }
    // Moves the running hint's two ends in place, without another Show.
    SwipePoints(hand->start, hand->end);
}

void TutorialLevel0::ShowGuide(std::string_view textId) {
    // The new id is in place before the panel is activated, so the panel does not come up still
    // holding the previous step's id.
    if (LocalizedText* text = guideText.Get()) {
        text->id = std::string(textId);
        text->Refresh();
    }
    if (engine::GameObject* panel = txt_Guide.Get()) panel->SetActive(true);
}

void TutorialLevel0::HideGuide() {
    if (engine::GameObject* panel = txt_Guide.Get()) panel->SetActive(false);
}

void TutorialLevel0::HideHint() {
    swipeShown = false;
    if (PointHand* hand = pointHand.Get()) hand->Stop();
}

void TutorialLevel0::SetRoomShown(const engine::Ref<Room>& room, bool shown) {
    if (Room* r = room.Get()) r->gameObject().SetActive(shown);
}

void TutorialLevel0::HoldIcons(bool hold) {
    if (GameFrame* frame = LiveGameFrame()) frame->HoldGFIcon(hold);
}

}  // namespace game
