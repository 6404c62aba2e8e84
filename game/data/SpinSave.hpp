#pragma once
// SpinSave: the free lucky spin's cool-down, kept inside the player record.

#include <string>

#include "engine/platform/DateTime.hpp"

namespace game {

/// When the last free spin was taken; the next one is free TIME_COUNT_DOWN seconds later. Follows the wall
/// clock, so moving the device clock forward brings the free spin earlier; a start after now (the clock was
/// moved back) is restarted from now by RestartIfInFuture, so the wait is never longer than one cool-down.
struct SpinSave {
    /// Seconds between two free spins; not stored.
    static constexpr int TIME_COUNT_DOWN = 1800;

    std::string str_timeStart;  // date-and-time text of the cool-down's start

    SpinSave() = default;
    explicit SpinSave(engine::DateTime start);

    engine::DateTime DateStart() const;
    /// DateStart + TIME_COUNT_DOWN.
    engine::DateTime TimeGetReward() const;
    /// Now is at or past TimeGetReward.
    bool CanGetFree() const;
    /// The cool-down starts now (a free spin was taken).
    void SetTimeStart();
    /// When the stored start is later than now, the cool-down starts now instead; true when it did.
    bool RestartIfInFuture();

    bool operator==(const SpinSave&) const = default;
};

}  // namespace game
