// "GameData.dat": the new player's file byte for byte, round trips, lenient reading with damaged fields
// named, files that do not parse or cannot be read, the writes at the end of a changing frame and failed
// writes.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "game/core/NoticeText.hpp"
#include "game/data/PlayerDataJson.hpp"
#include "game/data/PlayerRecordJson.hpp"
#include "tests/game/data/RecordTestSupport.hpp"
#include "tests/support/FifoGuard.hpp"

namespace game {
namespace {

using gametest::STEP;
using test::At;
using test::ReadText;
using test::WriteText;

// The record that a start without a file must give on 18 December 2026 at 09:30:15. Tests below
// compare whole records against it, so the fixture's clock and this moment have to agree; change
// one alone and the stored dates no longer match.
PlayerData NewAtStart() {
    return PlayerData::NewPlayer(At(2026, 12, 18, 9, 30, 15));
}

using PlayerDataFileTest = test::RecordTest;

TEST_F(PlayerDataFileTest, ANewPlayersFirstPauseWritesTheGoldenFile) {
    DataManager& manager = StartDataManager();
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + SaveFile().string()));
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "nothing is written before the first pause";
    EXPECT_EQ(Record(), NewAtStart());

    engine.SendApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "coming back is no save";
    engine.SendApplicationPause(true);
    const std::string golden = ReadText(Golden("GameData.new.dat"));
    // Guards the comparison below: if the golden text came back empty, a save that wrote an empty
    // file would compare equal to it.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReadText(SaveFile()), golden);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "[DATA] Write file completed.\n <path>: " + SaveFile().string()));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "<content>"))
        << "the record itself only at debug level";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "[DATA] Write file completed.\n <path>: " +
                                                          SaveFile().string() + "\n <content>: " + golden));
    EXPECT_EQ(manager.pathFlie(), SaveFile());
}

// Changes the record, saves it by quitting, wipes it in memory, loads it and saves once more.
// Equal records show that the values survive; equal bytes show that the text depends on the values
// and not on how the record came to hold them.
TEST_F(PlayerDataFileTest, AChangedRecordReadsBackEqualAndWritesTheSameBytes) {
    DataManager& manager = StartDataManager();
    PlayerData& data = Record();
    data.Level = INT_MAX;
    // Replaces the new player's inventory with edge values: the smallest int and an item number
    // outside the enum. Both have to come back unchanged, so neither writing nor reading may clamp
    // an amount or drop an item it has no name for.
    data.Eventory = {{ItemID::COIN, INT_MIN},
                     {static_cast<ItemID>(999), 3}};  // a value that names nothing too
    data.SaveADShop.clear();
    data.SpinSave.str_timeStart = "02/29/2028 23:59:59";
    data.DailyRewardSave.dayClaim = {0, 1, 6};
    // The arguments are the quest, its levelQuest, Amount, Received and the character; the lenient
    // cases below pair the same positions with named JSON fields. Here that is level 0, amount 7
    // and a reward already received.
    data.QuestMSave.LstQuestDay = {QuestSave(QuestID::KILL, 0, 7, true, CharID::ENEMY2_3)};
    data.QuestMSave.LstQuestAchie.clear();
    data.SkinID = ItemID::Skin_07;
    data.lstIDRoom = {4, -1};
    data.saveTime.dayOnline = 12;
    data.ShowCreative = data.RateApp = true;
    data.TurnWatchReward = 5;
    const PlayerData saved = data;

    engine.SendApplicationQuit();
    const std::string first = ReadText(SaveFile());
    // Without this reset the load could do nothing at all and the next check would still pass,
    // because memory would still hold the changed values.
    data = NewAtStart();
    manager.LoadData();
    EXPECT_EQ(Record(), saved);
    EXPECT_EQ(&Record(), &data) << "a load keeps the record object, so nobody's pointer dangles";
    manager.SaveData();
    EXPECT_EQ(ReadText(SaveFile()), first);
}

