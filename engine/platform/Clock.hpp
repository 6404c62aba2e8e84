#pragma once
// Clock: the wall clock of the game. Every date the game uses (days online, quests, spin timer) comes from
// it.

#include <functional>

#include "engine/platform/DateTime.hpp"

namespace engine {

/// Where a Clock reads the machine's time; tests pass fakes, the game the system.
struct ClockSources {
    std::function<DateTime()> localNow;     // the system's local civil time
    std::function<double()> steadySeconds;  // a monotonic seconds counter
    static ClockSources System();
};

/// The settable wall clock (main thread only). Unset, it shows the system's local time; once set (Set, or
/// a fake start from --fake-now) it runs on from the set moment, driven by frames or by real elapsed time.
class Clock {
public:
    /// How a set clock moves on. Frames: only Advance moves it (headless runs and tests, reproducible).
    /// RealTime: it follows the steady clock, so a window build with a fake start still ticks normally.
    enum class Drive { Frames, RealTime };

    explicit Clock(ClockSources sources = ClockSources::System());
    Clock(DateTime fakeStart, Drive drive, ClockSources sources = ClockSources::System());

    /// The current local date and time, whole seconds.
    DateTime Now() const;
    /// Today at midnight.
    DateTime Today() const { return Now().Date(); }

    /// From now on the clock shows `now` and runs on from it with the current drive.
    void Set(DateTime now);
    /// Back to the system's local time (dropping any AdvanceBy offset).
    void UseSystemTime();
    bool IsSet() const { return set_; }
    /// Changes how a set clock moves on, without a jump in Now().
    void SetDrive(Drive drive);
    Drive GetDrive() const { return drive_; }

    /// The engine calls this every frame with the frame's unscaled delta; it moves only a set,
    /// frame-driven clock. Negative deltas are ignored.
    void Advance(double seconds);
    /// A jump in any mode ("clock +SECONDS" in scripts); negative values move the clock back.
    void AdvanceBy(double seconds);

private:
    double SecondsSinceBase() const;

    ClockSources sources_;
    bool set_ = false;
    Drive drive_ = Drive::Frames;
    DateTime base_;
    double steadyAtBase_ = 0;  // steady reading when base_ was taken (RealTime drive)
    double offset_ = 0;        // seconds added to base_ (or to the system time while unset)
};

}  // namespace engine
