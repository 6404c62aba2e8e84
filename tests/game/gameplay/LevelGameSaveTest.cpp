// The level save's file form: exact text, lenient reading, limits.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/gameplay/LevelGameSave.hpp"

namespace game {
namespace {

// Every field gets a value other than its default, so a field lost in writing or reading changes
// the result. The second cell is empty on purpose, to cover an empty character list.
LevelGameSave Sample() {
    LevelGameSave save;
    save.Level = 3;
    CellData hero;
    hero.Add(CharData(CharID::HERO, 21));
    hero.Add(CharData(CharID::WEAPON01_2, 5));
    save.LstCellData = {hero, CellData{}};
    save.SkinID = ItemID::Skin_03;
    save.WeaponID = CharID::WEAPON01_2;
    save.lstItemBag = {ItemStack(ItemID::Weapon_1_0, 2)};
    save.lstRoomUnLock = {{0, 1}, {2, 0}};
    return save;
}

// Comparing the exact text pins key names, key order and enum numbers. Enums are stored as
// numbers, so renumbering one would give existing saves another meaning: WEAPON01_2 is 12 both as
// a character and as WeaponID. A default save still writes each key, with Level -1.
TEST(LevelGameSaveTest, WritesOneCompactLineWithTheKeysInFieldOrderAndEnumsAsNumbers) {
    EXPECT_EQ(WriteLevelGameSave(Sample()),
              R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":1,"power":21},)"
              R"({"charID":12,"power":5}]},{"type":1,"lstCharData":[]}],"SkinID":13,"WeaponID":12,)"
              R"("lstItemBag":[{"itemID":110,"amount":2}],"lstRoomUnLock":[{"x":0,"y":1},{"x":2,"y":0}]})");
    EXPECT_EQ(WriteLevelGameSave(LevelGameSave{}),
              R"({"Level":-1,"LstCellData":[],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})");
}

TEST(LevelGameSaveTest, ReadsBackWhatItWrites) {
    const auto read = ReadLevelGameSave(WriteLevelGameSave(Sample()));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Sample());
}

// Unknown keys are skipped at both depths, the object "extra" at the top and "note" inside a
// character entry. The numbers 9 and 100 must map back to WEAPON00_0 and ENEMY0_0.
TEST(LevelGameSaveTest, ReadsKeysInAnyOrderAndSkipsWhatItDoesNotKnow) {
    const auto read = ReadLevelGameSave(
        R"({"lstRoomUnLock":[{"y":4,"x":3}],"extra":{"a":1},"WeaponID":9,"Level":2,)"
        R"("LstCellData":[{"lstCharData":[{"power":7,"charID":100,"note":"x"}],"type":1}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, 2);
    EXPECT_EQ(read->WeaponID, CharID::WEAPON00_0);
    EXPECT_EQ(read->SkinID, ItemID::NONE) << "missing: the default";
    ASSERT_EQ(read->LstCellData.size(), 1u);
    EXPECT_EQ(read->LstCellData[0].lstCharData, (std::vector<CharData>{CharData(CharID::ENEMY0_0, 7)}));
    EXPECT_EQ(read->lstRoomUnLock, (std::vector<CellIndex>{{3, 4}}));
}

// Damage stays with the value it hits, and the read as a whole succeeds. Cells are matched to
// rooms by position, so dropping the bad first cell would move the next one into the wrong room.
// An object where a list belongs leaves the list empty.
TEST(LevelGameSaveTest, DamagedValuesKeepTheirDefaultsAndKeepListsInStep) {
    const auto read = ReadLevelGameSave(
        R"({"Level":"3","LstCellData":[7,{"type":1,"lstCharData":[null,{"charID":1,"power":2.5}]}],)"
        R"("lstItemBag":{"itemID":1},"lstRoomUnLock":[{"x":1,"y":1}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, -1) << "a text is not a level number";
    ASSERT_EQ(read->LstCellData.size(), 2u) << "a bad cell still stands for its room";
    EXPECT_EQ(read->LstCellData[0], CellData{});
    EXPECT_EQ(read->LstCellData[1].lstCharData,
              (std::vector<CharData>{CharData(), CharData(CharID::HERO, 0)}))
        << "a bad entry reads as NONE; a fractional power keeps 0";
    EXPECT_TRUE(read->lstItemBag.empty());
}

// Out-of-range whole numbers are clamped instead of wrapped. The amount is 2^64 - 1, which does
// not fit a signed 64-bit integer either, so it must not turn into -1 on the way.
TEST(LevelGameSaveTest, WholeNumbersBeyondTheIntRangeAreHeldAtItsLimits) {
    const auto read = ReadLevelGameSave(
        R"({"Level":99999999999,"LstCellData":[{"lstCharData":[{"charID":1,"power":-99999999999}]}],)"
        R"("lstItemBag":[{"itemID":110,"amount":18446744073709551615}]})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, INT_MAX);
    EXPECT_EQ(read->LstCellData[0].lstCharData[0].power, INT_MIN);
    EXPECT_EQ(read->lstItemBag[0].amount, INT_MAX);
}

// The first two texts fail to parse, being empty or cut off; the last two are valid JSON of the
// wrong kind and get the other reason.
TEST(LevelGameSaveTest, TextThatIsNoObjectIsRefusedWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {{"", "not JSON"},
                 {"{\"Level\":", "not JSON"},
                 {"[1,2]", "not a JSON object"},
                 {"12", "not a JSON object"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh string for each case keeps a reason left by the previous one from passing the
        // check.
        std::string error;
        EXPECT_FALSE(ReadLevelGameSave(c.text, &error));
        EXPECT_EQ(error, c.reason);
    }
}

}  // namespace
}  // namespace game
