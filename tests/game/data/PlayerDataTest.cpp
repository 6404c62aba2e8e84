// The record's operations: inventory, levels, skins and days online, with the events they publish, at the
// int limits too.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "tests/game/data/RecordTestSupport.hpp"

namespace game {
namespace {

using test::At;

class PlayerDataTest : public test::RecordTest {
protected:
    // The events member is built before this body runs, so it already listens when the manager
    // starts and catches the new player's login. Clearing it lets the tests count only what they
    // cause themselves.
    PlayerDataTest() {
        StartDataManager();
        events.Clear();  // the new player's login
    }
    engine::KeyValueSettings& Settings() { return engine.GetPlatform().Settings(); }
    test::EventLog events;
};

struct AddCase {
    const char* name;
    ItemID item;
    std::optional<int> stock;  // none: the item is not in the inventory
    int amount;
    bool result;
    int after;
};

class AddItemTest : public PlayerDataTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddItemTest, ChangesTheStockAndPublishesTheChange) {
    const AddCase& c = GetParam();
    PlayerData& data = Record();
    // One unrelated stack in front puts the tested item at index 1 in each case, whether it was
    // there before or AddItem had to append it.
    data.Eventory = {{ItemID::Skin_00, 1}};
    if (c.stock) data.Eventory.emplace_back(c.item, *c.stock);

    EXPECT_EQ(data.AddItem(ItemStack(c.item, c.amount)), c.result);
    ASSERT_EQ(data.Eventory.size(), 2u) << "a missing item gets its stack";
    EXPECT_EQ(data.Eventory[1], ItemStack(c.item, c.after));
    if (c.result) {
        ASSERT_EQ(events.items.size(), 1u);
        EXPECT_EQ(events.items[0].itemID, c.item);
        EXPECT_EQ(events.items[0].curAmount, c.after);
        EXPECT_EQ(events.items[0].changeAmount, c.amount);
    } else {
        EXPECT_TRUE(events.items.empty());
    }
    EXPECT_TRUE(events.quests.empty()) << "adding is never spending";
}

// INT_MAX - 1 plus 5 would overflow an int, so the stock stops at INT_MAX; the call still
// succeeds, and its event reports the 5 asked for, not the 1 gained. Adding 0 counts as success as
// well and publishes its event.
const AddCase ADD_CASES[] = {
    {"ToAStack", ItemID::COIN, 10, 40, true, 50},
    {"ANewItem", ItemID::Skin_03, std::nullopt, 1, true, 1},
    {"Nothing", ItemID::GEM, 4, 0, true, 4},
    {"SaturatesAtIntMax", ItemID::COIN, INT_MAX - 1, 5, true, INT_MAX},
    {"IntMaxOntoIntMax", ItemID::COIN, INT_MAX, INT_MAX, true, INT_MAX},
};

INSTANTIATE_TEST_SUITE_P(Stacks, AddItemTest, ::testing::ValuesIn(ADD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A negative amount would turn each operation into its opposite: removing -5 from 10 coins by
// plain subtraction leaves 15. INT_MIN is tried too because its negation does not fit an int, so
// the refusal has to come before any change of sign.
TEST_F(PlayerDataTest, NegativeAmountsAreRefusedSoStockNeverGrowsBySpending) {
    std::vector<std::string> sent;
    DataManager::Instance()->SetPropertySink([&](std::string_view name, std::string_view value) {
        sent.push_back(std::string(name) + "=" + std::string(value));
    });
    struct Case {
        bool remove;
        ItemID item;
        int amount;
        const char* line;
    };
    const Case cases[] = {
        {false, ItemID::COIN, -4, "Add COIN negative -4"},
        {false, ItemID::CRYSTAL, -1, "Add CRYSTAL negative -1"},  // never owned: no stack appears either
        {false, ItemID::GEM, INT_MIN, "Add GEM negative -2147483648"},
        {true, ItemID::COIN, -5, "Remove COIN negative -5"},
        {true, ItemID::GEM, INT_MIN, "Remove GEM negative -2147483648"},
    };
    PlayerData& data = Record();
    const std::vector<ItemStack> before = data.Eventory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        log.Clear();
        const ItemStack stack(c.item, c.amount);
        EXPECT_FALSE(c.remove ? data.RemoveItem(stack) : data.AddItem(stack));
        EXPECT_EQ(data.Eventory, before);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.line));
    }
    EXPECT_TRUE(events.items.empty());
    EXPECT_TRUE(events.quests.empty()) << "refused spending is no spending";
    EXPECT_FALSE(Settings().HasKey("total_spent"));
    EXPECT_TRUE(sent.empty());
    // Gives a pending change the chance to be written; without this tick the missing file would
    // prove nothing.
    Tick();
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "nothing changed, nothing is written";
}

