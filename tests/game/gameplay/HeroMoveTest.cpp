/*
 * Checks how the hero gets from place to place: plain walks, jumps between floors, and the choice
 * among door, jump and teleport that ChangeRoom makes for two rooms. Movement runs over engine
 * frames and reports its end through a callback, so the tests start a move, tick, and count the
 * arrivals. Position is read from the hero's own transform and facing from the skeleton's, because
 * a walk to the left turns only the skeleton.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "game/rules/RoomInfo.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

// Uses the real art so that the jump animations take their true time. The castle has no characters
// but the hero, so nothing but the move under test acts on him.
class HeroMoveTest : public gameplaytest::GameplayArtTest {
protected:
    HeroMoveTest() {
        Build(Template({}, 10));
        move = Hero()->Hr_Move();
        skeleton = &Hero()->Hr_Puppet()->Anim()->transform();
    }
    engine::Vec3 HeroAt() const { return Hero()->transform().Position(); }
    // 0 degrees is the normal facing and 180 the mirrored one, as a turn around the vertical axis.
    float Facing() const { return skeleton->LocalEulerAngles().y; }

    HeroMove* move = nullptr;
    engine::Transform* skeleton = nullptr;
};

TEST(HeroMove, WalkingTimeIsDistanceOverSpeed) {
    EXPECT_FLOAT_EQ(HeroMove::GetTime({0, 0, 0}, {10, 0, 0}, 5), 2.0f);
    // The offset is 3 across and 4 up, a distance of 5, which at speed 5 takes one second. The
    // next case has no distance and must give 0.
    EXPECT_FLOAT_EQ(HeroMove::GetTime({1, 1, 0}, {4, 5, 0}, 5), 1.0f);
    EXPECT_FLOAT_EQ(HeroMove::GetTime({3, 3, 0}, {3, 3, 0}, 5), 0.0f);
}

TEST_F(HeroMoveTest, ATenUnitWalkAtTheDefaultSpeedTakesTwoSecondsAtAConstantPace) {
    ASSERT_FLOAT_EQ(move->speed, 5.0f);
    const engine::Vec3 start = HeroAt();
    const engine::Vec3 target = start + engine::Vec3{10, 0, 0};
    int arrived = 0;
    move->DOAnimMove(target, [&] { ++arrived; });
    TickSeconds(1.0f);
    // The tolerance of 0.1 covers one frame of walking, 5 / 60 or about 0.083 units.
    EXPECT_NEAR(HeroAt().x, start.x + 5.0f, 0.1f);  // linear: half way at half time
    // Brings the walk to 1.9 s, just short of its two seconds; the next 0.15 s carry it past the
    // end. The half second after that shows that the callback is not repeated.
    TickSeconds(0.9f);
    EXPECT_EQ(arrived, 0);
    TickSeconds(0.15f);
    EXPECT_EQ(arrived, 1);
    EXPECT_TRUE(engine::NearlyEqual(HeroAt(), target));
    TickSeconds(0.5f);
    EXPECT_EQ(arrived, 1);
}

TEST_F(HeroMoveTest, AWalkLeftMirrorsTheSkeletonUntilItEndsAndNoOtherWalkDoes) {
    struct Case {
        float dx;
        float dy;
        bool mirrored;
    };
    // Any part to the left mirrors the hero, even in a walk that goes mostly up such as (-0.5, 2),
    // while a purely vertical one leaves him as he is. The shortest walk takes 2 / 5 = 0.4 s, or
    // 24 frames, so all are still under way after the five frames below.
    const Case cases[] = {{-3, 0, true}, {-0.5f, 2, true}, {3, 0, false}, {0, 2, false}, {0, -2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        int arrived = 0;
        move->DOAnimMove(HeroAt() + engine::Vec3{c.dx, c.dy, 0}, [&] { ++arrived; });
        Tick(5);
        EXPECT_FLOAT_EQ(Facing(), c.mirrored ? 180.0f : 0.0f);
        ASSERT_TRUE(TickUntil([&] { return arrived == 1; }, 3));
        EXPECT_FLOAT_EQ(Facing(), 0.0f);
    }
}

TEST_F(HeroMoveTest, AWalkToWhereTheHeroStandsEndsAtOnceWithoutATurn) {
    int arrived = 0;
    move->DOAnimMove(HeroAt(), [&] { ++arrived; });
    // The callback has already run inside the call, before any frame, so callers must be ready for
    // it to come that early.
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(Facing(), 0.0f);
    EXPECT_FALSE(move->WalkTween().IsActive());
}

TEST_F(HeroMoveTest, ASecondWalkAbandonsTheFirstOnesCallback) {
    int first = 0;
    int second = 0;
    const engine::Vec3 start = HeroAt();
    move->DOAnimMove(start + engine::Vec3{-4, 0, 0}, [&] { ++first; });
    // The first walk needs 4 / 5 = 0.8 s, so it is still on its way left and mirrored when the
    // second one replaces it. The three seconds below are enough for both, so a surviving first
    // callback would be counted.
    TickSeconds(0.3f);
    move->DOAnimMove(start + engine::Vec3{2, 0, 0}, [&] { ++second; });
    EXPECT_FLOAT_EQ(Facing(), 0.0f);  // the abandoned walk's turn is undone
    TickSeconds(3.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(engine::NearlyEqual(HeroAt(), start + engine::Vec3{2, 0, 0}));
}

TEST_F(HeroMoveTest, DisablingTheMoveStopsTheWalkWithoutItsCallback) {
    int arrived = 0;
    move->DOAnimMove(HeroAt() + engine::Vec3{-4, 0, 0}, [&] { ++arrived; });
    TickSeconds(0.2f);
    // Stops a walk of 0.8 s after 0.2 s. The turn is undone although the end is never reached, and
    // enabled or not, no callback follows in the two seconds after.
    move->SetEnabled(false);
    TickSeconds(2.0f);
    EXPECT_EQ(arrived, 0);
    EXPECT_FLOAT_EQ(Facing(), 0.0f);
}

TEST_F(HeroMoveTest, MovesBetweenAdjacentRoomsWalkJumpOrTeleportByHowTheyTouch) {
    enum class Way { Door, Jump, Teleport };
    struct Case {
        CellIndex from;
        CellIndex to;
        RoomDirection direction;
        Way way;
    };
    // The direction and the room types decide, not the cells alone: from (1, 2) to the big room,
    // BOT_0 jumps but TOP_0 teleports. NOR_NOR_RIGHT is a walk between two normal rooms, yet a
    // teleport when it leaves the big room or enters the INACTIVE one.
    const Case cases[] = {
        {{0, 2}, {1, 2}, RoomDirection::NOR_NOR_RIGHT, Way::Door},
        {{1, 2}, {0, 2}, RoomDirection::NOR_NOR_LEFT, Way::Door},
        {{0, 1}, BIG_ROOM, RoomDirection::NOR_BIG_LEFT_1, Way::Door},
        {{3, 1}, BIG_ROOM, RoomDirection::NOR_BIG_RIGHT_1, Way::Door},
        {{0, 2}, {0, 1}, RoomDirection::NOR_NOR_TOP, Way::Jump},
        {{0, 1}, {0, 2}, RoomDirection::NOR_NOR_BOT, Way::Jump},
        {{1, 2}, BIG_ROOM, RoomDirection::NOR_BIG_BOT_0, Way::Jump},
        {{2, 2}, BIG_ROOM, RoomDirection::NOR_BIG_BOT_1, Way::Jump},
        {{1, 2}, BIG_ROOM, RoomDirection::NOR_BIG_TOP_0, Way::Teleport},  // down into a big room
        {{3, 0}, BIG_ROOM, RoomDirection::NOR_BIG_RIGHT_0, Way::Teleport},
        {BIG_ROOM, {2, 2}, RoomDirection::NONE, Way::Teleport},  // out of a big room
        {BIG_ROOM, {3, 1}, RoomDirection::NOR_NOR_RIGHT, Way::Teleport},
        {{0, 0}, {0, 1}, RoomDirection::NOR_NOR_BOT, Way::Teleport},    // from a BIG_NOBORDER room
        {{0, 2}, {3, 3}, RoomDirection::NOR_NOR_RIGHT, Way::Teleport},  // into an INACTIVE room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " -> " +
                     ToString(c.direction));
        Room& from = RoomAt(c.from);
        Room& to = RoomAt(c.to);
        // Puts the hero back in this case's starting room, since the case before has left him
        // somewhere else.
        Hero()->HeroChangeRoom(from);
        Hero()->SetUpComBack(false, true);
        const engine::Vec3 start = HeroAt();
        int arrived = 0;
        move->ChangeRoom(from, to, c.direction, [&] { ++arrived; });
        // Read before the first frame, because ChangeRoom sets the status during the call.
        const bool teleports = Hero()->STTHero() == HeroMain::Status::ACTION;  // a teleport sets it itself
        Tick();
        if (c.way == Way::Door) {
            // Out through the own door, then on to the target's stand point.
            const engine::Vec3 door =
                (c.direction == RoomDirection::NOR_NOR_RIGHT || c.direction == RoomDirection::NOR_BIG_LEFT_1)
                    ? from.GlobalPosOpenRight()
                    : from.GlobalPosOpenLeft();
            // At speed 5 a frame covers about 0.083 units, so coming within 0.001 of the door
            // means that a walk ended there and did not just pass by.
            ASSERT_TRUE(TickUntil([&] { return engine::NearlyEqual(HeroAt(), door, 1e-3f); }, 5));
        }
        ASSERT_TRUE(TickUntil([&] { return arrived == 1; }, 6));
        EXPECT_EQ(teleports, c.way == Way::Teleport);
        // Only the teleport changes the hero's room; walks and jumps are played after input changed it.
        EXPECT_EQ(Hero()->Room(), c.way == Way::Teleport ? &to : &from);
        if (c.way == Way::Door || c.way == Way::Teleport) {
            EXPECT_TRUE(engine::NearlyEqual(HeroAt(), to.GlobalHeroPositon(), 1e-3f));
        } else {
            EXPECT_NEAR(HeroAt().x, start.x, 1e-3f);  // a jump moves only up or down
        }
        EXPECT_FLOAT_EQ(Facing(), 0.0f);
    }
}

// The jump is drawn by the second skeleton while the hero's object stays below until it lands: the power
// label rides with the body (up into the room above, and down again), then stands over the hero where it
// stood before.
TEST_F(HeroMoveTest, ThePowerLabelTravelsWithTheHeroThroughAJumpAndEndsOverHim) {
    struct Case {
        CellIndex from, to;
        bool up;
    };
    for (const Case c : {Case{{0, 2}, {0, 1}, true}, Case{{0, 1}, {0, 2}, false}}) {
        SCOPED_TRACE(c.up ? "up" : "down");
        Room& from = RoomAt(c.from);
        Hero()->HeroChangeRoom(from);
        Hero()->SetUpComBack(false, true);
        engine::Transform& label = Hero()->TxtPower()->transform();
        // The local position tells whether the label is back over the hero, the world position how
        // far it has travelled; after a landing the two differ in meaning, as the hero himself has
        // moved a floor.
        const engine::Vec3 rest = label.LocalPosition();
        const float startY = label.Position().y;
        const float heroStartY = HeroAt().y;
        int arrived = 0;
        float farthest = 0;  // the label's widest travel from where it started, signed the way of the jump
        bool heroStayed = true;
        if (c.up) {
            move->DOAnimJumpUp([&] { ++arrived; });
        } else {
            move->DOAnimJumpDown([&] { ++arrived; });
        }
        // Gives the jump at most 600 frames, ten seconds, so a callback that never comes fails the
        // check below instead of hanging the test.
        for (int i = 0; i < 600 && arrived == 0; ++i) {
            Tick();
            // The landing frame is left out of the measurements, because in it the hero's object
            // takes its new place and would no longer count as waiting.
            if (arrived) break;
            heroStayed = heroStayed && std::fabs(HeroAt().y - heroStartY) < 1e-4f;
            // The sign makes travel in the direction of the jump positive, so one limit serves
            // both up and down.
            const float travel = (label.Position().y - startY) * (c.up ? 1.0f : -1.0f);
            farthest = std::max(farthest, travel);
        }
        ASSERT_EQ(arrived, 1);
        EXPECT_TRUE(heroStayed) << "the hero's object waits below while the jump plays";
        EXPECT_GT(farthest, 0.8f * RoomInfo::HIGH_ROOM) << "the label went most of a floor with the body";
        const float landed = (HeroAt().y - heroStartY) * (c.up ? 1.0f : -1.0f);
        EXPECT_GT(landed, 0.8f * RoomInfo::HIGH_ROOM) << "one floor " << (c.up ? "up" : "down");
        EXPECT_TRUE(engine::NearlyEqual(label.LocalPosition(), rest, 1e-4f)) << "back over the hero";
    }
}

}  // namespace
}  // namespace game
