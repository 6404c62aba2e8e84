// Quest lists: renewal of each period with the settable clock, the daily draw, the query an event walks,
// count-downs and the claimable test.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "game/data/RecordTime.hpp"
#include "tests/game/data/RecordTestSupport.hpp"

namespace game {
namespace {

using test::At;
using enum QuestID;

// Checks how a player's daily, weekly and monthly quest lists are renewed, advanced and claimed
// while a pinned clock is moved by hand. Most tests start a data manager and quest listener at
// 12/18/2026 09:30:15, change stamps, progress or the clock, call GetUpDateQuest, then compare the
// lists, the midnight stamps and the published events with what was there before. The
// parameterised suites run one such body over a table of named cases. The daily-draw suite
// differs: it fills a bare catalogue itself and calls GetNewQuestDay directly.
std::vector<QuestID> Kinds(const std::vector<QuestSave>& list) {
    std::vector<QuestID> kinds;
    for (const QuestSave& q : list) kinds.push_back(q.QuestID);
    return kinds;
}

// Gives a stamp at midnight, in the text form the record stores, counted back from the fixture's
// start day: 7 gives "12/11/2026 00:00:00".
std::string DaysBefore(int days) {
    return ToDateText(At(2026, 12, 18).AddDays(-days));
}

class QuestMSaveTest : public test::RecordTest {
protected:
    // The manager goes first so that the record exists by the time the listener starts. The events
    // member is built before this body runs, so it has already heard what the start-up publishes;
    // clearing it last lets each test count from zero.
    QuestMSaveTest() {
        StartDataManager();
        StartListener();
        events.Clear();
    }
    // Destroyed before the base fixture's engine, so its listeners are removed while that engine
    // still exists.
    test::EventLog events;
};

TEST_F(QuestMSaveTest, ANewPlayerOnTheFirstDayKeepsItsLists) {
    // Must be a copy: Quests() returns a reference into the live record, and a reference would be
    // compared with itself.
    const QuestMSave before = Quests();
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests(), before);
    EXPECT_EQ(events.questUpdates, 0);
    EXPECT_EQ(Quests().LstQuestDay[0].QuestID, LOGIN);
    EXPECT_EQ(Quests().LstQuestDay[0].Amount, 1);
    EXPECT_TRUE(Quests().LstQuestDay[0].FinishQuest()) << "the daily login target is 1";
}

TEST_F(QuestMSaveTest, TheNextDayDrawsANewDailyListAndCountsTheLogin) {
    // Progress is put on both a daily and a weekly quest so that one renewal can be seen to drop
    // the first and keep the second.
    Quests().LstQuestDay[3].Add(5);  // old progress
    Quests().LstQuestWeek[3].Add(5);
    // One second past midnight rather than midnight itself: the new stamp must still read
    // 00:00:00, as a period counts from the start of its day and not from the moment of renewal.
    Clock().Set(At(2026, 12, 19, 0, 0, 1));
    Record().GetUpDateQuest();

    const std::vector<QuestSave>& day = Quests().LstQuestDay;
    ASSERT_EQ(day.size(), 5u);
    EXPECT_EQ(day[0], QuestSave(LOGIN, 0, 1, false, CharID::NONE)) << "gains the renewal's login";
    EXPECT_EQ(day[1], QuestSave(WATCHADS, 0, 0, false, CharID::NONE));
    // Which three kinds come up is not fixed here, so the test checks that they belong to this set
    // and, through the size of the drawn set, that they differ.
    const std::set<QuestID> candidates{LEVEL, KILL, SPIN, TRAVEL, GETITEM, SPENTGEM, SPENTCOIN};
    std::set<QuestID> drawn;
    for (size_t i = 2; i < day.size(); ++i) {
        EXPECT_TRUE(candidates.count(day[i].QuestID)) << ToString(day[i].QuestID);
        EXPECT_EQ(day[i].Amount, 0);
        EXPECT_EQ(day[i].levelQuest, 0);
        drawn.insert(day[i].QuestID);
    }
    EXPECT_EQ(drawn.size(), 3u) << "no kind twice";
    // The daily renewal publishes a login that also counts for the longer periods: 1 from the
    // first day plus 1 now makes 2, while the fresh daily list shows just 1.
    EXPECT_EQ(Quests().LstQuestWeek[0].Amount, 2);
    EXPECT_EQ(Quests().LstQuestMonth[0].Amount, 2);
    EXPECT_EQ(Quests().LstQuestWeek[3].Amount, 5) << "the week goes on";
    EXPECT_EQ(Quests().strTimeDay, "12/19/2026 00:00:00");
    EXPECT_EQ(Quests().strTimeWeek, "12/18/2026 00:00:00");
    EXPECT_EQ(events.questUpdates, 1);
    // The draw logs one numbered line per drawn quest, 0 to 2. A newquest3 would mean a fourth
    // draw.
    EXPECT_TRUE(log.Contains("newquest0") && log.Contains("newquest2"));
    EXPECT_FALSE(log.Contains("newquest3"));
}

// The two ages are set apart from each other, so a case can make one period due and leave the
// other running.
struct PeriodCase {
    const char* name;
    int weekDays, monthDays;  // how old the stamps are
    bool weekRenewed, monthRenewed;
};

class PeriodTest : public QuestMSaveTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodTest, RenewsTheWeekAfterSevenDaysAndTheMonthAfterThirty) {
    const PeriodCase& c = GetParam();
    QuestMSave& quests = Quests();
    quests.strTimeWeek = DaysBefore(c.weekDays);
    quests.strTimeMonth = DaysBefore(c.monthDays);
    // Progress makes both outcomes visible: a list that is kept must still hold the 3, and a
    // renewed one must be back at 0.
    quests.LstQuestWeek[1].Add(3);
    quests.LstQuestMonth[1].Add(3);
    const QuestMSave before = quests;
    Record().GetUpDateQuest();