TEST_F(PlayerDataTest, AddingAListWarnsOfEachNegativeStack) {
    // Each stack of the list is judged by itself: 10 + 5 = 15, while -3 and -1 are skipped with a
    // warning and neither stop nor undo the rest.
    Record().AddItem(std::vector<ItemStack>{{ItemID::COIN, 5}, {ItemID::COIN, -3}, {ItemID::GEM, -1}});
    EXPECT_EQ(Record().GetItemSaveByItemId(ItemID::COIN).amount, 15) << "only the positive stack is added";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Add COIN negative -3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Add GEM negative -1"));
    EXPECT_EQ(log.Count("negative"), 2u) << "one line each";
    EXPECT_EQ(events.items.size(), 1u);
}

struct RemoveCase {
    const char* name;
    ItemID item;
    std::optional<int> stock;
    int amount;
    bool result;
    int after;
    std::optional<QuestID> quest;  // the spending quest event, when one is published
};

class RemoveItemTest : public PlayerDataTest, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveItemTest, PaysWhenTheStockSuffices) {
    const RemoveCase& c = GetParam();
    PlayerData& data = Record();
    data.Eventory = {{ItemID::Skin_00, 1}};
    if (c.stock) data.Eventory.emplace_back(c.item, *c.stock);

    EXPECT_EQ(data.RemoveItem(ItemStack(c.item, c.amount)), c.result);
    // Holds for the gems never owned too: the refused removal leaves a stack of 0 behind, so the
    // inventory can grow by an entry although nothing was paid.
    ASSERT_EQ(data.Eventory.size(), 2u);
    EXPECT_EQ(data.Eventory[1], ItemStack(c.item, c.after));
    ASSERT_EQ(events.quests.size(), c.quest ? 1u : 0u);
    if (c.quest) {
        EXPECT_EQ(events.quests[0].QuestID, *c.quest);
        EXPECT_EQ(events.quests[0].Amount, c.amount);
        EXPECT_EQ(events.quests[0].charID, CharID::NONE);
    }
    ASSERT_EQ(events.items.size(), c.result ? 1u : 0u);
    if (c.result) {
        EXPECT_EQ(events.items[0].curAmount, c.after);
        // changeAmount carries no sign: paying 12 gems from 30 reports 12 with curAmount 18, so a
        // listener cannot tell a payment from a gain by this number alone.
        EXPECT_EQ(events.items[0].changeAmount, c.amount);
    }
    EXPECT_EQ(Settings().GetInt("total_spent", 0), 0) << "paying never touches total_spent";
}

// The stock may go down to exactly 0. Removing 0 from 5 gems succeeds and still publishes a
// SPENTGEM quest with amount 0. Crystals and skins can be removed as well, but publish no spending
// quest.
const RemoveCase REMOVE_CASES[] = {
    {"AllTheCoins", ItemID::COIN, 10, 10, true, 0, QuestID::SPENTCOIN},
    {"CoinsFromNothing", ItemID::COIN, 0, 10, false, 0, std::nullopt},
    {"GemsNeverOwned", ItemID::GEM, std::nullopt, 1, false, 0, std::nullopt},
    {"Gems", ItemID::GEM, 30, 12, true, 18, QuestID::SPENTGEM},
    {"CrystalsAreNoQuest", ItemID::CRYSTAL, 3, 2, true, 1, std::nullopt},
    {"ASkinIsNoQuest", ItemID::Skin_02, 1, 1, true, 0, std::nullopt},
    {"IntMaxFromIntMax", ItemID::COIN, INT_MAX, INT_MAX, true, 0, QuestID::SPENTCOIN},
    {"Nothing", ItemID::GEM, 5, 0, true, 5, QuestID::SPENTGEM},
};

