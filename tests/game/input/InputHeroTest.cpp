// Hero input: the direction thresholds, the move table, the lift threshold, what is ignored, keys and the
// pointer path through the camera.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/input/InputHero.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"

namespace playtest {
namespace {

using game::CellIndex;
using game::Direction;
using game::InputHero;
using Status = game::HeroMain::Status;

TEST(InputHeroDirectionTest, ASwipeNeedsMoreThanTwoAndAHalfUnitsAndATieIsHorizontal) {
    const struct {
        engine::Vec2 d;
        Direction want;
    } cases[] = {
        {{0, 0}, Direction::NONE},        {{2.5f, 0}, Direction::NONE},  {{0, -2.5f}, Direction::NONE},
        {{1.5f, 2.0f}, Direction::NONE},  // exactly 2.5 long
        {{2.5001f, 0}, Direction::RIGHT}, {{-2.6f, 0}, Direction::LEFT}, {{0, 2.6f}, Direction::TOP},
        {{0, -2.6f}, Direction::BOT},     {{2, 2}, Direction::RIGHT},    {{-2, 2}, Direction::LEFT},
        {{-2, -2}, Direction::LEFT},      {{2, -2}, Direction::RIGHT},   {{1, 2.5f}, Direction::TOP},
        {{-1, -2.5f}, Direction::BOT},
    };
    const engine::Vec2 start{3, -7};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d.x << ", " << c.d.y);
        EXPECT_EQ(InputHero::GetDirectionByPoint(start, start + c.d), c.want);
    }
}

// The move grid, 4 x 3. The hero (power 10) starts in (1, 1) before an enemy of 2; a fresh start unlocks its
// four neighbours; (0, 0) and (2, 0) are unlocked from the start; (3, 1) stays locked; row 2 is holes.
//
//     y0   E1*    +2     +3*    .
//     y1   +4     H10 E2 +5     +7 (locked)
//     y2   .      .      .      .
game::LevelGameTemplate MoveGrid() {
    return Layout({{R({E(1)}, true), R({Plus(2)}), R({Plus(3)}, true), Hole()},
                   {R({Plus(4)}), R({H(10), E(2)}, true), R({Plus(5)}), R({Plus(7)})},
                   {Hole(), Hole(), Hole(), Hole()}});
}

constexpr CellIndex OWN{1, 1};

class MoveGridTest : public PlayFlowTest {
protected:
    void SetUp() override { Play(MoveGrid()); }
    engine::Vec2 Beside(engine::Vec2 step) { return Centre(OWN.x, OWN.y) + step; }
    std::string Notice() { return game::TextNotify::Instance()->LastText(); }
};

enum class Gesture { Tap, Swipe, Drag };

struct MoveCase {
    const char* name;
    Gesture gesture;
    CellIndex room;       // the room tapped or dropped on (a swipe: none)
    engine::Vec2 swipe;   // a swipe's way from the own room's centre; a drop off the grid: its point
    CellIndex atRelease;  // the hero's room right after the release
    CellIndex end;        // and once it is idle again
    int power;
    bool locked;  // the locked-room notice
};

class MoveTableTest : public MoveGridTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTableTest, TheFirstMatchingRowDecides) {
    const MoveCase& c = GetParam();
    const engine::Vec2 target = c.room.x >= 0 ? Centre(c.room.x, c.room.y) : Beside(c.swipe);
    switch (c.gesture) {
        case Gesture::Tap:
            Tap(target);
            break;
        case Gesture::Swipe:
            Swipe(Beside({0, 0}), target);
            break;
        case Gesture::Drag:
            Drag(HeroBody(), target);
            break;
    }
    EXPECT_EQ(HeroRoom(), c.atRelease);
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), c.end);
    EXPECT_EQ(Hero()->Power(), c.power);
    EXPECT_EQ(Notice(), c.locked ? std::string("房间上锁了!! ") : std::string());
    EXPECT_TRUE(engine::NearlyEqual(Hero()->transform().Position().y,
                                    RoomAt(c.end.x, c.end.y).GlobalHeroPositon().y, 0.05f))
        << "on the floor of its room";
}

constexpr CellIndex NO_ROOM{-1, -1};

