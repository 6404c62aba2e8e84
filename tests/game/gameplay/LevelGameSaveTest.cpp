// The level save's file form: exact text, lenient reading with damaged fields named, limits, and the file as
// a record file.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordFile.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "game/gameplay/LevelGameSave.hpp"
#include "tests/support/FifoGuard.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

// Each field differs from its default, so one that is dropped on writing or reading makes a
// comparison with this save fail. One cell has two characters and the other none, which covers
// both list shapes.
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

TEST(LevelGameSaveTest, WritesOneCompactLineWithTheKeysInFieldOrderAndEnumsAsNumbers) {
    // The adjacent literals join into one string without line breaks, and the comparison is exact.
    // Renaming a key, reordering the fields or renumbering an enum value used here therefore fails
    // this test, and would also change how existing saves read.
    EXPECT_EQ(WriteLevelGameSave(Sample()),
              R"({"Level":3,"LstCellData":[{"type":1,"lstCharData":[{"charID":1,"power":21},)"
              R"({"charID":12,"power":5}]},{"type":1,"lstCharData":[]}],"SkinID":13,"WeaponID":12,)"
              R"("lstItemBag":[{"itemID":110,"amount":2}],"lstRoomUnLock":[{"x":0,"y":1},{"x":2,"y":0}]})");
    // A default save still writes all its keys, with -1 as the level and empty arrays for the
    // lists.
    EXPECT_EQ(WriteLevelGameSave(LevelGameSave{}),
              R"({"Level":-1,"LstCellData":[],"SkinID":0,"WeaponID":0,"lstItemBag":[],"lstRoomUnLock":[]})");
}

TEST(LevelGameSaveTest, ReadsBackWhatItWrites) {
    const auto read = ReadLevelGameSave(WriteLevelGameSave(Sample()));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, Sample());
}

TEST(LevelGameSaveTest, ReadsKeysInAnyOrderAndSkipsWhatItDoesNotKnow) {
    // Unknown keys appear at two depths, "extra" in the save and "note" in a character, and known
    // keys come in a different order from the one the writer uses. Values must be matched by key,
    // so "y" before "x" still gives the cell (3, 4).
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

TEST(LevelGameSaveTest, DamagedValuesKeepTheirDefaultsAndKeepListsInStep) {
    // Damage inside an object does not refuse the save: the read succeeds, and each bad field is
    // reported here by its full path.
    engine::RecordIssues issues;
    const auto read = ReadLevelGameSave(
        R"({"Level":"3","LstCellData":[7,{"type":1,"lstCharData":[null,{"charID":1,"power":2.5}]}],)"
        R"("lstItemBag":{"itemID":1},"lstRoomUnLock":[{"x":1,"y":1}]})",
        nullptr, &issues);
    ASSERT_TRUE(read);
    // SkinID and WeaponID are absent from the text and add no line, because a missing key takes
    // its default without counting as damage.
    EXPECT_EQ(
        issues.Listed(),
        (std::vector<std::string>{"field \"Level\" holds a string where a whole number goes",
                                  "field \"LstCellData[0]\" holds a whole number where an object goes",
                                  "field \"LstCellData[1].lstCharData[0]\" holds null where an object goes",
                                  "field \"LstCellData[1].lstCharData[1].power\" holds a real number where a "
                                  "whole number goes",
                                  "field \"lstItemBag\" holds an object where an array goes"}));
    EXPECT_EQ(read->Level, -1) << "a text is not a level number";
    ASSERT_EQ(read->LstCellData.size(), 2u) << "a bad cell still stands for its room";
    // The 7 turns into a default cell instead of being dropped. Dropping it would move the second
    // cell to index 0, and so to the wrong room.
    EXPECT_EQ(read->LstCellData[0], CellData{});
    // Damage stays within the smallest part that holds it: the second entry keeps its charID of 1
    // and loses only its power, which is not rounded from 2.5 to 2.
    EXPECT_EQ(read->LstCellData[1].lstCharData,
              (std::vector<CharData>{CharData(), CharData(CharID::HERO, 0)}))
        << "a bad entry reads as NONE; a fractional power keeps 0";
    EXPECT_TRUE(read->lstItemBag.empty());
}

TEST(LevelGameSaveTest, WholeNumbersBeyondTheIntRangeKeepTheirDefaultsAndAreNamed) {
    engine::RecordIssues issues;
    // The values lie above the int range, below it, and at the top of the unsigned 64-bit range.
    // Narrowing that last one to an int would give -1, so the range has to be checked before any
    // conversion.
    const auto read = ReadLevelGameSave(
        R"({"Level":99999999999,"LstCellData":[{"lstCharData":[{"charID":1,"power":-99999999999}]}],)"
        R"("lstItemBag":[{"itemID":110,"amount":18446744073709551615}],"lstRoomUnLock":[{"x":2147483647,"y":-2147483648}]})",
        nullptr, &issues);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, -1);
    EXPECT_EQ(read->LstCellData[0].lstCharData[0], CharData(CharID::HERO, 0));
    EXPECT_EQ(read->lstItemBag[0], ItemStack(ItemID::Weapon_1_0, 0));
    EXPECT_EQ(read->lstRoomUnLock, (std::vector<CellIndex>{{INT_MAX, INT_MIN}}))
        << "the limits themselves fit";
    EXPECT_EQ(issues.Listed(), (std::vector<std::string>{
                                   "field \"Level\" holds 99999999999, beyond the range of a whole number",
                                   "field \"LstCellData[0].lstCharData[0].power\" holds -99999999999, beyond "
                                   "the range of a whole number",
                                   "field \"lstItemBag[0].amount\" holds 18446744073709551615, beyond the "
                                   "range of a whole number"}));
}

