/*
 * Pins the numbers and names of ItemID, CharID and QuestID. Hand-written tables list the name and
 * integer of each value; ExpectTable checks the conversions in both directions for the listed
 * ones, and ExpectNothingElseDefined scans a range of integers for values the tables lack. Both
 * are templates over the enum type. A new identifier within that range needs its row here, or the
 * scan reports it. The last two tests cover what falls outside the tables: unlisted integers and
 * names that are nearly right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/core/QuestID.hpp"

namespace game {
namespace {

// One row of a contract table. The integer is held apart from id, so a renumbered enum fails the
// test instead of changing the expectation with it.
template <class E>
struct Named {
    E id;
    std::string_view name;
    int value;
};

// The integers are the save-file format: this table is the contract, written out by hand.
const std::vector<Named<ItemID>> kItems = {
    {ItemID::NONE, "NONE", 0},
    {ItemID::COIN, "COIN", 1},
    {ItemID::GEM, "GEM", 2},
    {ItemID::CRYSTAL, "CRYSTAL", 3},
    {ItemID::Skin_00, "Skin_00", 10},
    {ItemID::Skin_01, "Skin_01", 11},
    {ItemID::Skin_02, "Skin_02", 12},
    {ItemID::Skin_03, "Skin_03", 13},
    {ItemID::Skin_04, "Skin_04", 14},
    {ItemID::Skin_05, "Skin_05", 15},
    {ItemID::Skin_06, "Skin_06", 16},
    {ItemID::Skin_07, "Skin_07", 17},
    {ItemID::Weapon_1_0, "Weapon_1_0", 110},
    {ItemID::Weapon_2_0, "Weapon_2_0", 120},
    {ItemID::Weapon_3_0, "Weapon_3_0", 130},
    {ItemID::Weapon_4_0, "Weapon_4_0", 140},
};

// Values run on across groups of unequal length: WEAPON03 ends at _3 with 23, so WEAPON04_0 is 24.
// A new entry has to take an unused integer, since renumbering the ones after it would change what
// saved integers mean.
const std::vector<Named<CharID>> kChars = {
    {CharID::NONE, "NONE", 0},
    {CharID::HERO, "HERO", 1},
    {CharID::WEAPON00_0, "WEAPON00_0", 9},
    {CharID::WEAPON01_0, "WEAPON01_0", 10},
    {CharID::WEAPON01_1, "WEAPON01_1", 11},
    {CharID::WEAPON01_2, "WEAPON01_2", 12},
    {CharID::WEAPON01_3, "WEAPON01_3", 13},
    {CharID::WEAPON01_4, "WEAPON01_4", 14},
    {CharID::WEAPON02_0, "WEAPON02_0", 15},
    {CharID::WEAPON02_1, "WEAPON02_1", 16},
    {CharID::WEAPON02_2, "WEAPON02_2", 17},
    {CharID::WEAPON02_3, "WEAPON02_3", 18},
    {CharID::WEAPON02_4, "WEAPON02_4", 19},
    {CharID::WEAPON03_0, "WEAPON03_0", 20},
    {CharID::WEAPON03_1, "WEAPON03_1", 21},
    {CharID::WEAPON03_2, "WEAPON03_2", 22},
    {CharID::WEAPON03_3, "WEAPON03_3", 23},
    {CharID::WEAPON04_0, "WEAPON04_0", 24},
    {CharID::WEAPON04_1, "WEAPON04_1", 25},
    {CharID::WEAPON04_2, "WEAPON04_2", 26},
    {CharID::WEAPON04_3, "WEAPON04_3", 27},
    {CharID::WEAPON04_4, "WEAPON04_4", 28},
    {CharID::HARMFUL_ADD, "HARMFUL_ADD", 30},
    {CharID::HARMFUL_MUTIPLE, "HARMFUL_MUTIPLE", 31},
    {CharID::HARMFUL_TRAP1, "HARMFUL_TRAP1", 32},
    {CharID::HARMFUL_TRAP2, "HARMFUL_TRAP2", 33},
    {CharID::HARMFUL_TRAP3, "HARMFUL_TRAP3", 34},
    {CharID::ENEMY0_0, "ENEMY0_0", 100},
    {CharID::ENEMY0_1, "ENEMY0_1", 101},
    {CharID::ENEMY0_2, "ENEMY0_2", 102},
    {CharID::ENEMY0_3, "ENEMY0_3", 103},
    {CharID::ENEMY1_0, "ENEMY1_0", 104},
    {CharID::ENEMY1_1, "ENEMY1_1", 105},
    {CharID::ENEMY1_2, "ENEMY1_2", 106},
    {CharID::ENEMY1_3, "ENEMY1_3", 107},
    {CharID::ENEMY2_0, "ENEMY2_0", 108},
    {CharID::ENEMY2_1, "ENEMY2_1", 109},
    {CharID::ENEMY2_2, "ENEMY2_2", 110},
    {CharID::ENEMY2_3, "ENEMY2_3", 111},
    {CharID::ENEMY3_0, "ENEMY3_0", 112},
    {CharID::ENEMY4_0, "ENEMY4_0", 113},
};

// Numbers go from 10 straight to 201, so a value cannot be worked out from the position in the
// list.
const std::vector<Named<QuestID>> kQuests = {
    {QuestID::NONE, "NONE", 0},
    {QuestID::LOGIN, "LOGIN", 1},
    {QuestID::LEVEL, "LEVEL", 2},
    {QuestID::WATCHADS, "WATCHADS", 3},
    {QuestID::KILL, "KILL", 4},
    {QuestID::GETITEM, "GETITEM", 5},
    {QuestID::SPENTCOIN, "SPENTCOIN", 6},
    {QuestID::SPENTGEM, "SPENTGEM", 7},
    {QuestID::SPENTCRYSTAL, "SPENTCRYSTAL", 8},
    {QuestID::SPIN, "SPIN", 9},
    {QuestID::TRAVEL, "TRAVEL", 10},
    {QuestID::PASSLEVEL_500, "PASSLEVEL_500", 201},
    {QuestID::CLAIM_DAILY, "CLAIM_DAILY", 202},
    {QuestID::OWN_SKIN, "OWN_SKIN", 203},
};

// The first parameter is unused and exists to choose the overload: ExpectTable passes E{} and so
// reaches the parser of its own enum, which could not be told from the name alone.
std::optional<ItemID> Parse(ItemID, std::string_view name) {
    return ParseItemID(name);
}
std::optional<CharID> Parse(CharID, std::string_view name) {
    return ParseCharID(name);
}
std::optional<QuestID> Parse(QuestID, std::string_view name) {
    return ParseQuestID(name);
}

template <class E>
void ExpectTable(const std::vector<Named<E>>& table) {
    for (const auto& [id, name, value] : table) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(static_cast<int>(id), value);
        EXPECT_EQ(ToString(id), name);
        EXPECT_EQ(Parse(E{}, name), id);
        // A save stores the integer; reading it back must land on the same name.
        EXPECT_EQ(ToString(static_cast<E>(value)), name);
        EXPECT_TRUE(IsDefined(static_cast<E>(value)));
    }
}

// Every integer in a wide band is defined exactly when the table lists it: catches stray extra values.
template <class E>
void ExpectNothingElseDefined(const std::vector<Named<E>>& table) {
    // The band reaches past the largest listed values (140, 113 and 203), and it covers the gaps
    // between them, such as 4 to 9 for items.
    for (int value = -5; value <= 300; ++value) {
        bool listed =
            std::any_of(table.begin(), table.end(), [&](const auto& n) { return n.value == value; });
        EXPECT_EQ(IsDefined(static_cast<E>(value)), listed) << value;
    }
    for (int value : {INT_MIN, INT_MAX}) EXPECT_FALSE(IsDefined(static_cast<E>(value)));
}

TEST(IdentifiersTest, ItemValuesAndNames) {
    ExpectTable(kItems);
    ExpectNothingElseDefined(kItems);
}

TEST(IdentifiersTest, CharValuesAndNames) {
    ExpectTable(kChars);
    ExpectNothingElseDefined(kChars);
}

TEST(IdentifiersTest, QuestValuesAndNames) {
    ExpectTable(kQuests);
    ExpectNothingElseDefined(kQuests);
}

// The integers sit right beside real ones: 29 lies between WEAPON04_4 and HARMFUL_ADD, 18 follows
// Skin_07 and 11 follows TRAVEL. Text for them falls back to the decimal number, sign included.
TEST(IdentifiersTest, UnlistedIntegerNamesNothing) {
    struct Case {
        CharID id;
        std::string text;
    } cases[] = {
        {static_cast<CharID>(29), "29"},
        {static_cast<CharID>(-1), "-1"},
        {static_cast<CharID>(INT_MIN), "-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(IsDefined(c.id));
        EXPECT_EQ(ToString(c.id), c.text);
        // The printed integer is not a name: it does not parse back.
        EXPECT_EQ(ParseCharID(c.text), std::nullopt);
    }
    EXPECT_EQ(ToString(static_cast<ItemID>(18)), "18");
    EXPECT_EQ(ToString(static_cast<QuestID>(11)), "11");
}

// The names miss by letter case, an added blank, a missing ending or an index one too high
// (WEAPON01 ends at _4). The text 12 is the integer of WEAPON01_2, yet integers are not accepted
// as names.
TEST(IdentifiersTest, ParseIsExact) {
    for (std::string_view name : {"", "weapon01_2", "WEAPON01_5", " HERO", "HERO ", "ENEMY0", "12"}) {
        EXPECT_EQ(ParseCharID(name), std::nullopt) << '"' << name << '"';
    }
    EXPECT_EQ(ParseItemID("skin_00"), std::nullopt);
    EXPECT_EQ(ParseItemID("SKIN_00"), std::nullopt);
    EXPECT_EQ(ParseQuestID("Kill"), std::nullopt);
}

}  // namespace
}  // namespace game