INSTANTIATE_TEST_SUITE_P(
    Rows, MoveTableTest,
    ::testing::Values(
        MoveCase{"TapLockedRoom", Gesture::Tap, {3, 1}, {}, OWN, OWN, 10, true},
        MoveCase{"SwipeTowardsNoRoom", Gesture::Swipe, NO_ROOM, {0, -3.5f}, OWN, OWN, 10, false},
        MoveCase{"TapOwnRoom", Gesture::Tap, OWN, {}, OWN, OWN, 12, false},
        MoveCase{"RightSwipeMeetsTheCharacterInTheOwnRoom",
                 Gesture::Swipe,
                 NO_ROOM,
                 {3.5f, 0},
                 OWN,
                 OWN,
                 12,
                 false},
        MoveCase{"LeftSwipeLeavesPastIt", Gesture::Swipe, NO_ROOM, {-3.5f, 0}, {0, 1}, {0, 1}, 14, false},
        MoveCase{"UpSwipeLeavesPastIt", Gesture::Swipe, NO_ROOM, {0, 3.5f}, {1, 0}, {1, 0}, 12, false},
        MoveCase{"TapNeighbourWalks", Gesture::Tap, {2, 1}, {}, {2, 1}, {2, 1}, 15, false},
        MoveCase{"TapFarRoomTeleports", Gesture::Tap, {2, 0}, {}, OWN, {2, 0}, 13, false},
        MoveCase{"DragOntoAFarRoom", Gesture::Drag, {0, 0}, {}, {0, 0}, {0, 0}, 11, false},
        MoveCase{"DragOntoTheOwnRoom", Gesture::Drag, OWN, {}, OWN, OWN, 12, false},
        MoveCase{"DragOntoALockedRoom", Gesture::Drag, {3, 1}, {}, OWN, OWN, 10, true},
        MoveCase{"DragOffTheGrid", Gesture::Drag, NO_ROOM, {0, -9}, OWN, OWN, 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveGridTest, ADropOnTheOwnRoomLeavesAndEntersItAgainSoTheCameraReframesIt) {
    int entered = 0;
    struct Counter {
        int* count;
        void On(const game::EventKey::EventHeroChangeRoom&) { ++*count; }
    } counter{&entered};
    game::EventDispatcher::AddListener(&counter, &Counter::On);
    Drag(HeroBody(), Centre(OWN.x, OWN.y));
    game::EventDispatcher::RemoveListener(&counter, &Counter::On);
    EXPECT_EQ(entered, 1);
}

TEST_F(MoveGridTest, TheHeroIsLiftedOnlyByADragOfMoreThanHalfAUnit) {
    // A press point on whole quarters, so that the distances below are exact.
    const engine::Vec2 body = HeroBody();
    const engine::Vec2 press{std::round(body.x * 4) / 4, std::round(body.y * 4) / 4};
    Input().OnMouseDownHeroII(press);
    ASSERT_TRUE(Input().isSelectHero);
    Input().OnMouseDragHeroII(press + engine::Vec2{0.5f, 0});
    EXPECT_EQ(HeroStatus(), Status::IDLE) << "exactly 0.5 does not lift";
    Input().OnMouseDragHeroII(press + engine::Vec2{0.5f, 0.01f});
    EXPECT_EQ(HeroStatus(), Status::SELECT);
    Input().OnMouseDragHeroII(press + engine::Vec2{1, 1});
    const engine::Vec3 at = Hero()->transform().Position();
    EXPECT_TRUE(engine::NearlyEqual(at, {press.x + 1, press.y + 2, 0}))
        << "it hangs one unit above the finger";
}

TEST_F(MoveGridTest, AFlickIntoTheOwnRoomsFightLeavesNoPressForTheNextGesture) {
    // A press on the hero and a release well to the right with no move between: the fight in the own room.
    Input().OnMouseDownHeroII(HeroBody());
    Input().OnMouseUpHeroII(HeroBody() + engine::Vec2{3.5f, 0});
    ASSERT_TRUE(TickUntilIdle());
    ASSERT_EQ(Hero()->Power(), 12);
    EXPECT_FALSE(Input().isSelectHero);

    // The next gesture starts beside the hero: it must not pick the hero up.
    Input().OnMouseDownHeroII(Beside({1.5f, 0}));
    Input().OnMouseDragHeroII(Beside({1.5f, 1.0f}));
    EXPECT_EQ(HeroStatus(), Status::IDLE);
    Input().OnMouseUpHeroII(Beside({1.5f, 1.0f}));
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), OWN);
}

