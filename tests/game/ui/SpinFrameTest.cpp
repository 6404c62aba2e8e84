// The lucky wheel as shipped, in the booted home scene on the service doubles and the settable clock: when
// the free spin comes, the draw and the wheel's angles, what a spin pays and when, and spins refused.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <variant>

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/QuestID.hpp"
#include "game/data/RecordTime.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/SpinArrow.hpp"
#include "game/ui/SpinFrame.hpp"
#include "game/ui/SpinSegments.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/widgets/CountDown.hpp"
#include "game/ui/widgets/ItemListener.hpp"
#include "game/ui/widgets/ItemStackView.hpp"
#include "tests/game/ui/HomeScreenFixture.hpp"

namespace game {
namespace {

using sdk::AdFormat;

// The result of FromParts is dereferenced unchecked, so the parts have to form a valid date.
engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

const engine::DateTime TAKEN = At(2026, 6, 1, 10, 0, 0);

class SpinFrameTest : public hometest::HomeScreenTest {
protected:
    engine::Clock& Clock() { return engine.GetPlatform().GetClock(); }
    /// The last free spin was taken at TAKEN and the clock shows `now`; the wheel is then opened from home.
    SpinFrame& OpenAt(engine::DateTime now) {
        // The record and the clock are both set before the click, so the wheel finds them when it
        // opens. The home screen has to be on top, because that is where btn_Spin is.
        Player().SpinSave.str_timeStart = ToDateText(TAKEN);
        Clock().Set(now);
        Click("btn_Spin");
        return Frame<SpinFrame>();
    }
    int Amount(ItemID id) { return ItemListener::AmountOf(&Player(), id); }
    // The result -1 means that this week's quests hold no spin quest. Tests compare the value
    // before and after a spin, so the starting amount does not matter.
    int WeeklySpins() {
        for (const QuestSave& quest : Player().QuestMSave.LstQuestWeek)
            if (quest.QuestID == QuestID::SPIN) return quest.Amount;
        return -1;
    }
    static float WheelAngle(const SpinFrame& frame) { return frame.wheel->transform().LocalEulerAngles().z; }
    std::string Notice() { return TextNotify::Instance()->LastText(); }
};

// The cool-down is 1800 s from 10:00:00. At 10:29:59 one second is left and at 10:30:00 the spin
// is free, so the end of the wait is included; at the very start the whole 30 minutes are shown.
TEST_F(SpinFrameTest, TheFreeSpinComesThirtyMinutesAfterTheLastAndTheCountDownSaysHowLong) {
    struct Case {
        engine::DateTime now;
        bool free;
        const char* countDown;
    } cases[] = {{At(2026, 6, 1, 10, 29, 59), false, "00:00:01"},
                 {At(2026, 6, 1, 10, 30, 0), true, nullptr},
                 {At(2026, 6, 1, 10, 0, 0), false, "00:30:00"},
                 {At(2026, 6, 2, 8, 0, 0), true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ToDateText(c.now));
        SpinFrame& frame = OpenAt(c.now);
        const SpinFrame::State state = SpinFrame::ReadState();
        EXPECT_EQ(state.free, c.free);
        EXPECT_EQ(Visible("btn_FreeSpin"), c.free);
        if (!c.free) {
            EXPECT_EQ(frame.countDown->txt_Text->text, c.countDown);
            EXPECT_EQ(state.secondsToFree, (TAKEN.AddSeconds(1800) - c.now).TotalSeconds());
        }
        // Closes the wheel so that the next case can open it from home again.
        Click("btnHome");
        Seconds(0.5f);
    }
}

TEST_F(SpinFrameTest, TheCountDownTurnsIntoTheFreeButtonAtZeroAndFollowsAClockThatJumps) {
    SpinFrame& frame = OpenAt(At(2026, 6, 1, 10, 29, 58));
    EXPECT_EQ(frame.countDown->txt_Text->text, "00:00:02");
    Seconds(1);
    EXPECT_EQ(frame.countDown->txt_Text->text, "00:00:01");
    EXPECT_FALSE(Visible("btn_FreeSpin"));
    // Together with the second before, this passes 10:30:00 by a tenth of a second.
    Seconds(1.1f);
    EXPECT_TRUE(Visible("btn_FreeSpin")) << "at 10:30:00";

    // The device clock set back: a start after now counts down a whole cool-down from now, never longer.
    Clock().Set(At(2026, 6, 1, 9, 0, 0));
    Tick(2);
    // The start at 10:00 would lie an hour ahead of the new time, which would mean a wait of 90
    // minutes. It is moved to 09:00:00 instead, and the count starts at 30 minutes.
    EXPECT_EQ(Player().SpinSave.str_timeStart, "06/01/2026 09:00:00");
    EXPECT_FALSE(Visible("btn_FreeSpin"));
    EXPECT_EQ(frame.countDown->txt_Text->text, "00:30:00");
    // And forward again: the free spin is there within a frame.
    Clock().Set(At(2026, 6, 1, 9, 45, 0));
    Tick(2);
    EXPECT_TRUE(Visible("btn_FreeSpin"));
}

TEST_F(SpinFrameTest, AStartSnapsDownToASegmentsEdgeAndEverySpinEndsInTheMiddleOfItsSegment) {
    struct Snap {
        float z, snapped;
    } snaps[] = {{0, 0}, {44.9f, 0}, {45, 45}, {100, 90}, {359, 315}, {-10, -45}, {-50, -90}};
    // Angles go down to a multiple of 45, also below zero: -10 becomes -45 and not 0.
    for (const Snap& s : snaps) EXPECT_FLOAT_EQ(SnapSpinAngle(s.z), s.snapped) << s.z;

    SpinFrame& frame = OpenAt(At(2026, 6, 1, 10, 5, 0));
    // TargetCell also brings the wheel into a single turn: -30 is the same place as 330 and snaps
    // to 315, and two whole turns become 0.
    for (const auto& [z, snapped] : {std::pair{100.0f, 90.0f}, {-30.0f, 315.0f}, {720.0f, 0.0f}}) {
        frame.wheel->transform().SetLocalEulerAngles({0, 0, z});
        frame.TargetCell();
        EXPECT_FLOAT_EQ(WheelAngle(frame), snapped) << z;
    }
    EXPECT_TRUE(log.Contains("AngleSpin:"));

    // The wheel stopped at a spin's end has that segment under the pointer, whatever the segment.
    ASSERT_EQ(frame.lstView.size(), 8u);
    for (int a = 0; a < SPIN_SEGMENTS; ++a) {
        // The limit is -1417.5: four turns of 360, less the half segment of 22.5 that leads to a
        // segment's middle.
        EXPECT_LE(SpinTargetAngle(a), -1440 + 22.5f) << "four whole turns at least";
        // Puts the wheel straight at the end of a spin and asks the arrow what it points at, which
        // ties the angle formula to the layout of the views.
        frame.wheel->transform().SetLocalEulerAngles({0, 0, SpinTargetAngle(a)});
        frame.arrow->Detect();
        EXPECT_EQ(frame.arrow->ViewCol(), frame.lstView[static_cast<size_t>(a)].Get()) << a;
    }
}

TEST_F(SpinFrameTest, EverySegmentIsDrawnAsOften) {
    // A fixed seed makes the counts the same on every run, so the limits cannot fail by chance.
    std::mt19937 rng(20260601);
    std::array<int, SPIN_SEGMENTS> counts{};
    constexpr int DRAWS = 16000;
    // With at(), a segment outside the range throws instead of writing past the array.
    for (int i = 0; i < DRAWS; ++i) ++counts.at(static_cast<size_t>(DrawSegment(SPIN_SEGMENTS, rng)));
    for (int n : counts) {
        // The average is 16000 / 8 = 2000, so each count has to lie between 1800 and 2200.
        EXPECT_GT(n, DRAWS / SPIN_SEGMENTS * 9 / 10);
        EXPECT_LT(n, DRAWS / SPIN_SEGMENTS * 11 / 10);
    }
    EXPECT_EQ(DrawSegment(0, rng), 0) << "no segments";
}

TEST_F(SpinFrameTest, AFreeSpinTurnsFiveSecondsToTheDrawnSegmentAndPaysItsPrizeWhenTheIconsLand) {
    for (unsigned seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        SpinFrame& frame = OpenAt(At(2026, 6, 1, 11, 0, 0));
        // The shared generator is seeded after the wheel has opened and then copied. The copy
        // draws the same segment as the coming spin without advancing the original, so the prize
        // is known beforehand. Nothing else may draw from the generator before the click.
        Extentions::Rng().seed(seed);
        std::mt19937 probe = Extentions::Rng();
        const int expected = DrawSegment(SPIN_SEGMENTS, probe);
        // Rewards and views share the segment's index, so one number gives both the prize and the
        // view that has to light up.
        const ItemStack prize = frame.lstReward.at(static_cast<size_t>(expected));
        const int before = Amount(prize.itemID), spins = WeeklySpins();
        analytics.events.clear();

        Click("btn_FreeSpin");
        EXPECT_EQ(frame.TargetSegment(), expected);
        EXPECT_TRUE(SpinFrame::ReadState().spinning);
        EXPECT_EQ(WeeklySpins(), spins + 1) << "a spin quest counts at once";
        EXPECT_EQ(Player().SpinSave.str_timeStart, ToDateText(RecordNow())) << "the cool-down starts again";
        EXPECT_FALSE(Visible("btn_FreeSpin"));
        EXPECT_FALSE(frame.btnHome->interactable) << "no way out while the wheel turns";
        // Another spin while it turns is refused; the ad is not even asked for.
        Click("btn_AdsSpin");
        EXPECT_EQ(Notice(), "The wheel is spinning !");
        EXPECT_EQ(ads.Count("show", AdFormat::Rewarded), 0);

        // The checks at 4.8 s and 5.1 s close in on the five seconds of the turn from both sides.
        Seconds(4.8f);
        EXPECT_TRUE(SpinFrame::ReadState().spinning);
        Seconds(0.3f);
        EXPECT_FALSE(SpinFrame::ReadState().spinning);
        // The angle still contains the whole turns, as the target is never above -1417.5.
        EXPECT_FLOAT_EQ(WheelAngle(frame), SpinTargetAngle(expected));
        EXPECT_EQ(frame.arrow->ViewCol(), frame.lstView[static_cast<size_t>(expected)].Get());
        EXPECT_TRUE(frame.btnHome->interactable);
        // The lit segment is the prize's, the others dark.
        for (size_t i = 0; i < frame.lstView.size(); ++i)
            EXPECT_EQ(SegmentHighlight(*frame.lstView[i])->color.a,
                      static_cast<int>(i) == expected ? 1.0f : 0.0f);
        EXPECT_GT(CollectionController::Instance()->Flying(), 0);
        EXPECT_EQ(Amount(prize.itemID), before) << "paid when the icons land";
        Seconds(2.5f);
        EXPECT_EQ(Amount(prize.itemID), before + prize.amount);
        // The events were cleared before the click, so exactly one may be there: the amount as
        // text first, then where it was earned.
        const auto earned = analytics.EventsNamed("coin_earn");
        ASSERT_EQ(earned.size(), 1u);
        EXPECT_EQ(std::get<std::string>(earned[0].parameters.at(0).value), std::to_string(prize.amount));
        EXPECT_EQ(std::get<std::string>(earned[0].parameters.at(1).value), "spin_panel");
        Tick();
        EXPECT_FALSE(DataManager::Instance()->HasUnsavedChange()) << "written at the end of the frame";
        // Back to home for the next seed; OpenAt then resets the record and the clock, so the spin
        // is free again.
        Click("btnHome");
        Seconds(0.5f);
    }
}

TEST_F(SpinFrameTest, AnAdSpinLeavesTheFreeSpinAloneAndAnAdNotWatchedSpinsNothing) {
    // Ten minutes after the last free spin the next one is not due, so only an ad can turn the
    // wheel.
    SpinFrame& frame = OpenAt(At(2026, 6, 1, 10, 10, 0));
    const std::string start = Player().SpinSave.str_timeStart;
    const int spins = WeeklySpins();

    Click("btn_AdsSpin");  // no ad to be had
    EXPECT_EQ(Notice(), "未加载！      ");
    EXPECT_FALSE(frame.isWheel);
    ads.SetReady(AdFormat::Rewarded, true);
    Click("btn_AdsSpin");
    ads.Hidden(AdFormat::Rewarded);  // closed before its end
    Tick();
    EXPECT_FALSE(frame.isWheel);
    EXPECT_EQ(WeeklySpins(), spins);

    ads.SetReady(AdFormat::Rewarded, true);
    Click("btn_AdsSpin");
    ads.RewardReceived(AdFormat::Rewarded);
    ads.Hidden(AdFormat::Rewarded);
    Tick();
    EXPECT_TRUE(frame.isWheel);
    EXPECT_EQ(WeeklySpins(), spins + 1);
    int shows = 0;
    // Three presses give two shows: the first found no ad ready and got no further than the
    // notice.
    for (const auto& call : ads.CallsOf("show", AdFormat::Rewarded)) shows += call.placement == "DoSpinAds";
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(Player().SpinSave.str_timeStart, start);
    // The wait still counts from 10:00, so at 10:10 there are 20 minutes left; an ad spin that
    // restarted it would show 30.
    EXPECT_EQ(frame.countDown->txt_Text->text, "00:20:00");
}

TEST_F(SpinFrameTest, ASpinTheAppLeavesBeforeTheWheelStopsIsPaidAtOnceAndSaved) {
    SpinFrame& frame = OpenAt(At(2026, 6, 1, 12, 0, 0));
    Extentions::Rng().seed(3);
    std::mt19937 probe = Extentions::Rng();
    const ItemStack prize = frame.lstReward.at(static_cast<size_t>(DrawSegment(SPIN_SEGMENTS, probe)));
    const int before = Amount(prize.itemID);
    Click("btn_FreeSpin");
    Seconds(1);
    // Leaves the app one second into the five of the turn. The prize has to be in the record and
    // saved by the time this call returns, since no frame is run before the checks.
    engine.SendApplicationPause(true);
    EXPECT_FALSE(frame.isWheel);
    EXPECT_EQ(Amount(prize.itemID), before + prize.amount);
    EXPECT_FALSE(DataManager::Instance()->HasUnsavedChange());
    engine.SendApplicationPause(false);
    // Three more seconds after the return give a late payment time to show up.
    Seconds(3);
    EXPECT_EQ(Amount(prize.itemID), before + prize.amount) << "paid once";
    // Replaces the record in memory with the saved one, which has to hold both the prize and the
    // moment the spin was taken.
    DataManager::Instance()->LoadData();
    EXPECT_EQ(Amount(prize.itemID), before + prize.amount) << "read back from the file";
    EXPECT_EQ(Player().SpinSave.str_timeStart, "06/01/2026 12:00:00");
}

}  // namespace
}  // namespace game
