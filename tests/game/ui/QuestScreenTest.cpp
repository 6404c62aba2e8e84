// The quest screen as shipped, opened from the home screen of the booted game on a set wall clock: its tabs
// and count-downs, the rows' texts and looks, the claim paid once when its reward lands, the home badge, and
// the renewals the screen makes at a period's end and when the clock moves.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/QuestMSave.hpp"
#include "game/data/RecordTime.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/HomeFrame.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/QuestFrame.hpp"
#include "game/ui/QuestNotify.hpp"
#include "game/ui/QuestView.hpp"
#include "game/ui/widgets/CountDown.hpp"
#include "tests/game/ui/HomeScreenFixture.hpp"

namespace game {
namespace {

using enum QuestID;

// The parts must form a real date, since the optional that FromParts returns is dereferenced
// directly.
engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

// The clock is set in the constructor because SetUp already boots the game. Set any later, the
// lists would carry another day's stamp and the dates and count-downs expected below would not
// hold.
class QuestScreenTest : public hometest::HomeScreenTest {
protected:
    // The record is made on this day: its three lists are stamped 01/01/2027.
    QuestScreenTest() { Clock().Set(At(2027, 1, 1, 10)); }

    engine::Clock& Clock() { return engine.GetPlatform().GetClock(); }
    QuestMSave& Quests() { return Player().QuestMSave; }
    // Clicks through the home screen, so a quest screen that is already open has to be closed
    // first.
    QuestFrame& Open() {
        Click("btn_Quest");
        Seconds(0.5f);
        return Frame<QuestFrame>();
    }
    std::string CountDownText() { return Frame<QuestFrame>().countDown->txt_Text->text; }
    // A record without a coin stack counts as 0 coins.
    int Coins() {
        for (const ItemStack& stack : Player().Eventory)
            if (stack.itemID == ItemID::COIN) return stack.amount;
        return 0;
    }
    bool BadgeShown() {
        QuestNotify* badge = Frame<HomeFrame>().gameObject().GetComponentInChildren<QuestNotify>(true);
        EXPECT_NE(badge, nullptr);
        return badge && badge->disPlay && badge->disPlay->ActiveInHierarchy();
    }
    /// The live row showing data index `i`.
    QuestView* Row(int i) {
        // Looked up on each call, as the rows follow the list shown; null when the index has no
        // live row.
        engine::GameObject* row = Frame<QuestFrame>().myScroller->RowFor(i);
        return row ? row->GetComponent<QuestView>() : nullptr;
    }
    // The rows' claim buttons share one name, so they are counted rather than looked up.
    int VisibleCount(const std::string& name) {
        const hometest::Names buttons = ReadVisibleUi(ui).buttons;
        return static_cast<int>(std::count(buttons.begin(), buttons.end(), name));
    }
    // Reads the file itself, not the record in memory, so it shows what has really been written.
    std::string SavedRecord() {
        std::ifstream in(data.Root() / "GameData.dat");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(QuestScreenTest, OpensOnTheDailyTabFromTheTopAndEachTabShowsItsListAndCountDown) {
    // Each count runs to the midnight that ends the period: 7 x 24 - 10 = 158 hours for the week,
    // 30 x 24 - 10 = 710 for the month and 24 - 10 = 14 for the day. The daily tab comes last
    // because the screen opens on it, so each click really changes the tab.
    struct Case {
        const char* tab;
        QuestPeriod period;
        int rows;
        const char* countDown;  // the first second of the count, from 10:00 on the day the lists were made
        const char* firstRow;
        const char* firstAmount;
    } cases[] = {{"btnWeek", QuestPeriod::Week, 9, "158:00:00", "登录游戏5次", "1/5"},
                 {"btnMonth", QuestPeriod::Month, 9, "710:00:00", "登录游戏20次", "1/20"},
                 {"btnDay", QuestPeriod::Day, 4, "14:00:00", "登录游戏1次", "1/1"}};
    QuestFrame& quests = Open();
    EXPECT_EQ(quests.ShownPeriod(), QuestPeriod::Day);
    EXPECT_EQ(quests.myScroller->RowCount(), 4);
    EXPECT_GT(quests.hightCell, 0.0f) << "the row template's height";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Scrolled to the end first, so that an offset of 0 afterwards is the work of the tab
        // click.
        quests.myScroller->SetScrollOffset(quests.myScroller->MaxScrollOffset());
        // Time has passed since the last case, so the clock goes back to ten for the full count to
        // show.
        Clock().Set(At(2027, 1, 1, 10));
        Click(c.tab);
        EXPECT_EQ(quests.ShownPeriod(), c.period);
        EXPECT_EQ(quests.GetNumberOfCells(), c.rows);
        EXPECT_EQ(quests.myScroller->RowCount(), c.rows);
        EXPECT_EQ(quests.myScroller->ScrollOffset(), 0.0f) << "from the top";
        EXPECT_EQ(CountDownText(), c.countDown);
        ASSERT_NE(Row(0), nullptr);
        EXPECT_EQ(Row(0)->txt_Description->text, c.firstRow);
        EXPECT_EQ(Row(0)->txtAmount->text, c.firstAmount);
        for (const char* tab : {"btnDay", "btnWeek", "btnMonth"}) {
            engine::GameObject* button = FindNamedChild(quests.gameObject(), tab);
            ASSERT_NE(button, nullptr);
            const bool chosen = std::string(tab) == c.tab;
            EXPECT_EQ(FindNamed<engine::UIImage>(*button, "Face")->color,
                      chosen ? engine::Color::Black() : engine::Color::White())
                << tab;
            EXPECT_EQ(FindNamed<engine::Text>(*button, "Label")->color,
                      chosen ? engine::Color::White() : engine::Color::Black())
                << tab;
        }
    }
    // A little over a second leaves about 13:59:58.9, and the text rounds a started second up.
    Seconds(1.1f);
    EXPECT_EQ(CountDownText(), "13:59:59") << "counts down while shown";

    Click("btn_Close");
    Seconds(0.5f);
    // Leaves the hidden screen on the monthly tab. The loop ended on the daily one, so without
    // this the reopening would prove nothing.
    quests.ShowPeriod(QuestPeriod::Month);
    Open();
    EXPECT_EQ(quests.ShownPeriod(), QuestPeriod::Day) << "every opening is on the daily tab";
}

TEST_F(QuestScreenTest, AFinishedQuestIsClaimedOncePaidWhenItsRewardLandsAndTheBadgeGoes) {
    Quests().LstQuestDay[2].Add(2);  // LEVEL 2 of 3: running
    EXPECT_TRUE(BadgeShown()) << "a new player's daily login waits";
    Open();
    QuestView* login = Row(0);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(VisibleCount("btn_Claim"), 1) << "only the finished login";
    EXPECT_EQ(Row(2)->txtAmount->text, "2/3");
    EXPECT_EQ(Coins(), 10);

    // Drops what was logged earlier, so the events counted below belong to the claim.
    analytics.events.clear();
    Click("btn_Claim");
    // The quest is marked at the click, while the coins are still flying. This mark is what turns
    // away a second claim made before the payment.
    EXPECT_TRUE(Quests().LstQuestDay[0].Received);
    EXPECT_EQ(VisibleCount("btn_Claim"), 0) << "the row shows its claimed look";
    EXPECT_FALSE(BadgeShown());
    EXPECT_GT(CollectionController::Find()->Flying(), 0);
    EXPECT_EQ(Coins(), 10) << "paid when the coins land";
    EXPECT_TRUE(analytics.EventsNamed("coin_earn").empty());

    // Called directly, since the button is no longer there to click. The total goes from 10 to 60
    // for one reward of 50; paying twice would give 110.
    login->OnClaim();  // a second claim of the same row
    Seconds(3);
    EXPECT_EQ(Coins(), 60);
    const auto earned = analytics.EventsNamed("coin_earn");
    ASSERT_EQ(earned.size(), 1u);
    ASSERT_EQ(earned[0].parameters.size(), 2u);
    EXPECT_EQ(earned[0].parameters[0].name, "value");
    EXPECT_EQ(std::get<std::string>(earned[0].parameters[0].value), "50") << "whole numbers go as text";
    EXPECT_EQ(earned[0].parameters[1].name, "position");
    EXPECT_EQ(std::get<std::string>(earned[0].parameters[1].value), "quest_panel");

    // Written when the reward was added: the claim comes back from the file and cannot be made again.
    EXPECT_NE(SavedRecord().find("\"Received\": true"), std::string::npos);
    // Cleared in memory first, so a true value after LoadData can only have come from the file.
    Quests().LstQuestDay[0].Received = false;
    DataManager::Instance()->LoadData();
    EXPECT_TRUE(Quests().LstQuestDay[0].Received);
    EXPECT_EQ(Coins(), 60);
    // Shows the list again so that row 0 stands for the loaded quest before it is claimed once
    // more.
    Frame<QuestFrame>().ShowPeriod(QuestPeriod::Day);
    Row(0)->OnClaim();
    Seconds(3);
    EXPECT_EQ(Coins(), 60);
    EXPECT_EQ(analytics.EventsNamed("coin_earn").size(), 1u);
}

TEST_F(QuestScreenTest, ARowNamesItsTargetAndAKillQuestItsCharacter) {
    // The second value of a QuestSave picks the target: for KILL, 0, 1 and 2 give 10, 60 and 250.
    // The character picks the wording: no character and a boss share the general enemy sentence,
    // while a weapon or potion is named in a "Get" sentence that is the same in both languages.
    struct Case {
        QuestSave quest;
        const char* zh;
        const char* en;
    } cases[] = {
        {QuestSave(KILL, 0, 0, false, CharID::NONE), "淘汰 10 敌人",
         "Defeat enemies ×10"},  // the fallback enemy
        {QuestSave(KILL, 1, 0, false, CharID::ENEMY1_3), "淘汰 60 敌人", "Defeat enemies ×60"},  // a boss
        {QuestSave(KILL, 0, 0, false, CharID::WEAPON01_0), "Get 10 木剑", "Get 10 木剑"},
        {QuestSave(KILL, 2, 0, false, CharID::HARMFUL_ADD), "Get 250 力量药水", "Get 250 力量药水"},
        {QuestSave(LEVEL, 0, 0, false, CharID::NONE), "通过3个关卡", "Pass levels ×3"},
        {QuestSave(SPENTCOIN, 1, 0, false, CharID::NONE), "花费500枚金币", "Spend coins ×500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zh);
        // Description uses the language set at the time of the call, so it is switched before each
        // one. The fixture's TearDown restores the default.
        TextTable::SetLanguage("zh");
        EXPECT_EQ(QuestView::Description(c.quest), c.zh);
        TextTable::SetLanguage("en");
        EXPECT_EQ(QuestView::Description(c.quest), c.en);
    }
}

TEST_F(QuestScreenTest, TheShownCountDownRenewsItsPeriodWhenItEnds) {
    // A month here is thirty days from the stamp, not a calendar month, so lists made on 01/01 end
    // on 01/31. The cases are in order of time, so the clock only moves forward.
    struct Case {
        const char* tab;
        engine::DateTime end;  // the midnight that ends the period of lists made on 01/01/2027
        QuestPeriod period;
    } cases[] = {{"btnDay", At(2027, 1, 2), QuestPeriod::Day},
                 {"btnWeek", At(2027, 1, 8), QuestPeriod::Week},
                 {"btnMonth", At(2027, 1, 31), QuestPeriod::Month}};
    // Progress on one quest keeps the old weekly and monthly lists different from a fresh draw,
    // even if the same quests came up again.
    Quests().LstQuestWeek[2].Add(3);
    Quests().LstQuestMonth[2].Add(3);
    QuestFrame& quests = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Each case begins by closing the screen, which is why it is opened once before the loop.
        Click("btn_Close");
        Seconds(0.5f);
        // Opened two seconds before the end: the day is not over, nothing is renewed yet.
        Clock().Set(c.end.AddSeconds(-2));
        Open();
        Click(c.tab);
        EXPECT_EQ(*quests.lstData(), *QuestListOf(c.period));
        // Opening and clicking have used up over half a second, so about 1.4 seconds remain,
        // rounded up to 2.
        EXPECT_EQ(CountDownText(), "00:00:02");
        // A copy, because the renewal changes the list behind lstData and a reference would be
        // compared with itself.
        const std::vector<QuestSave> shown = *quests.lstData();
        // Three seconds carry the clock about a second and a half past the end, with the screen
        // open all the while.
        Seconds(3);
        const std::vector<QuestSave>& renewed = *quests.lstData();
        EXPECT_NE(renewed, shown);
        for (const QuestSave& q : renewed) {
            EXPECT_LT(static_cast<int>(q.QuestID), 201) << "no achievement in a renewed list";
            EXPECT_FALSE(q.Received);
        }
        EXPECT_EQ(quests.myScroller->RowCount(), static_cast<int>(renewed.size())) << "the rows follow";
        const std::string stamp = c.period == QuestPeriod::Day    ? Quests().strTimeDay
                                  : c.period == QuestPeriod::Week ? Quests().strTimeWeek
                                                                  : Quests().strTimeMonth;
        // The new stamp is the midnight that ended the old period, not the moment of the renewal.
        EXPECT_EQ(stamp, ToDateText(c.end));
        // The day has about 86,398 seconds left by now, so five seconds of slack are enough; the
        // week and the month have far more.
        EXPECT_GT(TimeLeftOf(Quests(), c.period).TotalSeconds(), 86400 - 5) << "a whole period again";
    }
}

TEST_F(QuestScreenTest, AClockMovedWhileTheScreenIsOpenBringsThePeriodsUpToDate) {
    Quests().LstQuestDay[2].Add(2);
    QuestFrame& quests = Open();
    // A full copy, since Quests() refers to the live record that the clock changes are about to
    // alter.
    const QuestMSave before = Quests();

    // The stamps now lie in the future. Left alone, the daily count would run to midnight on 01/02
    // and show 38 hours; moved back to this day, it shows 24 - 10 = 14.
    Clock().Set(At(2026, 12, 31, 10));  // back a day
    Seconds(0.2f);
    EXPECT_EQ(Quests().LstQuestDay, before.LstQuestDay) << "kept, progress and all";
    EXPECT_EQ(Quests().strTimeDay, "12/31/2026 00:00:00");
    EXPECT_EQ(Quests().strTimeWeek, "12/31/2026 00:00:00");
    EXPECT_EQ(CountDownText(), "14:00:00") << "never longer than a day";

    // Only 22 hours later, but a midnight has passed, and that is what ends the daily list. The
    // new count is 24 - 8 = 16 hours.
    Clock().Set(At(2027, 1, 1, 8));  // on past the next midnight
    Seconds(0.2f);
    EXPECT_EQ(Quests().strTimeDay, "01/01/2027 00:00:00");
    ASSERT_EQ(Quests().LstQuestDay.size(), 5u) << "a new draw";
    EXPECT_EQ(quests.myScroller->RowCount(), 5);
    // The target is read from the drawn quest, because the draw is not fixed. The 0 shows that the
    // progress of 2 did not carry over.
    EXPECT_EQ(Row(2)->txtAmount->text, "0/" + std::to_string(Quests().LstQuestDay[2].lvlData()->amount));
    // Stamped 12/31, the week runs to 01/07, so one day later it is not due.
    EXPECT_EQ(Quests().strTimeWeek, "12/31/2026 00:00:00") << "the week goes on";
    EXPECT_EQ(CountDownText(), "16:00:00");
}

}  // namespace
}  // namespace game
