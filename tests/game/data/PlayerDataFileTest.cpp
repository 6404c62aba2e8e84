// "GameData.dat": the new player's file byte for byte, round trips, lenient reading, unreadable files and
// failed writes.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.hpp"
#include "game/data/PlayerDataJson.hpp"
#include "tests/game/data/RecordTestSupport.hpp"

namespace game {
namespace {

using test::At;
using test::ReadText;
using test::WriteText;

// The expected record for the fixture's start time. New records carry dates, so one made for
// another moment would not compare equal.
PlayerData NewAtStart() {
    return PlayerData::NewPlayer(At(2026, 12, 18, 9, 30, 15));
}

using PlayerDataFileTest = test::RecordTest;

TEST_F(PlayerDataFileTest, ANewPlayersFirstPauseWritesTheGoldenFile) {
    DataManager& manager = StartDataManager();
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SaveFile().string()));
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "nothing is written before the first pause";
    EXPECT_EQ(Record(), NewAtStart());

    // False means the application is resuming. Only the pause itself saves, which the next call
    // shows.
    engine.SendApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "coming back is no save";
    engine.SendApplicationPause(true);
    const std::string golden = ReadText(Golden("GameData.new.dat"));
    // An empty golden text would make the comparison below prove nothing.
    ASSERT_FALSE(golden.empty());
    // Compared byte for byte, so a change to the field order, the indentation or a new player's
    // default value shows up here.
    EXPECT_EQ(ReadText(SaveFile()), golden);
    EXPECT_TRUE(log.Contains("[DATA] Write file completed.\n <path>: " + SaveFile().string() +
                             "\n <content>: " + golden));
    EXPECT_EQ(manager.pathFlie(), SaveFile());
}

TEST_F(PlayerDataFileTest, AChangedRecordReadsBackEqualAndWritesTheSameBytes) {
    DataManager& manager = StartDataManager();
    PlayerData& data = Record();
    data.Level = INT_MAX;
    // The inventory takes a negative amount and an item number without a name, so neither may be
    // dropped or corrected on the way through the file.
    data.Eventory = {{ItemID::COIN, INT_MIN},
                     {static_cast<ItemID>(999), 3}};  // a value that names nothing too
    data.SaveADShop.clear();
    data.SpinSave.str_timeStart = "02/29/2028 23:59:59";
    data.DailyRewardSave.dayClaim = {0, 1, 6};
    data.QuestMSave.LstQuestDay = {QuestSave(QuestID::KILL, 0, 7, true, CharID::ENEMY2_3)};
    data.QuestMSave.LstQuestAchie.clear();
    data.SkinID = ItemID::Skin_07;
    data.lstIDRoom = {4, -1};
    data.saveTime.dayOnline = 12;
    data.ShowCreative = data.RateApp = true;
    data.TurnWatchReward = 5;
    // A real copy is needed, since data refers to the live record and is overwritten below.
    const PlayerData saved = data;

    // Quitting saves just as a pause does.
    engine.SendApplicationQuit();
    const std::string first = ReadText(SaveFile());
    // Puts the record back to a new player's, so a load that did nothing could not pass the
    // comparison.
    data = NewAtStart();
    manager.LoadData();
    EXPECT_EQ(Record(), saved);
    EXPECT_EQ(&Record(), &data) << "a load keeps the record object, so nobody's pointer dangles";
    manager.SaveData();
    // Writing what was just read gives the same bytes, so repeated saves do not drift.
    EXPECT_EQ(ReadText(SaveFile()), first);
}

TEST_F(PlayerDataFileTest, TheScriptStateIsTheSavedObjectOnOneLine) {
    // No data manager exists yet, so there is no record to describe.
    EXPECT_EQ(PlayerRecordJson(), "null");
    EXPECT_FALSE(log.Contains("[SINGLETON]")) << "asking for the state never logs";
    DataManager& manager = StartDataManager();
    // Changes the inventory, so the state cannot match merely because it shows a new player's
    // record.
    Record().AddItem(ItemStack(ItemID::GEM, 3));
    manager.SaveData();
    const std::string state = PlayerRecordJson();
    // The ordered JSON type keeps the file's key order, where the plain one would sort the keys by
    // name. Calling dump() without an indent puts the object on one line.
    EXPECT_EQ(state, nlohmann::ordered_json::parse(ReadText(SaveFile())).dump());
    EXPECT_EQ(state.find('\n'), std::string::npos);
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(state.rfind(R"({"Level":0,"Eventory":[{"itemID":10,"amount":1},)", 0), 0u);
}

// A row pairs a file that parses as an object with the changes it makes to a new player's record.
// Whatever the row does not mention must keep the new player's value.
struct LenientCase {
    const char* name;
    const char* file;
    std::function<void(PlayerData&)> expect;  // turns the new player's record into the expected one
};

class LenientReadTest : public test::RecordTest, public ::testing::WithParamInterface<LenientCase> {};

