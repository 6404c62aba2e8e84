/*
 * Takes a clock through its modes on a fake local time and a fake steady counter, so that all but
 * the last test are independent of real time. An unset clock follows local time; a set one counts
 * on from its given moment, by Advance or by the steady counter, depending on its drive. AdvanceBy
 * shifts the reading in either state.
 */
#include "engine/platform/Clock.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// The call to value() throws for an impossible date, so a mistyped test date fails at once.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime::FromParts(year, month, day, hour, minute, second).value();
}

// A machine whose local time and steady counter the test moves by hand.
struct FakeMachine {
    DateTime local = At(2026, 6, 1, 12, 0, 0);
    double steady = 1000.0;

    // The lambdas read the fields through this, so later changes to them reach the clock, and the
    // machine must not move or die while a clock uses it.
    ClockSources Sources() {
        return {[this] { return local; }, [this] { return steady; }};
    }
};

class ClockTest : public ::testing::Test {
protected:
    FakeMachine machine;
};

TEST_F(ClockTest, UnsetClockShowsLocalTimeAndIgnoresFrames) {
    Clock clock(machine.Sources());
    EXPECT_FALSE(clock.IsSet());
    EXPECT_EQ(clock.Now(), machine.local);
    clock.Advance(3600);
    EXPECT_EQ(clock.Now(), machine.local);
    machine.local = machine.local.AddSeconds(5);
    EXPECT_EQ(clock.Now(), At(2026, 6, 1, 12, 0, 5));
    EXPECT_EQ(clock.Today(), At(2026, 6, 1));
}

TEST_F(ClockTest, AdvanceByShiftsEveryMode) {
    Clock clock(machine.Sources());
    // The shift is added to local time, 12:00 plus 1800 s giving 12:30, until UseSystemTime drops
    // it.
    clock.AdvanceBy(1800);
    EXPECT_EQ(clock.Now(), At(2026, 6, 1, 12, 30, 0));
    clock.UseSystemTime();
    EXPECT_EQ(clock.Now(), machine.local);

    clock.Set(At(2026, 12, 31, 23, 59, 0));
    clock.AdvanceBy(60);
    EXPECT_EQ(clock.Now(), At(2027, 1, 1));
    // Unlike Advance, AdvanceBy accepts a negative amount: 86400 s is one day back.
    clock.AdvanceBy(-86400);
    EXPECT_EQ(clock.Now(), At(2026, 12, 31));
}

TEST_F(ClockTest, SetFrameDrivenClockMovesOnlyWithFrames) {
    Clock clock(At(2026, 12, 18, 23, 59, 58), Clock::Drive::Frames, machine.Sources());
    EXPECT_TRUE(clock.IsSet());
    // Both sources jump, yet neither may move a clock that is driven by frames.
    machine.steady += 500;
    machine.local = machine.local.AddDays(3);
    EXPECT_EQ(clock.Now(), At(2026, 12, 18, 23, 59, 58));

    // Sixty frames of 1/60 s make exactly one second, whatever the rounding of the sum.
    for (int i = 0; i < 60; ++i) clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), At(2026, 12, 18, 23, 59, 59));
    for (int i = 0; i < 59; ++i) clock.Advance(1.0f / 60.0f);
    EXPECT_EQ(clock.Now(), At(2026, 12, 18, 23, 59, 59));  // a fraction short of the next second
    // Fractions carry over between frames: this step completes the 59/60 s gathered so far and
    // rolls the date over.
    clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.Now(), At(2026, 12, 19));
    clock.Advance(-10);  // never backwards
    EXPECT_EQ(clock.Now(), At(2026, 12, 19));
}

TEST_F(ClockTest, SetRealTimeClockFollowsSteadyTime) {
    Clock clock(machine.Sources());
    clock.SetDrive(Clock::Drive::RealTime);
    clock.Set(At(2026, 1, 1));
    clock.Advance(100);  // frames do not count twice
    // Now shows whole seconds, so 90.5 s read as 1:30.
    machine.steady += 90.5;
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 1, 30));
    clock.AdvanceBy(30);
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 2, 0));
}

TEST_F(ClockTest, ChangingDriveKeepsTimeContinuous) {
    Clock clock(At(2026, 1, 1), Clock::Drive::RealTime, machine.Sources());
    machine.steady += 10;
    // The time reached becomes the start for the new drive. That gives 10 steady seconds, then 5
    // from Advance, then 45 steady ones, 60 in all; the 10 steady seconds that pass under Frames
    // are not counted.
    clock.SetDrive(Clock::Drive::Frames);
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 0, 10));
    machine.steady += 10;
    clock.Advance(5);
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 0, 15));
    clock.SetDrive(Clock::Drive::RealTime);
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 0, 15));
    machine.steady += 45;
    EXPECT_EQ(clock.Now(), At(2026, 1, 1, 0, 1, 0));
}

TEST_F(ClockTest, SetAgainRestartsFromTheNewMoment) {
    Clock clock(At(2026, 1, 1), Clock::Drive::Frames, machine.Sources());
    clock.Advance(1000);
    // Set must drop the 1000 s already counted, or the reading would be 16 minutes 40 seconds
    // ahead.
    clock.Set(At(2030, 5, 5, 5, 5, 5));
    EXPECT_EQ(clock.Now(), At(2030, 5, 5, 5, 5, 5));
    clock.Advance(1);
    EXPECT_EQ(clock.Now(), At(2030, 5, 5, 5, 5, 6));
}

TEST(ClockSystemTest, SystemSourcesGiveAPlausibleTime) {
    Clock clock;
    const DateTime now = clock.Now();
    // The real sources are in use here, so only a wide range of years can be checked.
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE(now.Year(), 2200);
}

}  // namespace
}  // namespace engine