TEST(LevelGameSaveTest, ListsBeyondTheirLimitsKeepTheirDefaults) {
    std::string chars;
    // The loop includes the limit itself, so it writes one entry too many: i runs from 0 to 1000
    // and gives 1001 entries. The expected message spells out both numbers and has to change along
    // with the constant.
    for (size_t i = 0; i <= MAX_SAVE_CELL_CHARS; ++i)
        chars += (i ? "," : "") + std::string(R"({"charID":100})");
    engine::RecordIssues issues;
    const auto read =
        ReadLevelGameSave(R"({"Level":2,"LstCellData":[{"lstCharData":[)" + chars + "]}]}", nullptr, &issues);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Level, 2);
    ASSERT_EQ(read->LstCellData.size(), 1u);
    // A list that is too long is dropped whole, not cut to its first 1000 entries, while its cell
    // and the level number are kept.
    EXPECT_TRUE(read->LstCellData[0].lstCharData.empty());
    EXPECT_EQ(issues.Summary(),
              "field \"LstCellData[0].lstCharData\" holds 1001 entries, more than the 1000 it "
              "may hold");
}

TEST(LevelGameSaveTest, TextThatIsNoObjectIsRefusedWithAReason) {
    // The cases cover empty text, text that is cut off, numbers too large for a double, and valid
    // JSON whose top level is not an object. Unlike a damaged field, each of these leaves no save
    // at all.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {{"", "not JSON"},
                 {"{\"Level\":", "not JSON"},
                 {R"({"Level":1e400})", "not JSON"},  // no double holds it: an out_of_range, caught too
                 {R"({"LstCellData":[{"lstCharData":[{"power":-1e999}]}]})", "not JSON"},
                 {"[1,2]", "not a JSON object"},
                 {"12", "not a JSON object"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(ReadLevelGameSave(c.text, &error));
        // Finding the reason at position 0 means the error starts with it; whatever detail follows
        // is not compared.
        EXPECT_EQ(error.rfind(c.reason, 0), 0u) << error;
    }
}

// Gives each test its own folder, log capture and health record. The file objects are handed a
// pointer to health, so it has to outlive them, which it does as a member of the fixture.
class LevelGameSaveFileTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return dir / "GameLevelSave.dat"; }
    engine::LogCapture log;
    testsupport::ScratchDir dir;
    engine::RecordHealth health;
};

TEST_F(LevelGameSaveFileTest, LoadsTheSaveOrAFreshOneAndWritesWithItsOwnLines) {
    engine::RecordFile file = LevelGameSaveFile(Path(), &health);
    // Nothing has been written yet, so this load meets a missing file. That yields a default save
    // and an Info line, not an error.
    EXPECT_EQ(LoadLevelGameSave(file), LevelGameSave{});
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Info, "[DATA] Read file no found.\n <path>: " + Path().string()));

    ASSERT_TRUE(file.Save(WriteLevelGameSave(Sample())));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "[DATA] Write file LevelSave completed.\n <path>: " + Path().string()));
    EXPECT_EQ(LoadLevelGameSave(file), Sample());

    // Writes past the RecordFile to plant text that the reader refuses, since the number overflows
    // a double.
    ASSERT_TRUE(engine::WriteFileAtomic(Path(), R"({"Level":1e400})"));
    EXPECT_EQ(LoadLevelGameSave(file), LevelGameSave{}) << "a fresh start; the file is kept aside";
    EXPECT_FALSE(std::filesystem::exists(Path()));
    // The single entry is the renamed file, so the refused text survives and no other file is left
    // beside it.
    EXPECT_EQ(dir.Entries().size(), 1u);
    EXPECT_EQ(dir.Entries()[0].rfind("GameLevelSave.dat.corrupt-", 0), 0u);
}

// Opening a FIFO for reading normally blocks until a writer appears, so a plain read of this path
// could hang the game at load.
TEST_F(LevelGameSaveFileTest, AFifoInItsPlaceIsNeitherWaitedOnNorWrittenOver) {
    ASSERT_TRUE(testsupport::MakeFifo(Path()));
    // Starts as a filled save, so finding a default one afterwards proves that the load ran and
    // assigned its result.
    LevelGameSave read = Sample();
    EXPECT_TRUE(testsupport::FinishesWithoutWaiting(Path(), [&] {
        engine::RecordFile file = LevelGameSaveFile(Path(), &health);
        read = LoadLevelGameSave(file);
    }));
    EXPECT_EQ(read, LevelGameSave{});
    EXPECT_FALSE(LevelGameSaveFile(Path(), &health).Save(WriteLevelGameSave(Sample())));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[DATA] Write file LevelSave failed.\n <path>: "));
    // Replacing the path with a new file would leave a regular file here, so this shows that the
    // failed save did not touch the FIFO.
    EXPECT_TRUE(std::filesystem::is_fifo(Path()));
    // Both file objects report to the same health record, and the problem still waiting there
    // after the load and the failed save is Unreadable.
    EXPECT_EQ(health.TakeUntold(), engine::RecordHealth::Problem::Unreadable);
}

}  // namespace
}  // namespace game
