// The quest listener: progress from each quest event, the new player's login without re-entering the load,
// and the free spin's cool-down timer.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "game/data/RecordTime.hpp"
#include "tests/game/data/RecordTestSupport.hpp"

namespace game {
namespace {

using test::At;
using enum QuestID;

// Keeps the list order, so a whole quest list can be compared at once and a failure prints every
// amount.
std::vector<int> Amounts(const std::vector<QuestSave>& list) {
    std::vector<int> amounts;
    for (const QuestSave& q : list) amounts.push_back(q.Amount);
    return amounts;
}

class ListenerManagerTest : public test::RecordTest {
protected:
    // The manager goes first, as at boot, so the record is already loaded when the listener
    // starts.
    void StartBoth() {
        StartDataManager();
        StartListener();
    }
    // Without an id the event carries CharID::NONE, meaning it names no character.
    void Publish(QuestID kind, int amount, CharID id = CharID::NONE) {
        EventDispatcher::Dispatch(EventKey::QuestEvent(kind, amount, id));
    }
};

// New-player lists: day LOGIN WATCHADS LEVEL KILL; week and month LOGIN WATCHADS LEVEL KILL SPIN TRAVEL
// GETITEM SPENTGEM SPENTCOIN.
struct ProgressCase {
    const char* name;
    QuestID kind;
    int amount;
    std::vector<int> day, week;  // the month changes as the week does
};

class ProgressTest : public ListenerManagerTest, public ::testing::WithParamInterface<ProgressCase> {};

// The expected lists include the first login that new lists already count, so LOGIN stands at 1
// before the event and at 2 after a published LOGIN. The other quests start at 0 and therefore
// show the event's amount itself.
TEST_P(ProgressTest, AddsTheAmountToEveryQuestTheEventAdvances) {
    StartBoth();
    const ProgressCase& c = GetParam();
    Publish(c.kind, c.amount);
    EXPECT_EQ(Amounts(Quests().LstQuestDay), c.day);
    EXPECT_EQ(Amounts(Quests().LstQuestWeek), c.week);
    EXPECT_EQ(Amounts(Quests().LstQuestMonth), c.week);
    EXPECT_EQ(Amounts(Quests().LstQuestAchie), (std::vector<int>{0, 0, 0}))
        << "no event reaches achievements";
}

// A kind missing from a list leaves that list alone: SPIN raises position 4 of the week, while the
// day list, which has no SPIN quest, stays at {1, 0, 0, 0}. The amount is added as it is, so
// spending 40 gems in one event gives 40, not 1.
const ProgressCase PROGRESS_CASES[] = {
    {"Login", LOGIN, 1, {2, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"WatchAds", WATCHADS, 1, {1, 1, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0}},
    {"Level", LEVEL, 1, {1, 0, 1, 0}, {1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"Kill", KILL, 1, {1, 0, 0, 1}, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"Spin", SPIN, 1, {1, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"Travel", TRAVEL, 1, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 0, 0, 0}},
    {"GetItem", GETITEM, 1, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"SpentGem", SPENTGEM, 40, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 40, 0}},
    {"SpentCoin", SPENTCOIN, 250, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 250}},
    {"SpentCrystalHasNoQuest", SPENTCRYSTAL, 9, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"AnAchievementKind", OWN_SKIN, 1, {1, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SaturatesAtIntMax", KILL, INT_MAX, {1, 0, 0, INT_MAX}, {1, 0, 0, INT_MAX, 0, 0, 0, 0, 0}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Events, ProgressTest, ::testing::ValuesIn(PROGRESS_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListenerManagerTest, PayingCoinsAdvancesTheSpendingQuests) {
    StartBoth();
    Record().AddItem(ItemStack(ItemID::COIN, 240));
    // No event is published by hand here: paying must raise the spending event itself. The 240
    // coins added above have to be topped up by what a new record already holds, or the payment of
    // 250 would be refused.
    ASSERT_TRUE(Record().RemoveItem(ItemStack(ItemID::COIN, 250)));
    EXPECT_EQ(Quests().LstQuestWeek[8].Amount, 250);
    EXPECT_EQ(Quests().LstQuestMonth[8].Amount, 250);
    Quests().LstQuestDay.emplace_back(SPENTCOIN, 0, 0, false, CharID::NONE);  // as if drawn
    // Paying nothing succeeds and adds nothing. The published 5 then brings the new day quest from
    // 0 to 5 and the week from 250 to 255.
    ASSERT_TRUE(Record().RemoveItem(ItemStack(ItemID::COIN, 0)));
    Publish(SPENTCOIN, 5);
    EXPECT_EQ(Quests().LstQuestDay.back().Amount, 5);
    EXPECT_EQ(Quests().LstQuestWeek[8].Amount, 255);
}

TEST_F(ListenerManagerTest, OnlyDailyQuestsCareAboutTheCharacter) {
    StartBoth();
    // Position 3 is KILL in both lists. The same character is set on each, so the different
    // results come from the kind of list.
    Quests().LstQuestDay[3].charID = CharID::ENEMY4_0;
    Quests().LstQuestWeek[3].charID = CharID::ENEMY4_0;
    Publish(KILL, 1);
    // An event without a character doesn't match the day quest, while the week counts it
    // regardless. The second event names the character, so the day quest reaches 1 and the month,
    // which counts both, reaches 2.
    EXPECT_EQ(Quests().LstQuestDay[3].Amount, 0);
    EXPECT_EQ(Quests().LstQuestWeek[3].Amount, 1);
    Publish(KILL, 1, CharID::ENEMY4_0);
    EXPECT_EQ(Quests().LstQuestDay[3].Amount, 1);
    EXPECT_EQ(Quests().LstQuestMonth[3].Amount, 2);
}

TEST_F(ListenerManagerTest, EventsWhileInactiveAreLost) {
    StartDataManager();
    ListenerManager& listener = StartListener();
    listener.gameObject().SetActive(false);
    Publish(KILL, 1);
    // Activating again makes the listener hear new events, but the kill is not caught up on: KILL
    // stays at 0 while LEVEL moves to 1.
    listener.gameObject().SetActive(true);
    Publish(LEVEL, 1);
    EXPECT_EQ(Quests().LstQuestDay[3].Amount, 0);
    EXPECT_EQ(Quests().LstQuestDay[2].Amount, 1);
}

TEST_F(ListenerManagerTest, WithoutADataManagerAnEventIsLoggedAndDropped) {
    StartListener();
    // Drops what the start itself logged, so the count of one below belongs to this event.
    log.Clear();
    Publish(KILL, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[SINGLETON] The class DataManager could not be found"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[ListennerManager] questMSave is null"), 1u);
}

TEST_F(ListenerManagerTest, TheNewPlayersLoginNeverReentersLoading) {
    // The listener is already listening when the data manager starts: the new record's login reaches it
    // while the record is being created, and asking for the record then must not start a second load.
    auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    StartListener();
    EXPECT_EQ(log.Count("[DATA] Read file no found."), 1u) << "one load";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "[ListennerManager] questMSave is null"), 1u)
        << "the login finds no record yet and is dropped";
    EXPECT_EQ(Quests().LstQuestDay[0].Amount, 1) << "the first login is counted by the new lists themselves";
    EXPECT_EQ(Quests().LstQuestWeek[0].Amount, 1);
    // The manager still holds the record that the rest of the game sees, so the nested request did
    // not replace it.
    EXPECT_EQ(manager.LoadedPlayerData(), &Record());
}

TEST_F(ListenerManagerTest, AnEventBeforeAnyLoadLoadsTheRecordOnceAndCounts) {
    engine::GameObject::Create("DataManager").AddComponent<DataManager>();  // not started yet
    engine::GameObject::Create("ListenerManager").AddComponent<ListenerManager>();
    // No Tick has run, so the load is brought about by this event when the listener asks for the
    // record. The kill is then added to the fresh lists, and the login stays at the 1 they start
    // with.
    Publish(KILL, 1);
    EXPECT_EQ(log.Count("[DATA] Read file no found."), 1u);
    EXPECT_EQ(Quests().LstQuestDay[3].Amount, 1);
    EXPECT_EQ(Quests().LstQuestDay[0].Amount, 1);
}

// A start on a new day: the data manager's day check publishes LOGIN before the listener exists (it is made
// after the manager at boot), and once more while one listens.
TEST_F(ListenerManagerTest, TheLoginOfANewDayCountsOnceWhetherOrNotTheListenerExistsYet) {
    for (bool listenerFirst : {false, true}) {
        SCOPED_TRACE(listenerFirst ? "listener first" : "data manager first, as at boot");
        // Last online one day before the test clock's 12/18/2026. The save has no quest lists, so
        // new ones start at LOGIN 1 and the new day's login makes 2. Writing it again on each pass
        // removes what the previous pass saved.
        test::WriteText(SaveFile(), R"({"saveTime": {"lastTimeOnline": "12/17/2026 00:00:00"}})");
        if (listenerFirst) StartListener();
        DataManager& manager = StartDataManager();
        if (!listenerFirst) StartListener();
        EXPECT_EQ(Amounts(Quests().LstQuestDay), (std::vector<int>{2, 0, 0, 0}));
        EXPECT_EQ(Quests().LstQuestWeek[0].Amount, 2);
        EXPECT_EQ(Quests().LstQuestMonth[0].Amount, 2);
        // Both objects have to be gone before the next pass, or its start order would not be the
        // one being tested.
        engine::Object::Destroy(&manager.gameObject());
        engine::Object::Destroy(&ListenerManager::Find()->gameObject());
        Tick();
    }
}

class SpinTimerTest : public ListenerManagerTest {
protected:
    // The record is made here, before a test moves the clock, so its cool-down starts at 09:30:15.
    // Clearing the events leaves only those caused by the test itself.
    SpinTimerTest() {
        StartDataManager();
        events.Clear();
    }
    test::EventLog events;
};

TEST_F(SpinTimerTest, ANewPlayersFreeSpinComesBackThirtyMinutesAfterTheRecordWasMade) {
    EXPECT_EQ(Record().SpinSave.str_timeStart, "12/18/2026 09:30:15");
    Clock().Set(At(2026, 12, 18, 9, 46, 55));  // 1000 s later
    ListenerManager& listener = StartListener();
    // 1800 s of cool-down less the 1000 s already passed leaves 800 s, shown as 00:13:20.
    EXPECT_TRUE(log.Contains("Start Count Down Spin:00:13:20"));
    EXPECT_TRUE(listener.Timer().IsActive());

    // Stops 2 s short of the 800 s; the 3 ticks below go just past the end, so the test doesn't
    // hang on the exact frame.
    Tick(798, 1.0f);
    EXPECT_TRUE(events.spins.empty());
    EXPECT_FALSE(Record().SpinSave.CanGetFree());
    Tick(3, 1.0f);
    EXPECT_EQ(events.spins, std::vector<bool>{true});
    EXPECT_TRUE(log.Contains("Finish Count Down Spin"));
    EXPECT_TRUE(Record().SpinSave.CanGetFree());
    EXPECT_FALSE(listener.Timer().IsActive()) << "its own SpinChange finds the spin free and starts nothing";
    // Longer than a whole cool-down, so a timer wrongly started again would have ended and added a
    // second event.
    Tick(2000, 1.0f);
    EXPECT_EQ(events.spins.size(), 1u);
}

TEST_F(SpinTimerTest, AFreeSpinAvailableAtStartNeedsNoTimer) {
    // The boundary counts as free: with 0 s left no count-down starts.
    Clock().Set(At(2026, 12, 18, 10, 0, 15));  // exactly 1800 s later
    ListenerManager& listener = StartListener();
    EXPECT_FALSE(listener.Timer().IsActive());
    EXPECT_FALSE(log.Contains("Start Count Down Spin"));
}

TEST_F(SpinTimerTest, UsingTheFreeSpinStartsAFullCoolDownAndAnotherChangeRestartsIt) {
    Clock().Set(At(2026, 12, 18, 11, 0, 0));
    ListenerManager& listener = StartListener();
    ASSERT_FALSE(listener.Timer().IsActive());

    // The new start is stored before the event goes out, because the listener works out the time
    // left from the record.
    Record().SpinSave.SetTimeStart();
    EventDispatcher::Dispatch(EventKey::SpinChange(false));
    EXPECT_TRUE(log.Contains("Start Count Down Spin:00:30:00"));
    Tick(600, 1.0f);
    EventDispatcher::Dispatch(EventKey::SpinChange(false));  // replaces the running timer
    // Ticks move the clock too, so 600 s later 1200 s are left. The ticks below run 1198 s and
    // then 3 s more, passing that end once.
    EXPECT_TRUE(log.Contains("Start Count Down Spin:00:20:00"));
    Tick(1198, 1.0f);
    EXPECT_EQ(events.spins, (std::vector<bool>{false, false}));
    Tick(3, 1.0f);
    EXPECT_EQ(events.spins, (std::vector<bool>{false, false, true})) << "one end, not one per start";
}

TEST_F(SpinTimerTest, CountDownShowReplacesTheTimerAndEndsAtOnceWhenNothingIsLeft) {
    ListenerManager& listener = StartListener();
    int first = 0, second = 0;
    listener.CountDownShow(engine::TimeSpan::FromSeconds(5), [&] { ++first; });
    // A negative span is over already, so its callback runs within the next frame. The 10 s that
    // follow would also have ended the first timer, had it still been running.
    listener.CountDownShow(engine::TimeSpan::FromSeconds(-3), [&] { ++second; });
    Tick();
    EXPECT_EQ(second, 1);
    Tick(10, 1.0f);
    EXPECT_EQ(first, 0) << "the replaced timer never completes";
    EXPECT_EQ(second, 1);
}

TEST_F(SpinTimerTest, AStartInTheFutureRestartsTheCountDownFromNow) {
    // The clock was moved back: counting down to a start a year ahead would lock the free spin for 365 days.
    const char* stamps[] = {"12/18/2027 09:30:15", "12/31/9999 23:59:59", "12/18/2026 09:30:16"};
    for (const char* stamp : stamps) {
        SCOPED_TRACE(stamp);
        Record().SpinSave.str_timeStart = stamp;
        log.Clear();
        ListenerManager& listener = StartListener();
        EXPECT_EQ(Record().SpinSave.str_timeStart, ToDateText(Clock().Now())) << "the count-down starts now";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "restarts now"));
        EXPECT_TRUE(log.Contains("Start Count Down Spin:00:30:00"));
        // A full cool-down of 30 * 60 s, not the distance to the stored stamp.
        EXPECT_FLOAT_EQ(listener.Timer().Duration(), 1800.0f);
        Tick();
        EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "the new start is kept";
        // Each pass needs a listener that starts with the new stamp, so the old one goes first.
        engine::Object::Destroy(&listener.gameObject());
        Tick();
    }
}

TEST_F(SpinTimerTest, AStartInThePastIsLeftAsItIs) {
    Clock().Set(At(2026, 12, 18, 9, 40, 15));
    StartListener();
    // 600 s of the cool-down have passed, so 20 minutes are left and the stored start must not
    // move.
    EXPECT_EQ(Record().SpinSave.str_timeStart, "12/18/2026 09:30:15");
    EXPECT_TRUE(log.Contains("Start Count Down Spin:00:20:00"));
    EXPECT_FALSE(log.Contains("restarts now"));
}

TEST_F(SpinTimerTest, TheTimerDiesWithTheListener) {
    ListenerManager& listener = StartListener();
    ASSERT_TRUE(listener.Timer().IsActive());
    // A copy of the handle, so the timer can still be asked about once the listener is gone.
    const engine::Tween timer = listener.Timer();
    engine::Object::Destroy(&listener.gameObject());
    Tick();
    EXPECT_FALSE(timer.IsActive());
    // Beyond the full 1800 s, so a surviving timer would have published its event by now.
    Tick(1900, 1.0f);
    EXPECT_TRUE(events.spins.empty());
}

}  // namespace
}  // namespace game
