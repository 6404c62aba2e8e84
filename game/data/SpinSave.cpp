/*
 * Keeps the free spin's cool-down as a date text parsed again on every query, so an unreadable
 * text counts as long past and leaves the spin free.
 */
#include "game/data/SpinSave.hpp"

#include "game/data/RecordTime.hpp"

namespace game {

SpinSave::SpinSave(engine::DateTime start) : str_timeStart(ToDateText(start)) {}

engine::DateTime SpinSave::DateStart() const {
    return ParseDateText(str_timeStart);
}

engine::DateTime SpinSave::TimeGetReward() const {
    return DateStart().AddSeconds(TIME_COUNT_DOWN);
}

// A start at 10:00:00 is free from 10:30:00, that second included.
bool SpinSave::CanGetFree() const {
    return RecordNow() >= TimeGetReward();
}

void SpinSave::SetTimeStart() {
    str_timeStart = ToDateText(RecordNow());
}

bool SpinSave::RestartIfInFuture() {
    if (DateStart() <= RecordNow()) return false;
    SetTimeStart();
    return true;
}

}  // namespace game