INSTANTIATE_TEST_SUITE_P(Stacks, RemoveItemTest, ::testing::ValuesIn(REMOVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, PayingTwiceFromTenCoins) {
    PlayerData& data = Record();
    EXPECT_TRUE(data.RemoveItem(ItemStack(ItemID::COIN, 10)));
    EXPECT_FALSE(data.RemoveItem(ItemStack(ItemID::COIN, 10)));
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::COIN).amount, 0);
    EXPECT_EQ(events.quests.size(), 1u);
}

// Enought only looks: after the question about Skin_03 there are still two stacks.
// GetItemSaveByItemId adds an empty stack when it finds none, which makes three, so a plain
// question about ownership belongs to Enought.
TEST_F(PlayerDataTest, EnoughtNeverCreatesAStackAndNeedsMoreThanZero) {
    PlayerData& data = Record();
    EXPECT_TRUE(data.Enought(ItemID::Skin_00));
    EXPECT_FALSE(data.Enought(ItemID::Skin_03));
    EXPECT_EQ(data.Eventory.size(), 2u);
    EXPECT_EQ(data.GetItemSaveByItemId(ItemID::Skin_03).amount, 0);
    EXPECT_EQ(data.Eventory.size(), 3u);
    EXPECT_FALSE(data.Enought(ItemID::Skin_03));
    // The lookup returns a reference into the vector, so the assignment changes the record itself.
    // Such a reference must not be held across a call that may append a stack, since the vector
    // can then move its elements.
    data.GetItemSaveByItemId(ItemID::Skin_03).amount = -2;
    EXPECT_FALSE(data.Enought(ItemID::Skin_03));
    data.GetItemSaveByItemIdADShop(ItemID::GEM).amount = 2;
    EXPECT_EQ(data.SaveADShop[1], ItemStack(ItemID::GEM, 2)) << "the ad-shop counter is changed in place";
    EXPECT_EQ(data.GetItemSaveByItemIdADShop(ItemID::Skin_01).amount, 0);
    EXPECT_EQ(data.SaveADShop.size(), 4u);
}

TEST_F(PlayerDataTest, PassLevelMovesOnlyForward) {
    struct Case {
        int level, passed, after;
    };
    // Level becomes the number after the one passed, unless it is already higher: passing 4 at 2
    // gives 5, passing 1 at 5 changes nothing, passing 5 at 5 gives 6. One more than INT_MAX would
    // overflow, so the result stays at INT_MAX.
    const Case cases[] = {{2, 4, 5},
                          {5, 1, 5},
                          {5, 5, 6},
                          {0, -3, 0},
                          {0, INT_MAX, INT_MAX},
                          {INT_MAX, INT_MAX, INT_MAX},
                          {INT_MAX, INT_MAX - 1, INT_MAX}};
    for (const Case& c : cases) {
        PlayerData& data = Record();
        data.Level = c.level;
        data.PassLevel(c.passed);
        EXPECT_EQ(data.Level, c.after) << c.level << " passing " << c.passed;
    }
}

TEST_F(PlayerDataTest, ChoosingTheSelectedSkinAgainPublishesNothing) {
    PlayerData& data = Record();
    data.SetSkinID(ItemID::Skin_02);
    data.SetSkinID(ItemID::Skin_02);
    data.SetSkinID(ItemID::Skin_00);
    ASSERT_EQ(events.skins.size(), 2u);
    EXPECT_EQ(events.skins[0].IDBefor, ItemID::Skin_00);
    EXPECT_EQ(events.skins[0].IDAfter, ItemID::Skin_02);
    EXPECT_EQ(events.skins[1].IDBefor, ItemID::Skin_02);
    EXPECT_EQ(data.SkinID, ItemID::Skin_00);
}

struct DayCase {
    const char* name;
    const char* lastTimeOnline;
    int dayOnline;
    bool counts;
    int after;
};