TEST_P(LenientReadTest, ReadsWhatItCanAndKeepsTheNewPlayersValuesElsewhere) {
    // Written before the start, because starting the data manager performs the load.
    WriteText(SaveFile(), GetParam().file);
    StartDataManager();
    PlayerData expected = NewAtStart();
    GetParam().expect(expected);
    EXPECT_EQ(Record(), expected);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    // A file with missing or mistyped fields is still readable, so it stays in place and is not
    // set aside as corrupt.
    EXPECT_FALSE(std::filesystem::exists(SaveFile().string() + ".corrupt"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[DATA]"));
}

// A value of the wrong type counts as missing: "5" is no level, 11.0 no SkinID and "true" no bool.
// Numbers must fit an int too, so 2147483648, one past INT_MAX, leaves Level at the new player's
// value.
const LenientCase LENIENT_CASES[] = {
    {"EmptyObject", "{}", [](PlayerData&) {}},
    {"OnlyTheLevel", R"({"Level": 7})", [](PlayerData& d) { d.Level = 7; }},
    {"NoRoomList", R"({"Level": 2, "SkinID": 12, "RateApp": true})",
     [](PlayerData& d) {
         d.Level = 2;
         d.SkinID = ItemID::Skin_02;
         d.RateApp = true;
     }},
    {"NestedFieldsMissing",
     R"({"QuestMSave": {"strTimeDay": "12/17/2026 00:00:00", "LstQuestDay": []}, "saveTime": {"dayOnline": 3}})",
     [](PlayerData& d) {
         d.QuestMSave.strTimeDay = "12/17/2026 00:00:00";
         // A list that is present replaces the new player's list even when it is empty. Only a
         // missing or mistyped list keeps the old entries.
         d.QuestMSave.LstQuestDay.clear();
         // The count stays at 3 because the missing lastTimeOnline takes the new player's date,
         // which is today, so the start counts no further day.
         d.saveTime.dayOnline = 3;
     }},
    {"QuestWithoutSomeFields", R"({"QuestMSave": {"LstQuestAchie": [{"QuestID": 203, "Amount": 4}]}})",
     [](PlayerData& d) {
         // Fields missing inside a list element take the plain defaults 0, false and NONE, not the
         // values of the new player's quest at that position.
         d.QuestMSave.LstQuestAchie = {QuestSave(QuestID::OWN_SKIN, 0, 4, false, CharID::NONE)};
     }},
    {"UnknownFieldsEverywhere",
     R"({"Version": 3, "Level": 4, "Eventory": [{"itemID": 2, "amount": 9, "bonus": true}],
         "SpinSave": {"str_timeStart": "12/18/2026 09:00:00", "spins": [1, 2]}, "Extra": {"Level": 99}})",
     [](PlayerData& d) {
         d.Level = 4;
         // The file's list replaces the whole inventory, so the new player's own stacks are gone.
         d.Eventory = {{ItemID::GEM, 9}};
         d.SpinSave.str_timeStart = "12/18/2026 09:00:00";
     }},
    {"MistypedValues",
     R"({"Level": "5", "Eventory": {"itemID": 1}, "SaveADShop": null, "SpinSave": "soon", "SkinID": 11.0,
         "lstIDRoom": 3, "saveTime": [], "ShowCreative": 1, "RateApp": "true", "TurnWatchReward": 4294967296,
         "DailyRewardSave": {"dayClaim": "0,1"}})",
     [](PlayerData&) {}},
    {"MistypedElementsBecomeDefaults",
     R"({"Eventory": [5, {"itemID": 1, "amount": 2.5}, {"itemID": 3, "amount": 1}], "lstIDRoom": [1, "2", null, 4],
         "QuestMSave": {"LstQuestWeek": [null, {"QuestID": 4, "Received": "yes", "levelQuest": 1}]}})",
     [](PlayerData& d) {
         // A bad element keeps its place in the list: 5 becomes a default stack, and the amount
         // 2.5 is no integer and becomes 0 while its itemID is still read.
         d.Eventory = {{}, {ItemID::COIN, 0}, {ItemID::CRYSTAL, 1}};
         d.lstIDRoom = {1, 0, 0, 4};
         // The null becomes a default quest. In the second, "yes" is no bool and gives false,
         // while QuestID 4 and levelQuest 1 are kept.
         d.QuestMSave.LstQuestWeek = {QuestSave(), QuestSave(QuestID::KILL, 1, 0, false, CharID::NONE)};
     }},
    {"IntLimitsAreRead",
     R"({"Level": 2147483647, "TurnWatchReward": -2147483648, "Eventory": [{"amount": -1}]})",
     [](PlayerData& d) {
         d.Level = INT_MAX;
         d.TurnWatchReward = INT_MIN;
         d.Eventory = {{ItemID::NONE, -1}};
     }},
    {"JustPastTheLimitsKeepDefaults", R"({"Level": 2147483648, "TurnWatchReward": -2147483649})",
     [](PlayerData&) {}},
};