TEST_F(PlayerDataFileTest, TheScriptStateIsTheSavedObjectOnOneLine) {
    EXPECT_TRUE(PlayerRecordJson().is_null());
    EXPECT_FALSE(log.Contains("[SINGLETON]")) << "asking for the state never logs";
    DataManager& manager = StartDataManager();
    Record().AddItem(ItemStack(ItemID::GEM, 3));
    manager.SaveData();
    const std::string state = PlayerRecordJson().dump();
    // ordered_json keeps the keys in file order, so comparing the two dumps also compares the
    // order of the fields. Without an indent, dump() drops the file's line breaks, which makes the
    // two texts comparable.
    EXPECT_EQ(state, nlohmann::ordered_json::parse(ReadText(SaveFile())).dump());
    EXPECT_EQ(state.find('\n'), std::string::npos);
    EXPECT_EQ(state.rfind(R"({"Level":0,"Eventory":[{"itemID":10,"amount":1},)", 0), 0u);
}

// `count` copies of `element` as the inside of a JSON array.
std::string Repeated(int count, const std::string& element) {
    std::string list;
    // Puts the comma before every element but the first, so 3 copies of "1" give 1,1,1 and a count
    // of 0 gives an empty text. A comma after the last element would make the file one that does
    // not parse.
    for (int i = 0; i < count; ++i) list += (i ? "," : "") + element;
    return list;
}

struct LenientCase {
    const char* name;
    std::string file;
    std::function<void(PlayerData&)> expect;  // turns the new player's record into the expected one
    std::vector<std::string> named;           // the damaged fields the warning names; none: nothing damaged
};

class LenientReadTest : public test::RecordTest, public ::testing::WithParamInterface<LenientCase> {};

TEST_P(LenientReadTest, ReadsWhatItCanNamesWhatItCannotAndKeepsTheOriginal) {
    const LenientCase& c = GetParam();
    WriteText(SaveFile(), c.file);
    StartDataManager();
    SCOPED_TRACE(c.name);
    PlayerData expected = NewAtStart();
    c.expect(expected);
    EXPECT_EQ(Record(), expected);
    EXPECT_EQ(ReadText(SaveFile()), c.file) << "the file stays until the next save";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[DATA]"));
    // A field that is absent or unknown is no damage, and then neither a kept copy nor a warning
    // may appear. With damage the original is copied aside, while the file itself stays in place.
    if (c.named.empty()) {
        EXPECT_FALSE(std::filesystem::exists(KeptFile()));
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "[DATA]"));
        return;
    }
    EXPECT_EQ(ReadText(KeptFile()), c.file) << "the original is kept before a save writes over it";
    ASSERT_EQ(log.Count(engine::LogLevel::Warning, "holds fields that keep their defaults"), 1u);
    for (const std::string& field : c.named) {
        // The quotes around the name are part of the search, so a warning about Eventory[0] does
        // not pass for one about Eventory.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "field \"" + field + "\" holds")) << field;
    }
    EXPECT_TRUE(log.Contains("kept as " + KeptFile().string()));
}