class CheckDayOnlineTest : public PlayerDataTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(CheckDayOnlineTest, CountsAnotherDayOnce) {
    const DayCase& c = GetParam();
    PlayerData::SaveTime& time = Record().saveTime;
    time.lastTimeOnline = c.lastTimeOnline;
    time.dayOnline = c.dayOnline;
    time.CheckDayOnline();
    time.CheckDayOnline();  // the same day again counts nothing
    EXPECT_EQ(time.dayOnline, c.after);
    // Counting stores midnight of the current day, so the second call finds today's date and
    // counts nothing. Without a count the old text stays as it was, even with a later hour such as
    // 23:59:59.
    EXPECT_EQ(time.lastTimeOnline, c.counts ? "12/18/2026 00:00:00" : c.lastTimeOnline);
    ASSERT_EQ(events.quests.size(), c.counts ? 1u : 0u);
    if (c.counts) {
        EXPECT_EQ(events.quests[0].QuestID, QuestID::LOGIN);
        EXPECT_EQ(events.quests[0].Amount, 1);
    }
    EXPECT_EQ(time.firstTime, "12/18/2026 00:00:00") << "never changed";
}

// Calendar dates are compared, not hours passed: 23:59:59 on the day before counts, though it is
// less than ten hours before half past nine. A later date, left by a clock since turned back,
// counts too, and so does a text that is no date. At INT_MAX the number stays, but the login is
// still published and the date renewed.
const DayCase DAY_CASES[] = {
    {"SameDay", "12/18/2026 00:00:00", 3, false, 3},
    {"SameDayLaterHour", "12/18/2026 23:59:59", 3, false, 3},
    {"NextDay", "12/17/2026 23:59:59", 3, true, 4},
    {"AYearLater", "12/18/2025 00:00:00", 0, true, 1},
    {"ClockTurnedBack", "12/19/2026 00:00:00", 3, true, 4},
    {"NotADate", "yesterday", 3, true, 4},
    {"SaturatesAtIntMax", "12/01/2026 00:00:00", INT_MAX, true, INT_MAX},
};

INSTANTIATE_TEST_SUITE_P(Days, CheckDayOnlineTest, ::testing::ValuesIn(DAY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, QuestProgressSaturates) {
    QuestSave quest(QuestID::KILL, 0, INT_MAX - 1, false, CharID::NONE);
    quest.Add(5);
    EXPECT_EQ(quest.Amount, INT_MAX);
    // The lower end is bounded as well: INT_MIN + 1 plus INT_MIN lies far below the int range and
    // must stop at INT_MIN.
    quest.Amount = INT_MIN + 1;
    quest.Add(INT_MIN);
    EXPECT_EQ(quest.Amount, INT_MIN);
}

// A later start is a whole new run: the data manager starts again on a record saved the day before.
class DayOnlineAtStartTest : public test::RecordTest {};

TEST_F(DayOnlineAtStartTest, AStartOnALaterDayCountsItOnceAndTheSameDayNothing) {
    test::WriteText(SaveFile(), R"({"saveTime": {"firstTime": "12/01/2026 00:00:00",
        "lastTimeOnline": "12/17/2026 00:00:00", "dayOnline": 2}})");
    test::EventLog events;
    DataManager& manager = StartDataManager();
    EXPECT_EQ(Record().saveTime.dayOnline, 3);
    EXPECT_EQ(Record().saveTime.lastTimeOnline, "12/18/2026 00:00:00");
    ASSERT_EQ(events.quests.size(), 1u);
    EXPECT_EQ(events.quests[0].QuestID, QuestID::LOGIN);
    // No quest listener exists yet at this point of a start: the login counts all the same.
    EXPECT_EQ(Record().QuestMSave.LstQuestDay[0].Amount, 2);
    // The file has no QuestMSave, so the lists start from the new player's entries; the one login
    // then counts for the day, week and month quests alike.
    EXPECT_EQ(Record().QuestMSave.LstQuestWeek[0].Amount, 2);
    EXPECT_EQ(Record().QuestMSave.LstQuestMonth[0].Amount, 2);

    // The order matters: this save puts the new date into the file that the second start reads.
    // There lastTimeOnline is already today, so dayOnline stays 3 and no second login is
    // published.
    manager.SaveData();
    engine::Object::Destroy(&manager.gameObject());
    Tick();
    StartDataManager();
    EXPECT_EQ(Record().saveTime.dayOnline, 3);
    EXPECT_EQ(events.quests.size(), 1u);
    EXPECT_EQ(Record().QuestMSave.LstQuestDay[0].Amount, 2);
}

}  // namespace
}  // namespace game