INSTANTIATE_TEST_SUITE_P(Files, LenientReadTest, ::testing::ValuesIn(LENIENT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataFileTest, UnknownFieldsAreNotWrittenBack) {
    WriteText(SaveFile(), R"({"Level": 3, "Legacy": [1, 2, 3]})");
    DataManager& manager = StartDataManager();
    manager.SaveData();
    const std::string text = ReadText(SaveFile());
    EXPECT_EQ(text.find("Legacy"), std::string::npos);
    // The text must start like this, which fixes the indent of four spaces and puts Level ahead of
    // Eventory.
    EXPECT_EQ(text.rfind("{\n    \"Level\": 3,\n    \"Eventory\": [", 0), 0u);
}

struct CorruptCase {
    const char* name;
    // A std::string and not a C string, because the Binary row starts with a zero byte, at which a
    // C string would end.
    std::string text;
};

class CorruptFileTest : public test::RecordTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsKeptAsideAndANewPlayerStarts) {
    WriteText(SaveFile(), GetParam().text);
    // Created before the start, so that it catches the login published during the load.
    test::EventLog events;
    StartDataManager();
    const std::string corrupt = SaveFile().string() + ".corrupt";
    EXPECT_EQ(ReadText(corrupt), GetParam().text) << "the unreadable file is kept as it was";
    // The file is moved aside, not copied, so the save path is free for the new player's file.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    // Only the beginning is compared, since the error's own text follows it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[DATA] Read file no found.\n <path>: " + SaveFile().string() + "\n <error>: "));
    EXPECT_EQ(Record(), NewAtStart());
    ASSERT_EQ(events.quests.size(), 1u) << "a new player's login";
    EXPECT_EQ(events.quests[0].QuestID, QuestID::LOGIN);

    engine.SendApplicationPause(true);
    EXPECT_EQ(ReadText(SaveFile()), ReadText(Golden("GameData.new.dat")));
    // The new save must not touch the file that was set aside.
    EXPECT_EQ(ReadText(corrupt), GetParam().text);
}

// Two kinds of unreadable file: text that is not valid JSON, such as the cut object or the bytes
// \xff\xfe, which never occur in UTF-8, and valid JSON whose root is no object, such as [1, 2] or
// null. The Binary row gives its length of 3 because its first byte is zero.
INSTANTIATE_TEST_SUITE_P(Files, CorruptFileTest,
                         ::testing::Values(CorruptCase{"Empty", ""},
                                           CorruptCase{"CutShort", "{\n    \"Level\": 3,\n"},
                                           CorruptCase{"TrailingComma", R"({"Level": 1,})"},
                                           CorruptCase{"AnArray", "[1, 2]"}, CorruptCase{"Null", "null"},
                                           CorruptCase{"AText", R"("GameData")"},
                                           CorruptCase{"BadUtf8", "{\"SkinID\": \"\xff\xfe\"}"},
                                           CorruptCase{"Binary", std::string("\0\x01\x02", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataFileTest, AFailedWriteIsLoggedAndTheNextPauseTriesAgain) {
    DataManager& manager = StartDataManager();
    Record().Level = 9;
    std::filesystem::create_directory(SaveFile());  // nothing can be renamed over a folder
    engine.SendApplicationPause(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[DATA] Write file failed.\n <path>: " + SaveFile().string() + "\n <error>: "));
    EXPECT_FALSE(log.Contains("[DATA] Write file completed."));
    EXPECT_EQ(Record().Level, 9) << "the record stays in memory";
    std::vector<std::string> leftovers;
    // The folder standing in for the save file is expected here. Anything else would be a
    // temporary file the failed write forgot.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.path() != SaveFile()) leftovers.push_back(entry.path().filename().string());
    EXPECT_TRUE(leftovers.empty()) << "no temporary file is left behind: " << leftovers.size();

    // Clears the way for the next pause. The folder is empty, so a plain remove is enough.
    std::filesystem::remove(SaveFile());
    engine.SendApplicationPause(true);
    // Reading the file again shows that the second pause really put the level on disk.
    manager.LoadData();
    EXPECT_EQ(Record().Level, 9);
}

TEST_F(PlayerDataFileTest, WithoutARecordSavingWritesNothing) {
    auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    manager.SaveData();  // before its start: no record yet
    // The pointer is still null, so saving did not quietly create or load a record to write.
    EXPECT_EQ(manager.LoadedPlayerData(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(PlayerDataFileTest, StartLoadsTheRecordBeforeTheCataloguesAndLogsThePath) {
    // The last day online is the fixture's own date, so this start has no new day to count.
    WriteText(SaveFile(), R"({"Level": 5, "saveTime": {"lastTimeOnline": "12/18/2026 00:00:00"}})");
    DataManager& manager = StartDataManager();
    EXPECT_EQ(Record().Level, 5);
    EXPECT_EQ(manager.LstQuestData().size(), 12u) << "the quest catalogue is loaded once at start";
    EXPECT_TRUE(log.Contains(SaveFile().string()));
}

}  // namespace
}  // namespace game