const LenientCase LENIENT_CASES[] = {
    {"EmptyObject", "{}", [](PlayerData&) {}, {}},
    {"OnlyTheLevel", R"({"Level": 7})", [](PlayerData& d) { d.Level = 7; }, {}},
    {"NoRoomList",
     R"({"Level": 2, "SkinID": 12, "RateApp": true})",
     [](PlayerData& d) {
         d.Level = 2;
         d.SkinID = ItemID::Skin_02;
         d.RateApp = true;
     },
     {}},
    {"NestedFieldsMissing",
     R"({"QuestMSave": {"strTimeDay": "12/17/2026 00:00:00", "LstQuestDay": []}, "saveTime": {"dayOnline": 3}})",
     [](PlayerData& d) {
         // Nested objects merge field by field, so saveTime keeps its default dates beside
         // dayOnline 3. An empty list is a value of its own: it clears LstQuestDay, while the week
         // and month lists, absent here, keep their entries.
         d.QuestMSave.strTimeDay = "12/17/2026 00:00:00";
         d.QuestMSave.LstQuestDay.clear();
         d.saveTime.dayOnline = 3;
     },
     {}},
    {"QuestWithoutSomeFields",
     R"({"QuestMSave": {"LstQuestAchie": [{"QuestID": 203, "Amount": 4}]}})",
     [](PlayerData& d) {
         // A list in the file replaces the whole default list instead of merging with it. The
         // single element gives only quest 203 and amount 4; its level, received flag and
         // character fall back to 0, false and NONE.
         d.QuestMSave.LstQuestAchie = {QuestSave(QuestID::OWN_SKIN, 0, 4, false, CharID::NONE)};
     },
     {}},
    {"UnknownFieldsEverywhere",
     R"({"Version": 3, "Level": 4, "Eventory": [{"itemID": 2, "amount": 9, "bonus": true}],
         "SpinSave": {"str_timeStart": "12/18/2026 09:00:00", "spins": [1, 2]}, "Extra": {"Level": 99}})",
     [](PlayerData& d) {
         d.Level = 4;
         d.Eventory = {{ItemID::GEM, 9}};
         d.SpinSave.str_timeStart = "12/18/2026 09:00:00";
     },
     {}},
    {"IntLimitsAreRead",
     R"({"Level": 2147483647, "TurnWatchReward": -2147483648, "Eventory": [{"amount": -1}]})",
     [](PlayerData& d) {
         // Both ends of the int range are read exactly. A stack without an itemID gets NONE, and
         // its amount of -1 is taken as it stands, since a negative number is still a well-formed
         // int and no damage.
         d.Level = INT_MAX;
         d.TurnWatchReward = INT_MIN;
         d.Eventory = {{ItemID::NONE, -1}};
     },
     {}},
    {"MistypedValues",
     R"({"Level": "5", "Eventory": {"itemID": 1}, "SaveADShop": null, "SpinSave": "soon", "SkinID": 11.0,
         "lstIDRoom": 3, "saveTime": [], "ShowCreative": 1, "RateApp": "true", "TurnWatchReward": 4294967296,
         "DailyRewardSave": {"dayClaim": "0,1"}})",
     [](PlayerData&) {},
     // The warning lists the first eight and counts the others (ShowCreative, RateApp, TurnWatchReward).
     {"Level", "Eventory", "SaveADShop", "SpinSave", "DailyRewardSave.dayClaim", "SkinID", "lstIDRoom",
      "saveTime"}},
    {"MistypedElementsBecomeDefaults",
     R"({"Eventory": [5, {"itemID": 1, "amount": 2.5}, {"itemID": 3, "amount": 1}], "lstIDRoom": [1, "2", null, 4],
         "QuestMSave": {"LstQuestWeek": [null, {"QuestID": 4, "Received": "yes", "levelQuest": 1}]}})",
     [](PlayerData& d) {
         // Damaged elements keep their place in the list. Element 0 is the number 5, not an
         // object, and becomes a default stack; element 1 keeps its item 1, COIN, but 2.5 is no
         // integer, so its amount falls to 0; element 2 is read in full.
         d.Eventory = {{}, {ItemID::COIN, 0}, {ItemID::CRYSTAL, 1}};
         d.lstIDRoom = {1, 0, 0, 4};
         // The null becomes a default quest. In the second element only Received has the wrong
         // type, so quest 4 and levelQuest 1 survive and the flag falls back to false.
         d.QuestMSave.LstQuestWeek = {QuestSave(), QuestSave(QuestID::KILL, 1, 0, false, CharID::NONE)};
     },
     {"Eventory[0]", "Eventory[1].amount", "lstIDRoom[1]", "lstIDRoom[2]", "QuestMSave.LstQuestWeek[0]",
      "QuestMSave.LstQuestWeek[1].Received"}},
    {"JustPastTheLimitsKeepDefaults",
     R"({"Level": 2147483648, "TurnWatchReward": -2147483649})",
     [](PlayerData&) {},
     {"Level", "TurnWatchReward"}},
    {"ListsBeyondTheirLimits",
     R"({"Level": 3, "lstIDRoom": [)" + Repeated(10001, "1") + R"(], "Eventory": [)" +
         Repeated(1001, R"({"itemID": 1, "amount": 1})") + R"(], "DailyRewardSave": {"dayClaim": [)" +
         Repeated(1001, "0") + "]}}",
     [](PlayerData& d) { d.Level = 3; },
     {"lstIDRoom", "Eventory", "DailyRewardSave.dayClaim"}},
    {"ListsAtTheirLimits",
     R"({"lstIDRoom": [)" + Repeated(10000, "1") + R"(], "DailyRewardSave": {"dayClaim": [)" +
         Repeated(1000, "0") + "]}}",
     [](PlayerData& d) {
         // Rooms may number 10000 and claimed days 1000. The case before this one goes one over,
         // with 10001 and 1001, and there the list is given up as a whole and its default kept,
         // not cut down to the limit.
         d.lstIDRoom.assign(10000, 1);
         d.DailyRewardSave.dayClaim.assign(1000, 0);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Files, LenientReadTest, ::testing::ValuesIn(LENIENT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A load takes over only the fields that the record knows, so the next save drops the rest of the
// file. Known fields that the file left out are written with their defaults: the output has an
// Eventory that the input lacked.
TEST_F(PlayerDataFileTest, UnknownFieldsAreNotWrittenBack) {
    WriteText(SaveFile(), R"({"Level": 3, "Legacy": [1, 2, 3]})");
    DataManager& manager = StartDataManager();
    manager.SaveData();
    const std::string text = ReadText(SaveFile());
    EXPECT_EQ(text.find("Legacy"), std::string::npos);
    EXPECT_EQ(text.rfind("{\n    \"Level\": 3,\n    \"Eventory\": [", 0), 0u);
}

struct CorruptCase {
    const char* name;
    std::string text;
};

class CorruptFileTest : public test::RecordTest, public ::testing::WithParamInterface<CorruptCase> {};

// A file that does not parse is moved aside rather than copied, in contrast to the lenient cases,
// so the save path stays free until the next pause. The record is a new player's, and the damage
// goes to the log without a notice.
TEST_P(CorruptFileTest, IsKeptAsideAndANewPlayerStarts) {
    WriteText(SaveFile(), GetParam().text);
    test::EventLog events;
    StartDataManager();
    const std::filesystem::path corrupt = KeptFile();
    EXPECT_EQ(ReadText(corrupt), GetParam().text) << "the unreadable file is kept as it was";
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "[DATA] Read file no found.\n <path>: " + SaveFile().string() + "\n <error>: "),
              1u);
    EXPECT_TRUE(log.Contains("kept as " + corrupt.string()));
    EXPECT_TRUE(events.notices.empty()) << "a fresh start is no failure of this run";
    EXPECT_EQ(Record(), NewAtStart());
    ASSERT_EQ(events.quests.size(), 1u) << "a new player's login";
    EXPECT_EQ(events.quests[0].QuestID, QuestID::LOGIN);

    engine.SendApplicationPause(true);
    EXPECT_EQ(ReadText(SaveFile()), ReadText(Golden("GameData.new.dat")));
    EXPECT_EQ(ReadText(corrupt), GetParam().text);
}

// AnArray, Null and AText parse well but are no objects. Binary states its length, 3, because its
// first byte is a zero that would end an ordinary C string at once. LargerThanARecordMayBe is
// well-formed JSON padded with 4 << 20 = 4194304 spaces, so its size alone is the reason to refuse
// it. NestedWithoutEnd opens 1 << 20 = 1048576 arrays, which could exhaust the stack of a reader
// that recurses for each level.
INSTANTIATE_TEST_SUITE_P(
    Files, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Empty", ""}, CorruptCase{"CutShort", "{\n    \"Level\": 3,\n"},
        CorruptCase{"TrailingComma", R"({"Level": 1,})"}, CorruptCase{"AnArray", "[1, 2]"},
        CorruptCase{"Null", "null"}, CorruptCase{"AText", R"("GameData")"},
        CorruptCase{"BadUtf8", "{\"SkinID\": \"\xff\xfe\"}"},
        CorruptCase{"Binary", std::string("\0\x01\x02", 3)},
        // Numbers no double holds: nlohmann's out_of_range, not a parse error.
        CorruptCase{"HugeNumber", R"({"Level": 1e400})"},
        CorruptCase{"HugeNumberDeepInside", R"({"QuestMSave": {"LstQuestDay": [{"Amount": -1e999}]}})"},
        CorruptCase{"LargerThanARecordMayBe", "{\"Level\": 3" + std::string(4 << 20, ' ') + "}"},
        CorruptCase{"NestedWithoutEnd", std::string(1 << 20, '[')}),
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
    // Looks at everything beside the blocking folder, so a temporary would show up whatever its
    // name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        if (entry.path() != SaveFile()) leftovers.push_back(entry.path().filename().string());
    EXPECT_TRUE(leftovers.empty()) << "no temporary file is left behind: " << leftovers.size();

    std::filesystem::remove(SaveFile());
    engine.SendApplicationPause(true);
    manager.LoadData();
    EXPECT_EQ(Record().Level, 9);
}

