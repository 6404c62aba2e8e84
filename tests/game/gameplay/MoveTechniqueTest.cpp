/*
 * Plays the hero's jump, fight and door animations and checks where the hero and its skeletons
 * stand once they end. During a travelling move the main skeleton is hidden and a second one,
 * puppetSp, is shown, while the hero's transform stays where it was. At the end the transform
 * takes over the whole travel and the main skeleton returns, so the picture must not jump at the
 * switch. The tests run the clock past the end of each animation before they look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/BoneFollower.hpp"
#include "game/gameplay/PuppetBase.hpp"
#include "game/rules/RoomInfo.hpp"
#include "tests/game/gameplay/PuppetFixture.hpp"

namespace game {
namespace {

using puppettest::PuppetTest;

// Where the hero's fights leave it: a step forward after a win, knocked back after a defeat.
constexpr float WIN_STEP = 0.3f;
constexpr float LOSE_STEP = -0.7f;

// One animation and the travel it must give the hero. The jumps cache y and the fights cache x;
// die is set for the lost fights.
struct Move {
    std::string name;
    bool cacheX, cacheY, die;
    engine::Vec3 travel;
};

// Lists 52 moves: two jumps, and a win and a defeat for each of five enemy families against five
// weapons.
std::vector<Move> Moves() {
    std::vector<Move> moves = {{"jump_up", false, true, false, {0, RoomInfo::HIGH_ROOM, 0}},
                               {"jump_down", false, true, false, {0, -RoomInfo::HIGH_ROOM, 0}}};
    static const char* const weapons[] = {"weapon00", "weapon01", "weapon02", "weapon03", "weapon04"};
    for (int family = 0; family < 5; ++family) {
        const std::string enemy = "enemy" + std::to_string(family);
        for (const char* w : weapons) {
            moves.push_back(
                {PuppetBase::GetAnimByEnemyAndWeapon(enemy, true, w), true, false, false, {WIN_STEP, 0, 0}});
            moves.push_back(
                {PuppetBase::GetAnimByEnemyAndWeapon(enemy, false, w), true, false, true, {LOSE_STEP, 0, 0}});
        }
    }
    return moves;
}

TEST_F(PuppetTest, EveryMoveCarriesTheHeroExactlyToWhereItsAnimationEnds) {
    HeroMain& hero = MakeHero();
    HeroPuppet& puppet = *hero.Hr_Puppet();
    engine::SkeletonAnimation& main = *puppet.Anim();
    engine::SkeletonAnimation& second = *puppet.puppetSp->Anim();
    // Home is off the origin on both axes, so an end measured from the origin would show. A win
    // must end at x = -1.2 + 0.3 = -0.9.
    const engine::Vec3 home{-1.2f, -1.5f, 0};
    for (const Move& m : Moves()) {
        SCOPED_TRACE(m.name);
        // The same hero plays all the moves, so each one starts with the position and the idle
        // pose set afresh.
        hero.transform().SetPosition(home);
        puppet.DOAnimIdle(0, true);
        Tick(3);
        int done = 0;
        const float d = puppet.SetAnimCachePosition(
            0, m.name, false, [&] { ++done; }, {}, 1, 0, m.cacheX, m.cacheY, m.die);
        ASSERT_GT(d, 0.3f) << "the skeleton has the move";
        Tick();
        EXPECT_EQ(main.Alpha(), 0) << "the main skeleton waits hidden";
        EXPECT_EQ(second.Alpha(), 1);
        EXPECT_EQ(hero.transform().Position(), home) << "the hero moves only when the move ends";
        TickSeconds(d + 0.1f);
        // Exactly one call: the callback must neither be missed nor run again in the extra tenth
        // of a second.
        ASSERT_EQ(done, 1);
        EXPECT_TRUE(engine::NearlyEqual(hero.transform().Position(), home + m.travel, 1e-3f))
            << hero.transform().Position().x << ", " << hero.transform().Position().y;
        EXPECT_EQ(main.Alpha(), 1);
        EXPECT_EQ(second.Alpha(), 0);
        // The bounds recorded by the puppet are checked only on the axis the move caches.
        const engine::Vec3 travelled = puppet.boundPos_End - puppet.boundPos_Start;
        if (m.cacheY) {
            EXPECT_NEAR(travelled.y, m.travel.y, 1e-3f);
        }
        if (m.cacheX) {
            EXPECT_NEAR(travelled.x, m.travel.x, 1e-3f);
        }
    }
}

TEST_F(PuppetTest, AJumpEndsWithTheShownSkeletonStandingOnTheNextFloor) {
    HeroMain& hero = MakeHero();
    HeroPuppet& puppet = *hero.Hr_Puppet();
    hero.transform().SetPosition({0, 0, 0});
    Tick();
    const float footBefore = puppet.Anim()->BoneWorldPosition("legL")->y;
    bool landed = false;
    puppet.DOAnimAnimNOR_NOR_TOP(0, false, [&] { landed = true; });
    TickSeconds(1.0f);
    ASSERT_TRUE(landed);
    // Measures a foot bone and not the transform, so it catches a pose that keeps its own rise
    // after the transform has moved, which would count the cell height twice.
    EXPECT_NEAR(puppet.Anim()->BoneWorldPosition("legL")->y - footBefore, RoomInfo::HIGH_ROOM, 1e-3f)
        << "the main skeleton, idle again, stands one cell higher: no jump back";
}

TEST_F(PuppetTest, DoorMovesEndWhereTheyStartSoTheNextWalkStartsUnderTheHero) {
    HeroMain& hero = MakeHero();
    HeroPuppet& puppet = *hero.Hr_Puppet();
    for (bool right : {true, false}) {
        puppet.DOAnimIdle(0, true);
        Tick();
        // The hip position is copied before the move starts, as the reference for where the pose
        // has to return.
        const engine::Vec3 hip = *puppet.Anim()->BoneWorldPosition("hip");
        bool passed = false;
        const float d = right ? puppet.DOAnimAnimNOR_NOR_RIGHT(0, false, [&] { passed = true; })
                              : puppet.DOAnimAnimNOR_NOR_LEFT(0, false, [&] { passed = true; });
        EXPECT_GT(d, 0.2f);
        TickSeconds(d + 0.05f);
        ASSERT_TRUE(passed);
        EXPECT_TRUE(engine::NearlyEqual(*puppet.Anim()->BoneWorldPosition("hip"), hip, 1e-3f)) << right;
    }
}

}  // namespace
}  // namespace game