    // The achievements of the catalogue are no weekly or monthly quests: nothing could finish them there.
    const std::vector<QuestID> renewed{LOGIN,  WATCHADS, LEVEL,    KILL,     SPIN,
                                       TRAVEL, GETITEM,  SPENTGEM, SPENTCOIN};
    // Shared by the week and the month. A period that is not due must keep both its list and its
    // old stamp; one that is due gets the full fixed set of kinds, with levelQuest 1 for weekly
    // quests and 2 for monthly ones.
    auto check = [&](const std::vector<QuestSave>& list, const std::vector<QuestSave>& old,
                     const std::string& stamp, const std::string& oldStamp, bool isRenewed, int level) {
        if (!isRenewed) {
            EXPECT_EQ(list, old);
            EXPECT_EQ(stamp, oldStamp);
            return;
        }
        EXPECT_EQ(Kinds(list), renewed)
            << "LOGIN, WATCHADS, then the catalogue's other periodic kinds in order";
        for (const QuestSave& q : list) {
            EXPECT_EQ(q, QuestSave(q.QuestID, level, 0, false, CharID::NONE)) << "the login too starts at 0";
        }
        EXPECT_EQ(stamp, "12/18/2026 00:00:00");
    };
    check(quests.LstQuestWeek, before.LstQuestWeek, quests.strTimeWeek, before.strTimeWeek, c.weekRenewed, 1);
    check(quests.LstQuestMonth, before.LstQuestMonth, quests.strTimeMonth, before.strTimeMonth,
          c.monthRenewed, 2);
    // The daily stamp is still today's, so the daily list must stay as it was even when both
    // longer periods renew.
    EXPECT_EQ(quests.LstQuestDay, before.LstQuestDay);
    // Each renewed period publishes its own update, so the "Both" case expects 2 and "SixDays"
    // expects 0.
    EXPECT_EQ(events.questUpdates, int(c.weekRenewed) + int(c.monthRenewed));
    EXPECT_TRUE(events.quests.empty()) << "no login for a weekly or monthly renewal";
}

// The ages sit on both sides of each limit: 6 and 7 days for the week, 29 and 30 for the month. At
// 29 days the week is long overdue while the month still runs.
const PeriodCase PERIOD_CASES[] = {
    {"SixDays", 6, 6, false, false},
    {"SevenDays", 7, 7, true, false},
    {"TwentyNineDays", 29, 29, true, false},
    {"ThirtyDays", 0, 30, false, true},
    {"Both", 7, 30, true, true},
};