TEST_F(PlayerDataFileTest, WithoutARecordSavingWritesNothing) {
    auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    manager.SaveData();  // before its start: no record yet
    EXPECT_EQ(manager.LoadedPlayerData(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(PlayerDataFileTest, StartLoadsTheRecordBeforeTheCataloguesAndLogsThePath) {
    WriteText(SaveFile(), R"({"Level": 5, "saveTime": {"lastTimeOnline": "12/18/2026 00:00:00"}})");
    DataManager& manager = StartDataManager();
    EXPECT_EQ(Record().Level, 5);
    EXPECT_EQ(manager.LstQuestData().size(), 12u) << "the quest catalogue is loaded once at start";
    EXPECT_TRUE(log.Contains(SaveFile().string()));
}

TEST_F(PlayerDataFileTest, AStartRemovesWhatSavesKilledBeforeTheirRenameLeft) {
    // A kill loop left these: a save killed after it made its temporary, and one killed halfway through
    // writing.
    WriteText(SaveFile(), R"({"Level": 9})");
    const auto empty = folder.path / "GameData.dat.tmp-0aZ9xQ";
    const auto half = folder.path / "GameData.dat.tmp-Kq71mB";
    WriteText(empty, "");
    WriteText(half, R"({"Level": 10, "Even)");
    StartDataManager();
    // Level 9 comes from the real file; the 10 in the half-written temporary is not picked up,
    // although it is the higher one.
    EXPECT_EQ(Record().Level, 9);
    EXPECT_FALSE(std::filesystem::exists(empty));
    EXPECT_FALSE(std::filesystem::exists(half));
    EXPECT_FALSE(std::filesystem::exists(KeptFile())) << "a temporary is no damaged record";
}

TEST_F(PlayerDataFileTest, AFileThatCannotBeReadIsLeftAloneToldAndNeverWrittenOver) {
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        // A FIFO would block an ordinary open for ever; a folder cannot be read as a file.
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_TRUE(testsupport::MakeFifo(p)); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScratchFolder scratch;
        c.make(scratch.path / "GameData.dat");
        const auto kind = std::filesystem::status(scratch.path / "GameData.dat").type();
        engine::Engine run(MakeConfig(scratch.path));
        test::EventLog events;
        auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        // The load happens in this first tick, which is why the tick is what runs inside the
        // guard: an ordinary open of a FIFO for reading waits for a writer, and none exists here.
        EXPECT_TRUE(
            testsupport::FinishesWithoutWaiting(scratch.path / "GameData.dat", [&] { run.Tick(STEP); }));
        ASSERT_NE(manager.LoadedPlayerData(), nullptr);
        EXPECT_EQ(manager.LoadedPlayerData()->Level, 0) << "play goes on with a new player";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not written over in this run"));

        // Passing level 0 raises Level from 0 to 1, a change that is due for saving. The tick and
        // the pause then both give occasion to save, and neither may write, so that the path keeps
        // its FIFO or folder.
        manager.LoadedPlayerData()->PassLevel(0);
        run.Tick(STEP);
        run.SendApplicationPause(true);
        EXPECT_EQ(std::filesystem::status(scratch.path / "GameData.dat").type(), kind) << "left as it was";
        EXPECT_EQ(events.notices, std::vector<std::string>{std::string(NoticeText::SAVE_UNREADABLE)})
            << "told once, and the refused saves are not told again";
        EXPECT_TRUE(run.GetPlatform().Records().SaveFailed()) << "a script run ends with a failure";
        // The log belongs to the fixture and outlives the case, so the first case's error line
        // would otherwise satisfy the check in the second.
        log.Clear();
    }
}

TEST_F(PlayerDataFileTest, AFileThatCannotBeUsedNeverReplacesTheRecordHeld) {
    DataManager& manager = StartDataManager();
    Record().Level = 9;
    Record().AddItem(ItemStack(ItemID::GEM, 4));
    const PlayerData held = Record();
    const std::string texts[] = {"{\"Level\": ", R"({"Level": 1e400})", "[]"};
    int serial = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        WriteText(SaveFile(), text);
        manager.LoadData();
        EXPECT_EQ(Record(), held);
        EXPECT_EQ(ReadText(KeptFile(++serial)), text) << "each damaged file is kept, none replaces another";
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[DATA] The record held in memory is kept."), 3u);
    // Works because the last damaged file has been moved away: a folder cannot be created where a
    // regular file lies.
    std::filesystem::create_directory(SaveFile());
    manager.LoadData();
    EXPECT_EQ(Record(), held) << "nor does one that cannot be read";
}

struct ChangeCase {
    const char* name;
    std::function<void(PlayerData&)> change;
    bool written;
};

class RecordChangeTest : public test::RecordTest, public ::testing::WithParamInterface<ChangeCase> {};

// A change is only noted when it is made; the write comes at the end of the tick and holds the
// final state of that frame. Several changes thus cost one write, and frames without a change cost
// none.
TEST_P(RecordChangeTest, WhatThePlayerWouldMissIsWrittenAtTheEndOfItsFrame) {
    StartDataManager();
    log.Clear();
    GetParam().change(Record());
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "not in the middle of the frame";
    Tick();
    if (!GetParam().written) {
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        return;
    }
    EXPECT_EQ(Writes(), 1u) << "once, however many changes the frame made";
    std::optional<PlayerData> onDisk = ReadPlayerData(ReadText(SaveFile()), PlayerData{});
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(*onDisk, Record());
    Tick(5);
    EXPECT_EQ(Writes(), 1u) << "nothing changed since";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RecordChangeTest,
    ::testing::Values(
        ChangeCase{"ALevelPassed", [](PlayerData& d) { d.PassLevel(0); }, true},
        ChangeCase{"ItemsGained", [](PlayerData& d) { d.AddItem(ItemStack(ItemID::GEM, 3)); }, true},
        ChangeCase{"ItemsSpent", [](PlayerData& d) { d.RemoveItem(ItemStack(ItemID::COIN, 4)); }, true},
        ChangeCase{"ASkinBoughtAndEquipped",
                   [](PlayerData& d) {
                       d.RemoveItem(ItemStack(ItemID::COIN, 10));
                       d.AddItem(ItemStack(ItemID::Skin_02, 1));
                       d.SetSkinID(ItemID::Skin_02);
                   },
                   true},
        ChangeCase{"AReplayedLevel",
                   [](PlayerData& d) {
                       // Setting the field directly does not count as a change, and passing level
                       // 1 from level 3 moves nothing, so no write follows although memory now
                       // differs from what was loaded. Code that assigns Level directly cannot
                       // rely on the write at the end of the frame.
                       d.Level = 3;
                       d.PassLevel(1);
                   },
                   false},
        ChangeCase{"APaymentRefused", [](PlayerData& d) { d.RemoveItem(ItemStack(ItemID::COIN, 11)); },
                   false},
        ChangeCase{"TheSelectedSkinAgain", [](PlayerData& d) { d.SetSkinID(d.SkinID); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataFileTest, ASaveThatFailsIsToldOnceAndTriedAgainAtTheNextChange) {
    DataManager& manager = StartDataManager();
    test::EventLog events;
    std::filesystem::create_directory(SaveFile());  // nothing can be renamed over a folder
    // Three failing frames: each makes a change and so one attempt, which gives three error lines
    // but a single notice.
    for (int i = 0; i < 3; ++i) {
        Record().AddItem(ItemStack(ItemID::COIN, 1));
        Tick();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[DATA] Write file failed."), 3u);
    EXPECT_EQ(events.notices, std::vector<std::string>{std::string(NoticeText::SAVE_FAILED)});
    EXPECT_TRUE(engine.GetPlatform().Records().SaveFailed());
    EXPECT_FALSE(manager.HasUnsavedChange()) << "a failed frame does not retry every frame";

    std::filesystem::remove(SaveFile());
    Record().AddItem(ItemStack(ItemID::COIN, 1));
    Tick();
    std::optional<PlayerData> onDisk = ReadPlayerData(ReadText(SaveFile()), PlayerData{});
    ASSERT_TRUE(onDisk);
    // Ten coins at the start, three from the failed frames and one now make 14, so nothing earned
    // while the writes failed is lost.
    EXPECT_EQ(onDisk->GetItemSaveByItemId(ItemID::COIN).amount, 14);
}

TEST_F(PlayerDataFileTest, RecordNoticesWaitForASceneWithANoticeLineAndComeOneAtATime) {
    engine.Scenes().RegisterScene("Logo", 0, nullptr);
    engine.Scenes().RegisterScene("Home", 1, nullptr);
    ASSERT_TRUE(engine.Scenes().LoadScene("Logo"));
    std::filesystem::create_directory(SaveFile());  // cannot be read
    test::EventLog events;
    DataManager& manager = StartDataManager();
    // The change of scene below would otherwise destroy the manager along with the Logo scene.
    engine.Scenes().DontDestroyOnLoad(manager.gameObject());
    // Adds a second failure by hand, so two notices wait: the unreadable record first, then the
    // failed save.
    engine.GetPlatform().Records().NoteSaveFailed(folder.path / "GameLevelSave.dat");
    Tick(60);
    EXPECT_TRUE(events.notices.empty()) << "the loading scene has no notice line";

    engine.Scenes().LoadSceneAsync("Home");
    Tick(2);  // loaded at the end of the frame after the request
    EXPECT_TRUE(events.notices.empty()) << "not before the scene's objects have started";
    Tick();
    EXPECT_EQ(events.notices, std::vector<std::string>{std::string(NoticeText::SAVE_UNREADABLE)});
    // The next notice is due about two seconds after the first: after 1.9 seconds it has not come,
    // after 2.1 it has.
    testsupport::TickSeconds(engine, 1.9f);
    EXPECT_EQ(events.notices.size(), 1u) << "the second does not replace the first at once";
    testsupport::TickSeconds(engine, 0.2f);
    EXPECT_EQ(events.notices, (std::vector<std::string>{std::string(NoticeText::SAVE_UNREADABLE),
                                                        std::string(NoticeText::SAVE_FAILED)}));
    Tick(300);
    EXPECT_EQ(events.notices.size(), 2u) << "each is told once";
}

}  // namespace
}  // namespace game
