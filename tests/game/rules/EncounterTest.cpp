// The power arithmetic and what meeting each kind of character does, without engine objects.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/rules/Encounter.hpp"
#include "game/rules/Victory.hpp"

namespace game::rules {
namespace {

// The sum is held between 0 and INT_MAX. INT_MAX + 1 and INT_MIN - 1 do not fit an int, so these
// rows also guard against adding in plain int, where overflow is undefined.
TEST(Power, AddingFloorsAtZeroAndSaturates) {
    struct Case {
        int power;
        int add;
        int expected;
    };
    const Case cases[] = {
        {10, -15, 0},
        {10, 5, 15},
        {10, -10, 0},
        {0, 0, 0},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, -2, INT_MAX - 2},
        {INT_MIN, -1, 0},
        {5, INT_MIN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddedPower(c.power, c.add), c.expected) << c.power << " + " << c.add;
}

// A positive factor multiplies and a negative one divides by its magnitude, rounding towards
// positive infinity: 7 by -2 is 3.5, hence 4, and -7 by -2 is -3.5, hence -3. INT_MAX / 2 + 1 is
// the smallest power whose double passes INT_MAX. The magnitude of INT_MIN does not fit an int, so
// the division needs a wider type; 7 divided by it still rounds up to 1.
TEST(Power, MultiplyingAndDividingRoundsUpAndSaturates) {
    struct Case {
        int power;
        int mutible;
        int expected;
    };
    const Case cases[] = {
        {7, 3, 21},
        {7, 1, 7},
        {7, -2, 4},  // 3.5 rounds up
        {7, -1, 7},
        {0, -2, 0},
        {-7, -2, -3},  // no lower bound; ceil(-3.5)
        {7, 0, 7},     // a factor of 0 would divide by zero: the power stays
        {INT_MAX, 2, INT_MAX},
        {INT_MAX / 2 + 1, 2, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 2, INT_MIN},
        {INT_MAX, -2, 1073741824},
        {INT_MIN, INT_MIN, -1},
        {7, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MultipliedPower(c.power, c.mutible), c.expected) << c.power << " x " << c.mutible;
    }
}

// Each row gives the hero's power, the power of the character met, and the outcome with the hero's
// power afterwards.
TEST(Encounter, EachKindHasItsRule) {
    struct Case {
        const char* what;
        CharRule rule;
        int hero;
        int power;
        Outcome outcome;
        int after;
    };
    const CharRule enemy{CharKind::ENEMY};
    const CharRule boss{CharKind::BOSS};
    // The ad flag is set on purpose: Meet takes the weapon regardless, 3 + 4 = 7. Leaving it
    // unwatched is decided by Castle::Handle, which then answers WEAPON_LEFT.
    const CharRule weapon{CharKind::WEAPON, false, true, ItemID::Weapon_1_0};
    const CharRule add{CharKind::HARMFUL};
    const CharRule multiply{CharKind::HARMFUL, true};
    const Case cases[] = {
        {"a tie is a defeat", enemy, 10, 10, Outcome::FIGHT_LOST, 10},
        {"strictly more wins and takes the power", enemy, 11, 10, Outcome::FIGHT_WON, 21},
        {"nothing against nothing loses", enemy, 0, 0, Outcome::FIGHT_LOST, 0},
        {"a boss fights as an enemy", boss, 6, 5, Outcome::FIGHT_WON, 11},
        {"a boss too strong", boss, 5, 6, Outcome::FIGHT_LOST, 5},
        {"a win saturates", enemy, INT_MAX, 5, Outcome::FIGHT_WON, INT_MAX},
        {"a weapon adds, the ad is the caller's", weapon, 3, 4, Outcome::WEAPON_TAKEN, 7},
        {"an add object", add, 10, 5, Outcome::ADDED, 15},
        {"a trap floors at zero", add, 10, -15, Outcome::ADDED, 0},
        {"a multiply object", multiply, 7, 3, Outcome::MULTIPLIED, 21},
        {"a divide object rounds up", multiply, 7, -2, Outcome::MULTIPLIED, 4},
        {"a bare character does nothing", CharRule{CharKind::CHAR}, 7, 3, Outcome::NOTHING, 7},
        {"a hero in a room does nothing", CharRule{CharKind::HERO}, 7, 3, Outcome::NOTHING, 7},
    };
    for (const Case& c : cases) {
        const Encounter met = Meet(c.hero, c.rule, c.power);
        EXPECT_EQ(met, (Encounter{c.outcome, c.after})) << c.what;
        // Resolved is false when the character met stays where it is, as after a lost fight or
        // when nothing happens.
        const bool resolved = c.outcome != Outcome::NOTHING && c.outcome != Outcome::FIGHT_LOST;
        EXPECT_EQ(met.Resolved(), resolved) << c.what;
    }
    // No row of the table yields WEAPON_LEFT, so it is checked on its own.
    EXPECT_FALSE((Encounter{Outcome::WEAPON_LEFT, 3}).Resolved());
}

// Walks the whole kind table, so a kind added to CHAR_KINDS is expected not to block a win until
// this test says otherwise.
TEST(Victory, KillBossCountsOnlyBossesAndKillAllEveryEnemy) {
    for (const CharKindInfo& info : CHAR_KINDS) {
        const CharKind k = info.kind;
        EXPECT_EQ(BlocksVictory(LevelWinCodition::KILLBOSS, k), k == CharKind::BOSS) << info.name;
        EXPECT_EQ(BlocksVictory(LevelWinCodition::KILLALLENEMY, k),
                  k == CharKind::ENEMY || k == CharKind::BOSS)
            << info.name;
    }
}

}  // namespace
}  // namespace game::rules