TEST_F(MoveGridTest, ADragThatStartsBesideTheHeroNeverLiftsIt) {
    Input().OnMouseDownHeroII(Beside({1.5f, 0}));
    Input().OnMouseDragHeroII(Beside({0, 1}));
    EXPECT_EQ(HeroStatus(), Status::IDLE);
}

TEST_F(MoveGridTest, GesturesDuringAWalkAreDroppedAndADragNeverLiftsTheWalkingHero) {
    // A press on the hero, released just inside the room above: a tap there, so the hero jumps up while the
    // press on it is still remembered.
    const engine::Vec2 body = HeroBody();
    Input().OnMouseDownHeroII(body);
    Input().OnMouseUpHeroII({body.x, Centre(1, 0).y - 1.4f});
    ASSERT_EQ(HeroStatus(), Status::ACTION);
    ASSERT_EQ(HeroRoom(), (CellIndex{1, 0}));
    Tap(Centre(2, 1));
    Swipe(Beside({0, 0}), Beside({-3.5f, 0}));
    Input().OnMouseDownHeroII(Beside({2, 0}));
    Input().OnMouseDragHeroII(Beside({-2, 0}));
    EXPECT_EQ(HeroStatus(), Status::ACTION) << "not lifted";
    Input().OnMouseUpHeroII(Beside({-2, 0}));
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), (CellIndex{1, 0}));
    EXPECT_EQ(Hero()->Power(), 12);
}

TEST_F(MoveGridTest, KeysAreSwipesAndSpaceOrEnterActsOnTheOwnRoom) {
    const struct {
        const char* key;
        CellIndex end;
        int power;
    } cases[] = {{"Space", OWN, 12}, {"Left", {0, 1}, 16}, {"Right", {1, 1}, 16}, {"Return", {1, 1}, 16}};
    // Space beats the enemy of 2; Left goes to the +4; Right walks back (the own room is empty now);
    // Return finds nobody left.
    engine::Input& input = engine.GetInput();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        input.Queue(engine::KeyEvent{c.key, true});
        input.Queue(engine::KeyEvent{c.key, true});  // a second press while the first acts is dropped
        Tick();
        input.Queue(engine::KeyEvent{c.key, false});
        ASSERT_TRUE(TickUntilIdle());
        EXPECT_EQ(HeroRoom(), c.end);
        EXPECT_EQ(Hero()->Power(), c.power);
    }
}

TEST_F(MoveGridTest, ATapOnTheScreenReachesTheHeroThroughTheCamera) {
    Tick(static_cast<int>(1.0f / STEP));  // the camera has framed the hero's room
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 target = camera->WorldToScreenPoint(RoomAt(2, 1).transform().Position());
    engine.GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Down, {target.x, target.y}, 0});
    Tick();
    engine.GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Up, {target.x, target.y}, 0});
    Tick();
    EXPECT_EQ(HeroRoom(), (CellIndex{2, 1}));
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(Hero()->Power(), 15);
}

TEST_F(MoveGridTest, InZoomModeGesturesNeverReachTheHero) {
    game::InputManager& manager = *game::InputManager::Instance();
    manager.SetZoom(true);
    EXPECT_FALSE(Input().Enabled());
    const engine::Vec3 target =
        engine::Camera::Main()->WorldToScreenPoint(RoomAt(2, 1).transform().Position());
    for (engine::PointerPhase phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
        engine.GetInput().Queue(engine::PointerEvent{phase, {target.x, target.y}, 0});
        Tick();
    }
    EXPECT_EQ(HeroStatus(), Status::IDLE);
    EXPECT_EQ(HeroRoom(), OWN);

    engine.GetInput().Queue(engine::KeyEvent{"Escape", true});
    Tick();
    EXPECT_FALSE(manager.Zoom);
    EXPECT_TRUE(Input().Enabled());
}

}  // namespace
}  // namespace playtest