// GoogleTest builds the test name from this text, so case names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Stamps, PeriodTest, ::testing::ValuesIn(PERIOD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A stamp that cannot be parsed counts as due, so a damaged record recovers with fresh lists and
// today's stamp. One update per period gives 3.
TEST_F(QuestMSaveTest, UnreadableStampsAreRenewed) {
    Quests().strTimeDay = "";
    Quests().strTimeWeek = "soon";
    Quests().strTimeMonth = "13/45/2026 00:00:00";
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests().strTimeDay, "12/18/2026 00:00:00");
    EXPECT_EQ(Quests().strTimeWeek, "12/18/2026 00:00:00");
    EXPECT_EQ(Quests().strTimeMonth, "12/18/2026 00:00:00");
    EXPECT_EQ(events.questUpdates, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"soon\" is not a date"));
}

TEST_F(QuestMSaveTest, CountDownsRunToTheNextRenewal) {
    const QuestMSave& quests = Quests();
    // This is 52185 seconds. The stamps lie at midnight of the first day, so the week has 6 whole
    // days left after today and the month has 29.
    const int64_t untilMidnight = 14 * 3600 + 29 * 60 + 45;  // from 09:30:15
    EXPECT_EQ(quests.GetTimeCountDown().TotalSeconds(), untilMidnight);
    EXPECT_EQ(quests.TimeCountWeek().TotalSeconds(), 6 * 86400 + untilMidnight);
    EXPECT_EQ(quests.TimeCountMonth().TotalSeconds(), 29 * 86400 + untilMidnight);
    // No renewal is run after this jump, so the daily period still ends at 12/19 00:00, which is
    // 36 hours before noon on 12/20.
    Clock().Set(At(2026, 12, 20, 12));
    EXPECT_EQ(quests.GetTimeCountDown().TotalSeconds(), -36 * 3600) << "overdue reads negative";
}

TEST_F(QuestMSaveTest, AnEventAdvancesMatchingDailyThenWeeklyThenMonthlyQuests) {
    QuestMSave& quests = Quests();
    // The lists are arranged so that the matching quest sits at a different index in each, and a
    // daily and a weekly KILL both name ENEMY1_0. Only the daily one is passed over, which shows
    // that the character is compared for daily quests and not for weekly ones.
    quests.LstQuestDay = {QuestSave(KILL, 0, 0, false, CharID::ENEMY1_0),
                          QuestSave(KILL, 0, 0, false, CharID::NONE),
                          QuestSave(LEVEL, 0, 0, false, CharID::NONE)};
    quests.LstQuestWeek = {QuestSave(KILL, 1, 0, false, CharID::ENEMY1_0),
                           QuestSave(LEVEL, 1, 0, false, CharID::NONE)};
    quests.LstQuestMonth = {QuestSave(LEVEL, 2, 0, false, CharID::NONE),
                            QuestSave(KILL, 2, 0, false, CharID::NONE)};
    quests.LstQuestAchie = {QuestSave(KILL, 0, 0, false, CharID::NONE)};

    std::vector<const QuestSave*> produced;
    // Addresses are collected, not values, because the query must hand out the stored quests
    // themselves: progress added to a copy would be lost.
    for (QuestSave& q : quests.GetQuestSaveByQuestID(KILL, CharID::NONE)) produced.push_back(&q);
    const std::vector<const QuestSave*> expected{&quests.LstQuestDay[1], &quests.LstQuestWeek[0],
                                                 &quests.LstQuestMonth[1]};
    EXPECT_EQ(produced, expected) << "the daily list matches the character too; achievements never";

    // With the first two lists empty, begin() must already move on to the monthly match. A query
    // with no match at all must give an empty range.
    quests.LstQuestDay.clear();
    quests.LstQuestWeek.clear();
    auto range = quests.GetQuestSaveByQuestID(KILL, CharID::NONE);
    EXPECT_EQ(std::distance(range.begin(), range.end()), 1);
    EXPECT_EQ(&*range.begin(), &quests.LstQuestMonth[1]);
    auto none = quests.GetQuestSaveByQuestID(SPIN, CharID::NONE);
    EXPECT_TRUE(none.begin() == none.end());
}

// setUp changes a new player's lists before the check, so each case states just its difference
// from that start.
struct RewardCase {
    const char* name;
    std::function<void(QuestMSave&)> setUp;
    bool hasReward;
};

