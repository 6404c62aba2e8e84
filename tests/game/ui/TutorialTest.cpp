// The tutorials of levels 0 and 1 from their shipped templates, over the shipped levels, the real play flow,
// camera, input and HUD: the steps as the events drive them, what the hand points at, the HUD's side icons,
// level 1's zoom button, one tutorial at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/input/InputManager.hpp"
#include "game/ui/GameFrame.hpp"
#include "game/ui/tutorial/TutorialLevel0.hpp"
#include "tests/game/ui/GuideFixture.hpp"

namespace playtest {
namespace {

using game::TutorialID;

// Compares each axis on its own, so the tolerance is a square around the point, with its border
// included.
bool Near(engine::Vec2 a, engine::Vec2 b, float pixels = 1.0f) {
    return std::abs(a.x - b.x) <= pixels && std::abs(a.y - b.y) <= pixels;
}

// Plays the whole of level 0 with real input. Clearing a room moves the tutorial from step 0 to 1
// and from 1 to 2, each step switching on the next room, and the move made in step 2 ends it. The
// order of the gestures matters, because each one starts from the room the previous one led to.
TEST_F(GuideTest, LevelZeroTeachesDragTapAndSwipeOnItsRoomsAndHoldsTheSideIconsUntilTheEnd) {
    PlayShipped(0);
    ASSERT_NE(Live(), nullptr) << "a fresh level 0 starts its tutorial once the overview has ended";
    EXPECT_EQ(Live()->TutoriaID(), TutorialID::LEVEL0);
    EXPECT_EQ(Live()->Step(), 0);
    EXPECT_EQ(GuideText(), "1. 选择拖动英雄  ");
    EXPECT_FALSE(RoomAt(1, 0).gameObject().ActiveSelf());
    EXPECT_FALSE(RoomAt(2, 0).gameObject().ActiveSelf());
    EXPECT_TRUE(IconsAt(false));
    // The drag hint picks the hero up in (0, 1) and carries it into (1, 1).
    ASSERT_TRUE(Hand()->Showing());
    EXPECT_TRUE(Near(Hand()->HandScreenPoint(), ScreenOf(BodyIn(0, 1))));
    // The two waits add up to about 1.65 s, a little past the arrival at 1.5 s, so a frame lost to
    // the truncating casts does not matter. The first one stops at 1.2 s, where the hand must be
    // more than 20 pixels away from its start on at least one axis.
    Tick(static_cast<int>(1.2f / STEP));
    EXPECT_FALSE(Near(Hand()->HandScreenPoint(), ScreenOf(BodyIn(0, 1)), 20)) << "on its way";
    Tick(static_cast<int>(0.45f / STEP));
    EXPECT_TRUE(Near(Hand()->HandScreenPoint(), ScreenOf(BodyIn(1, 1)))) << "arrived at 1.5 s";
    EXPECT_NEAR(Hand()->ArrowAngle(), 0, 0.01f) << "a drag to the right";

    // Zoom mode meanwhile does not bring the icons back.
    game::InputManager::Instance()->SetZoom(true);
    game::InputManager::Instance()->SetZoom(false);
    // Checking for something that must not happen needs time to pass: 40 frames would let the
    // icons start to return if leaving zoom mode released them.
    Tick(40);
    EXPECT_TRUE(IconsAt(false));

    Drag(HeroBody(), Centre(1, 1));
    Tick();
    EXPECT_EQ(GuideText(), "") << "entering a room hides the hint";
    EXPECT_FALSE(Hand()->Showing());
    // The hint is checked before this wait and the step after it: entering the room hides the hint
    // at once, while the step changes only when the fight has cleared the room.
    ASSERT_TRUE(TickUntilIdle());
    Tick();
    EXPECT_EQ(Live()->Step(), 1) << "the fight in (1, 1) cleared it";
    EXPECT_EQ(GuideText(), "2. 选择房间");
    EXPECT_TRUE(RoomAt(1, 0).gameObject().ActiveSelf());
    Tick(30);
    EXPECT_TRUE(Near(Hand()->HandScreenPoint(), ScreenOf(RoomAt(1, 0).transform().Position())));

    Tap(Centre(1, 0));
    ASSERT_TRUE(TickUntilIdle());
    Tick();
    EXPECT_EQ(Live()->Step(), 2);
    EXPECT_EQ(GuideText(), "3. 在屏幕上滑动方向 ");
    EXPECT_TRUE(RoomAt(2, 0).gameObject().ActiveSelf());
    engine::Vec3 from, to;
    // SwipePoints belongs to the level 0 tutorial, not to the base type, hence the cast. It is
    // valid because the ID was checked above and the same tutorial is still running.
    static_cast<game::TutorialLevel0*>(Live())->SwipePoints(from, to);
    EXPECT_FLOAT_EQ(to.x - from.x, 5.0f) << "a swipe to the right";
    EXPECT_TRUE(Near(Hand()->HandScreenPoint(), ScreenOf(from)));
    EXPECT_TRUE(IconsAt(false));

    // In the last step it is the change of room that counts, not a clear, so one Tick is enough
    // here and there is no wait for the hero to become idle.
    Swipe(HeroBody(), HeroBody() + engine::Vec2{4, 0});
    Tick();
    EXPECT_TRUE(Live()->FinishTutorial());
    EXPECT_FALSE(Tutorials()->HasTutorial());
    EXPECT_EQ(GuideText(), "");
    Tick(60);
    EXPECT_TRUE(IconsAt(true)) << "the icons come back at the end";
}

// One sequence of events and the state expected after it. The name becomes part of the test's
// name, so gtest needs it unique within the suite and made of letters, digits or underscores.
struct StepCase {
    const char* name;
    std::vector<const char*> events;  // "clear": a room was cleared; "enter": the hero entered a room
    int step;
    bool finished;
    bool hint;  // the hand shows
    int callbacks;
};

class LevelZeroStepTest : public GuideTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LevelZeroStepTest, ClearedRoomsAdvanceAndRoomChangesOnlyHideTheHintUntilTheLastStep) {
    const StepCase& c = GetParam();
    PlayShipped(0);
    int done = 0;
    // Asks for the level's tutorial again, this time with a callback, so that its completions can
    // be counted from step 0.
    Tutorials()->ShowTutorial(TutorialID::LEVEL0, [&done] { ++done; });
    for (const char* e : c.events) {
        // Compared as std::string because == on two const char* would compare addresses, not
        // characters.
        if (std::string(e) == "clear") {
            game::EventDispatcher::Dispatch(game::EventKey::EventClearFloor());
        } else {
            // The events are dispatched directly and the hero stays where he is, which separates
            // the step logic from movement and fights. The room passed is (1, 1) in every step;
            // the expected results depend on the step, not on which room it is.
            game::EventDispatcher::Dispatch(
                game::EventKey::EventHeroChangeRoom(engine::Ref<game::Room>(&RoomAt(1, 1))));
        }
        Tick();
    }
    // A finished tutorial can still be read through Live(), so its step and finished flag are
    // checked after the end too.
    EXPECT_EQ(Live()->Step(), c.step);
    EXPECT_EQ(Live()->FinishTutorial(), c.finished);
    EXPECT_EQ(Hand()->Showing(), c.hint);
    EXPECT_EQ(done, c.callbacks);
}

// Traced for TheNextClearStillAdvances: enter hides the hint in step 0, clear moves to step 1 and
// shows it, enter hides it again, clear moves to step 2 and shows it. Only an enter in step 2
// finishes, and the callback then runs once however many events follow.
INSTANTIATE_TEST_SUITE_P(
    Events, LevelZeroStepTest,
    ::testing::Values(
        StepCase{"AClearBeforeAnyMoveIsStepOne", {"clear"}, 1, false, true, 0},
        StepCase{"EnteringInStepZeroOnlyHides", {"enter"}, 0, false, false, 0},
        StepCase{"EnteringInStepOneOnlyHides", {"clear", "enter"}, 1, false, false, 0},
        StepCase{"TheNextClearStillAdvances", {"enter", "clear", "enter", "clear"}, 2, false, true, 0},
        StepCase{"AClearInTheLastStepDoesNothing", {"clear", "clear", "clear"}, 2, false, true, 0},
        StepCase{"EnteringInTheLastStepEnds", {"clear", "clear", "enter"}, 2, true, false, 1},
        StepCase{
            "FinishedItIgnoresEverything", {"clear", "clear", "enter", "clear", "enter"}, 2, true, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideTest, ARoomClearedBeforeTheHeroMovedAdvancesTheFirstTutorial) {
    PlayShipped(0);
    Tap(HeroBody());  // the own, empty room: resolved at once, and so cleared
    ASSERT_TRUE(TickUntilIdle());
    Tick();
    // Still the starting room, so the step below was advanced by the clear alone, without any
    // change of room.
    EXPECT_EQ(HeroRoom(), (game::CellIndex{0, 1}));
    EXPECT_EQ(Live()->Step(), 1);
    EXPECT_EQ(GuideText(), "2. 选择房间");
}

struct ZoomCase {
    const char* name;
    bool pressZoom;  // else the hero moves first
};

class LevelOneTest : public GuideTest, public ::testing::WithParamInterface<ZoomCase> {};

// Runs once for each way of ending level 1's tutorial, and both must leave the same state: dim
// off, button back in its usual order, hand and text gone.
TEST_P(LevelOneTest, TheZoomButtonIsLiftedOverTheDimUntilItIsPressedOrTheHeroMoves) {
    PlayShipped(1);
    ASSERT_NE(Live(), nullptr);
    EXPECT_EQ(Live()->TutoriaID(), TutorialID::LEVEL1);
    engine::GameObject* dim = game::FindNamedChild(Live()->gameObject(), "backGround");
    ASSERT_NE(dim, nullptr);
    EXPECT_TRUE(dim->ActiveInHierarchy());
    engine::Button& zoom = *hud->btn_Zoom;
    // The canvas on the button exists only for the lift. With overrideSorting its own order counts
    // instead of its parent's, and the end of the tutorial must remove the component, as checked
    // below.
    const engine::Canvas* lifted = zoom.gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_GT(lifted->sortingOrder, Tutorials()->canvas->sortingOrder) << "above the tutorial's dim";
    EXPECT_EQ(GuideText(), "点击缩放按钮，看看整座城堡");
    // The hand taps the button the text names, also while it slides in.
    Tick(40);
    // Read after the 40 frames and not before, since the button slides in; the hand has to be at
    // the centre of where it is now.
    const engine::Rect r = zoom.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_TRUE(Near(Hand()->HandScreenPoint(), {r.x + r.w / 2, r.y + r.h / 2}));

    if (GetParam().pressZoom) {
        zoom.Click();
        Tick();
        EXPECT_TRUE(game::InputManager::Instance()->Zoom) << "the button did its own job too";
    } else {
        Swipe(HeroBody(), HeroBody() + engine::Vec2{4, 0});
        Tick();
        EXPECT_EQ(HeroRoom(), (game::CellIndex{1, 2})) << "the dim lets the hero's moves through";
    }
    Tick();
    EXPECT_TRUE(Live()->FinishTutorial());
    EXPECT_FALSE(dim->ActiveInHierarchy());
    EXPECT_EQ(zoom.gameObject().GetComponent<engine::Canvas>(), nullptr) << "back in the HUD's order";
    EXPECT_FALSE(Hand()->Showing());
    EXPECT_EQ(GuideText(), "");
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelOneTest,
                         ::testing::Values(ZoomCase{"OnZoom", true}, ZoomCase{"OnAMove", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideTest, OneTutorialAtATimeAndAnUnknownOneOnlyWarns) {
    PlayShipped(0);
    int first = 0, second = 0;
    Tutorials()->ShowTutorial(TutorialID::LEVEL0, [&first] { ++first; });
    // A Ref tests false once its object is destroyed, whereas a raw pointer would dangle and could
    // not be checked.
    engine::Ref<game::Tutorial> old(Live());
    Tutorials()->ShowTutorial(TutorialID::LEVEL1, [&second] { ++second; });
    Tick();
    EXPECT_FALSE(old) << "the first is destroyed";
    EXPECT_EQ(Live()->TutoriaID(), TutorialID::LEVEL1);
    // Pressing zoom completes level 1's tutorial, so its callback runs. The replaced one never
    // finished, and being replaced does not count as completion.
    hud->btn_Zoom->Click();
    Tick();
    EXPECT_EQ(first, 0) << "never called back";
    EXPECT_EQ(second, 1);

    // A failed request still clears the place: Live() is null afterwards although nothing new was
    // shown, and the callback given with it is dropped without being run.
    Tutorials()->ShowTutorial(TutorialID::SKIN, [&first] { ++first; });
    Tick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[TutorialManager] Show tutorial SKIN failed! Tutorialno found."));
    EXPECT_EQ(Live(), nullptr);
    EXPECT_EQ(first, 0);
}

TEST_F(GuideTest, AResumedLevelShowsNoTutorialAndANewLevelTakesTheOldOneAway) {
    PlayShipped(0);
    ASSERT_NE(Live(), nullptr);
    // The pause has to come before the flow object is destroyed, because the manager created next
    // is expected to resume this level instead of starting a fresh one.
    engine.SendApplicationPause(true);
    engine::Object::Destroy(&Flow().gameObject());
    Tick();
    engine::GameObject::Create("GamePlayManager").AddComponent<game::GamePlayManager>();
    ASSERT_TRUE(TickUntil([this] { return ends == 2; }, 5));
    // Ten more frames give a tutorial the chance to appear, so that the null check below means
    // none came and not that it was read too early.
    Tick(10);
    EXPECT_EQ(Live(), nullptr) << "the START of the resumed level took the old one away, none came after";
}

}  // namespace
}  // namespace playtest
