// The daily reward as shipped, in the booted home scene on the settable clock: which days can be claimed for
// a record's days online and claims, what the selected day shows, and what a claim pays, writes and refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/DailyFrame.hpp"
#include "game/ui/widgets/CheckBox.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "game/ui/widgets/ItemListener.hpp"
#include "tests/game/ui/HomeScreenFixture.hpp"

namespace game {
namespace {

engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

class DailyFrameTest : public hometest::HomeScreenTest {
protected:
    engine::Clock& Clock() { return engine.GetPlatform().GetClock(); }
    DailyFrame& Open() {
        Click("btn_Daily");
        Seconds(0.5f);
        return Frame<DailyFrame>();
    }
    /// The mark each box shows, a letter a day: C claimed, L locked, A to claim, ? none or more than one.
    static std::string Marks(const DailyFrame& frame) {
        std::string marks;
        for (const engine::Ref<CheckBox>& box : frame.lstCheckBox) {
            const bool c = box->check->ActiveSelf(), l = box->unCheck->ActiveSelf(),
                       a = box->isClaim->ActiveSelf();
            marks += c + l + a != 1 ? '?' : c ? 'C' : l ? 'L' : 'A';
        }
        return marks;
    }
    /// The start of the app on a later day: the record's day check, as the data manager makes it.
    void StartOn(engine::DateTime day) {
        Clock().Set(day);
        Player().saveTime.CheckDayOnline();
    }
    void SelectDay(DailyFrame& frame, int index) {
        Click("btnDay" + std::to_string(index + 1));
        EXPECT_EQ(frame.idCurrent, index);
    }
    int Amount(ItemID id) { return ItemListener::AmountOf(&Player(), id); }
    static bool CanClaim(const DailyFrame& frame) { return frame.btnClaim->interactable; }
};

TEST_F(DailyFrameTest, TheMarksFollowTheDaysOnlineAndTheClaims) {
    struct Case {
        int dayOnline;
        std::vector<int> dayClaim;
        const char* marks;
        bool claimable;
    } cases[] = {
        {0, {}, "ALLLLLL", true},                      // a new player: day 1 at once
        {4, {}, "AAAAALL", true},                      // five days played, none claimed: none lost
        {4, {0, 1, 3}, "CCACALL", true},               // claimed out of order
        {6, {0, 1, 2, 3, 4, 5, 6}, "CCCCCCC", false},  // the week done
        {30, {6, 0}, "CAAAAAC", true},                 // long after: no new week, the rest still waits
    };
    DailyFrame& frame = Open();
    ASSERT_EQ(frame.lstCheckBox.size(), 7u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        Player().saveTime.dayOnline = c.dayOnline;
        Player().DailyRewardSave.dayClaim = c.dayClaim;
        frame.CheckCanClaim();
        EXPECT_EQ(Marks(frame), c.marks);
        const DailyFrame::State state = DailyFrame::ReadState();
        EXPECT_EQ(state.day, c.dayOnline + 1);
        EXPECT_EQ(state.claimable, c.claimable);
    }
}

TEST_F(DailyFrameTest, TheSelectedDayShowsItsRewardChestAndNumberAndClaimsOnlyWhenItCan) {
    DailyFrame& frame = Open();
    ASSERT_EQ(frame.lstReward.size(), 7u);
    EXPECT_EQ(frame.idCurrent, 0) << "day 1 selected when built";
    const engine::Color authored = frame.txtAmout->color;
    struct Case {
        int index;
        const char* day;
        const char* amount;
        bool coin;
    } cases[] = {{2, "天 3", "5 GEM", false}, {0, "天 1", "100 COIN", true}, {4, "天 5", "5 CRYSTAL", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        SelectDay(frame, c.index);
        EXPECT_EQ(frame.txtDay->text, c.day);
        EXPECT_EQ(frame.txtAmout->text, c.amount);
        EXPECT_EQ(frame.txtAmout->color, c.coin ? authored : engine::Color(0, 1, 0, 1))
            << "green but for coins";
        const ItemIcon* chest = frame.imgChest->gameObject().GetComponent<ItemIcon>();
        ASSERT_NE(chest, nullptr);
        EXPECT_EQ(chest->IconName(), c.coin ? "icon/chest_gold" : "icon/chest_gem");
        for (const engine::Ref<CheckBox>& box : frame.lstCheckBox)
            EXPECT_FLOAT_EQ(box->transform().LocalScale().x, box->id == c.index ? 1.2f : 1.0f);
        EXPECT_EQ(CanClaim(frame), c.index == 0) << "a new player can claim day 1 only";
        EXPECT_EQ(frame.objLocked->ActiveSelf(), c.index != 0);
        EXPECT_FALSE(frame.objClaim->ActiveSelf());
    }
}

TEST_F(DailyFrameTest, AClaimIsMarkedAtOncePaidWhenItLandsWrittenAndNeverPaidTwice) {
    DailyFrame& frame = Open();
    const int coins = Amount(ItemID::COIN);
    Click("btnClaim");
    EXPECT_EQ(Player().DailyRewardSave.dayClaim, std::vector<int>{0});
    EXPECT_EQ(Marks(frame), "CLLLLLL");
    EXPECT_FALSE(CanClaim(frame));
    EXPECT_TRUE(frame.objClaim->ActiveSelf());
    EXPECT_GT(CollectionController::Instance()->Flying(), 0);
    EXPECT_EQ(Amount(ItemID::COIN), coins) << "paid when the icons land";
    Seconds(2.5f);
    EXPECT_EQ(Amount(ItemID::COIN), coins + 100);
    Tick();
    EXPECT_FALSE(DataManager::Instance()->HasUnsavedChange()) << "written at the end of the frame";

    frame.BtnClaim();  // whatever presses it, a claimed day pays nothing more
    Seconds(2.5f);
    EXPECT_EQ(Amount(ItemID::COIN), coins + 100);
    EXPECT_EQ(Player().DailyRewardSave.dayClaim, std::vector<int>{0});
    DataManager::Instance()->LoadData();
    EXPECT_EQ(Player().DailyRewardSave.dayClaim, std::vector<int>{0}) << "read back from the file";
    EXPECT_EQ(Amount(ItemID::COIN), coins + 100);
}

TEST_F(DailyFrameTest, DaysComeWithStartsOnLaterDaysAndAMissedDayWaits) {
    Clock().Set(At(2026, 6, 1, 23, 59, 0));
    Player().saveTime.lastTimeOnline = "06/01/2026 00:00:00";
    DailyFrame& frame = Open();
    Click("btnClaim");
    Seconds(2.5f);

    // Midnight passes while the app runs: the day counts only at the next start.
    Clock().Set(At(2026, 6, 2, 0, 0, 30));
    frame.CheckCanClaim();
    EXPECT_EQ(Marks(frame), "CLLLLLL");
    EXPECT_FALSE(DailyFrame::ReadState().claimable);

    StartOn(At(2026, 6, 2, 8, 0, 0));
    StartOn(At(2026, 6, 2, 20, 0, 0));  // the same day again
    EXPECT_EQ(Player().saveTime.dayOnline, 1);
    frame.CheckCanClaim();
    EXPECT_EQ(Marks(frame), "CALLLLL");

    // Day 2 not claimed, two days skipped: the next start makes days 2 and 3 claimable together.
    StartOn(At(2026, 6, 5, 9, 0, 0));
    frame.CheckCanClaim();
    EXPECT_EQ(Marks(frame), "CAALLLL");
    const int gems = Amount(ItemID::GEM);
    SelectDay(frame, 2);
    Click("btnClaim");
    Seconds(2.5f);
    EXPECT_EQ(Amount(ItemID::GEM), gems + 5);
    SelectDay(frame, 1);
    EXPECT_TRUE(CanClaim(frame)) << "day 2 still waits";

    // Seven days and more later the week is all claimable, and once claimed nothing is left.
    for (int d = 6; d <= 12; ++d) StartOn(At(2026, 6, d, 9, 0, 0));
    frame.CheckCanClaim();
    EXPECT_EQ(Marks(frame), "CACAAAA");
    for (int index : {1, 3, 4, 5, 6}) {
        SelectDay(frame, index);
        Click("btnClaim");
    }
    Seconds(2.5f);
    EXPECT_EQ(Marks(frame), "CCCCCCC");
    EXPECT_EQ(Player().DailyRewardSave.dayClaim, (std::vector<int>{0, 2, 1, 3, 4, 5, 6}));
    EXPECT_FALSE(DailyFrame::ReadState().claimable);
    SelectDay(frame, 6);
    EXPECT_FALSE(CanClaim(frame));
}

}  // namespace
}  // namespace game