class HasRewardTest : public QuestMSaveTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(HasRewardTest, CountsOnlyDailyQuestsAndAchievements) {
    GetParam().setUp(Quests());
    EXPECT_EQ(Quests().HasReward(), GetParam().hasReward);
}

// A new player's login is already finished and waiting to be claimed, which alone makes HasReward
// true. The other cases claim it first so that their own change decides the result.
void ClaimLogin(QuestMSave& q) {
    q.LstQuestDay[0].Received = true;
}

const RewardCase REWARD_CASES[] = {
    {"NewPlayersLogin", [](QuestMSave&) {}, true},
    {"LoginClaimed", ClaimLogin, false},
    {"OnlyAWeeklyQuest",
     [](QuestMSave& q) {
         ClaimLogin(q);
         q.LstQuestWeek[2].Add(100);
     },
     false},
    {"FinishedAchievement",
     [](QuestMSave& q) {
         ClaimLogin(q);
         q.LstQuestAchie[2].Add(8);
     },
     true},
    {"ClaimedAchievement",
     [](QuestMSave& q) {
         ClaimLogin(q);
         q.LstQuestAchie[2].Add(8);
         q.LstQuestAchie[2].Received = true;
     },
     false},
    {"PastTheTarget",
     [](QuestMSave& q) {
         ClaimLogin(q);
         q.LstQuestDay[2].Add(7);  // LEVEL, target 3
     },
     true},
    {"NoDefinition",
     [](QuestMSave& q) {
         ClaimLogin(q);
         // An amount of 1000 shows that no amount is enough without a definition: there is no
         // target to reach.
         q.LstQuestDay.emplace_back(SPENTCRYSTAL, 0, 1000, false, CharID::NONE);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Lists, HasRewardTest, ::testing::ValuesIn(REWARD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestMSaveTest, AQuestWithoutADefinitionHasNoTarget) {
    const QuestSave quest(SPENTCRYSTAL, 0, 1000, false, CharID::NONE);
    EXPECT_FALSE(quest.lvlData().has_value());
    EXPECT_FALSE(quest.FinishQuest());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dont fint QuestData"));
    // One short of the monthly target of 250, so the quest is not finished.
    const QuestSave monthly(KILL, 2, 249, false, CharID::NONE);
    EXPECT_EQ(monthly.lvlData()->amount, 250);
    EXPECT_FALSE(monthly.FinishQuest());
}

TEST_F(QuestMSaveTest, NoDailyDrawEverHoldsAnAchievement) {
    // On the shipped catalogue seven in ten draws held one when achievements were candidates.
    for (int day = 1; day <= 200; ++day) {
        Clock().Set(At(2026, 12, 18).AddDays(day));
        Record().GetUpDateQuest();
        ASSERT_EQ(Quests().LstQuestDay.size(), 5u);
        for (const QuestSave& quest : Quests().LstQuestDay) {
            // The kinds numbered from 201 up are the achievements, so this bound keeps them out of
            // the daily list.
            ASSERT_LT(static_cast<int>(quest.QuestID), 201)
                << "day " << day << ": " << ToString(quest.QuestID);
        }
    }
}

// Each flag says whether that period is expected to renew when the clock jumps straight to now.
struct BoundaryCase {
    const char* name;
    engine::DateTime now;  // the lists were all made on 12/18/2026
    bool day, week, month;
};

class BoundaryTest : public QuestMSaveTest, public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(BoundaryTest, EachPeriodRenewsAtTheMidnightThatEndsIt) {
    const BoundaryCase& c = GetParam();
    const QuestMSave before = Quests();
    Clock().Set(c.now);
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests().LstQuestDay != before.LstQuestDay, c.day);
    EXPECT_EQ(Quests().strTimeDay != before.strTimeDay, c.day);
    EXPECT_EQ(Quests().strTimeWeek != before.strTimeWeek, c.week);
    EXPECT_EQ(Quests().strTimeMonth != before.strTimeMonth, c.month);
    // A jump over several days renews a period once, not once per missed day: on 12/24 the daily
    // list is six days old and still gives a single update.
    EXPECT_EQ(events.questUpdates, int(c.day) + int(c.week) + int(c.month));
    EXPECT_GT(Quests().GetTimeCountDown().TotalSeconds(), 0) << "the shown count-down runs again";
    EXPECT_GT(Quests().TimeCountWeek().TotalSeconds(), 0);
    EXPECT_GT(Quests().TimeCountMonth().TotalSeconds(), 0);
}

// The cases come in pairs, the last second before a limit and the midnight that reaches it.
// Counted from 12/18, the week ends at 12/25 (7 days) and the month at 01/17 (30 days).
const BoundaryCase BOUNDARY_CASES[] = {
    {"LastSecondOfTheDay", At(2026, 12, 18, 23, 59, 59), false, false, false},
    {"NextMidnight", At(2026, 12, 19), true, false, false},
    {"LastSecondOfTheWeek", At(2026, 12, 24, 23, 59, 59), true, false, false},
    {"EighthDay", At(2026, 12, 25), true, true, false},
    {"LastSecondOfTheMonth", At(2027, 1, 16, 23, 59, 59), true, true, false},
    {"ThirtyFirstDay", At(2027, 1, 17), true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Clock, BoundaryTest, ::testing::ValuesIn(BOUNDARY_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A stamp later than today is moved back to today without a new draw. Left at 12/18, the daily
// count-down at noon on 12/17 would show 36 hours instead of 12.
TEST_F(QuestMSaveTest, AClockMovedBackADayRestartsEachPeriodFromTodayKeepingItsQuests) {
    Quests().LstQuestDay[2].Add(2);
    Quests().LstQuestWeek[2].Add(4);
    const QuestMSave before = Quests();
    Clock().Set(At(2026, 12, 17, 12));
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests().LstQuestDay, before.LstQuestDay) << "no new draw, the progress kept";
    EXPECT_EQ(Quests().LstQuestWeek, before.LstQuestWeek);
    EXPECT_EQ(Quests().LstQuestMonth, before.LstQuestMonth);
    for (const std::string* stamp : {&Quests().strTimeDay, &Quests().strTimeWeek, &Quests().strTimeMonth})
        EXPECT_EQ(*stamp, "12/17/2026 00:00:00");
    EXPECT_EQ(events.questUpdates, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dated after today"));
    EXPECT_EQ(Quests().GetTimeCountDown().TotalSeconds(), 12 * 3600) << "never longer than a day";
    EXPECT_EQ(Quests().TimeCountWeek().TotalSeconds(), 6 * 86400 + 12 * 3600);

    // From there each period counts from the day it now starts.
    Clock().Set(At(2026, 12, 17, 23, 59, 59));
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests().LstQuestDay, before.LstQuestDay);
    Clock().Set(At(2026, 12, 18));
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests().strTimeDay, "12/18/2026 00:00:00");
    EXPECT_EQ(Quests().LstQuestDay.size(), 5u) << "renewed at the next midnight";
    EXPECT_EQ(Quests().strTimeWeek, "12/17/2026 00:00:00");
    // Seven days from the new start of 12/17. Counted from the old stamp, the week would have run
    // until 12/25.
    Clock().Set(At(2026, 12, 24));
    Record().GetUpDateQuest();
    EXPECT_EQ(Quests().strTimeWeek, "12/24/2026 00:00:00") << "seven days after the new start";
    EXPECT_EQ(Quests().strTimeMonth, "12/17/2026 00:00:00");
}

// An empty reward means the claim must be refused.
struct ClaimCase {
    const char* name;
    QuestSave quest;
    std::optional<ItemStack> reward;
};

class ClaimTest : public QuestMSaveTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimTest, AFinishedQuestIsClaimedOnce) {
    // Claim changes the quest, so it works on a copy of the parameter, and a second copy keeps the
    // state to compare with.
    QuestSave quest = GetParam().quest;
    const QuestSave before = quest;
    EXPECT_EQ(quest.Claim(), GetParam().reward);
    // A successful claim sets the mark, and a refused one leaves it as it was: still true for
    // "AlreadyReceived", still false for "NotFinished".
    EXPECT_EQ(quest.Received, GetParam().reward.has_value() || before.Received);
    EXPECT_EQ(quest.Amount, before.Amount) << "progress goes on counting past a claim";
    EXPECT_EQ(quest.Claim(), std::nullopt) << "a second claim gives nothing";
}

// The daily LEVEL target is 3, so 2 is refused and 7 is paid. An amount of 9 is refused as well
// when the reward was already received.
const ClaimCase CLAIM_CASES[] = {
    {"JustFinished", QuestSave(LOGIN, 0, 1, false, CharID::NONE), ItemStack{ItemID::COIN, 50}},
    {"PastTheTarget", QuestSave(LEVEL, 0, 7, false, CharID::NONE), ItemStack{ItemID::COIN, 100}},
    {"Weekly", QuestSave(LEVEL, 1, 15, false, CharID::NONE), ItemStack{ItemID::GEM, 20}},
    {"NotFinished", QuestSave(LEVEL, 0, 2, false, CharID::NONE), std::nullopt},
    {"AlreadyReceived", QuestSave(LEVEL, 0, 9, true, CharID::NONE), std::nullopt},
    {"NoDefinition", QuestSave(SPENTCRYSTAL, 0, 1000, false, CharID::NONE), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Quests, ClaimTest, ::testing::ValuesIn(CLAIM_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestMSaveTest, AClaimReadBackFromTheFileCannotBeClaimedAgain) {
    DataManager& manager = *DataManager::Instance();
    ASSERT_TRUE(Quests().LstQuestDay[0].Claim());
    manager.SaveData();
    Quests().LstQuestDay[0].Received = false;  // what the record held before: the file must say otherwise
    // Quests() is asked again after the load instead of keeping a reference, so the checks read
    // the record the manager holds by then.
    manager.LoadData();
    EXPECT_TRUE(Quests().LstQuestDay[0].Received);
    EXPECT_EQ(Quests().LstQuestDay[0].Claim(), std::nullopt);
}

// The daily draw against a hand-made catalogue: a data manager that never started holds only what is added.
struct DrawCase {
    const char* name;
    std::vector<QuestID> catalogue;
    size_t dailySize;
};

class DailyDrawTest : public test::RecordTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DailyDrawTest, DrawsAsManyAsThereAreUpToThree) {
    // No tick follows, unlike in StartDataManager, so the manager's start does not run and the
    // catalogue holds just the kinds of this case.
    auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    for (QuestID kind : GetParam().catalogue) {
        auto quest = std::make_unique<QuestData>();
        quest->questID = kind;
        manager.GetCatalogue().Add(std::move(quest));
    }
    // Made a day before the pinned clock, so the stamp of 12/18 at the end shows that the draw
    // itself set it.
    QuestMSave quests = QuestMSave::NewPlayer(At(2026, 12, 17));
    quests.GetNewQuestDay();
    ASSERT_EQ(quests.LstQuestDay.size(), GetParam().dailySize);
    EXPECT_EQ(quests.LstQuestDay[0].QuestID, LOGIN);
    EXPECT_EQ(quests.LstQuestDay[1].QuestID, WATCHADS);
    const std::vector<QuestID> kinds = Kinds(quests.LstQuestDay);
    EXPECT_EQ(std::set<QuestID>(kinds.begin(), kinds.end()).size(), kinds.size());
    // LOGIN and WATCHADS are placed without a draw and log nothing, hence the 2 taken off.
    EXPECT_EQ(log.Count("newquest"), GetParam().dailySize - 2);
    EXPECT_EQ(quests.strTimeDay, "12/18/2026 00:00:00");
}

// The expected size is 2 plus the number of candidates, at most 3: two candidates give 4 and seven
// give 5. An empty catalogue still gives 2, as the fixed pair does not depend on it.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, DailyDrawTest,
    ::testing::Values(
        DrawCase{"OnlyTheFixedTwo", {LOGIN, WATCHADS}, 2}, DrawCase{"Empty", {}, 2},
        DrawCase{"One", {LOGIN, KILL, WATCHADS}, 3}, DrawCase{"Two", {SPIN, LOGIN, WATCHADS, KILL}, 4},
        DrawCase{"Three", {LOGIN, WATCHADS, SPIN, KILL, LEVEL}, 5},
        DrawCase{"Seven", {LOGIN, WATCHADS, SPIN, KILL, LEVEL, TRAVEL, GETITEM, SPENTGEM, SPENTCOIN}, 5},
        // Achievements are never drawn: with only two other kinds, two are drawn.
        DrawCase{"AchievementsAreNoCandidates",
                 {LOGIN, WATCHADS, PASSLEVEL_500, KILL, CLAIM_DAILY, SPIN, OWN_SKIN},
                 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
