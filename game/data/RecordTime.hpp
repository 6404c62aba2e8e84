#pragma once
// RecordTime: the wall-clock reads and the date texts of the player record.

#include <string>
#include <string_view>

#include "engine/platform/DateTime.hpp"
#include "engine/platform/TimeSpan.hpp"

namespace game {

/// The current local date and time, from the engine's settable clock.
engine::DateTime RecordNow();
/// Today at midnight.
engine::DateTime RecordToday();

/// The text the record stores a date in: "MM/dd/yyyy HH:mm:ss" (invariant, whatever the machine's locale).
std::string ToDateText(engine::DateTime value);
/// Reads a stored date text. A text that is not a date (a hand-edited or damaged save) reads as the earliest
/// date, with a warning, so every "has the day passed" check sees it as long past and renews it.
engine::DateTime ParseDateText(std::string_view text);

/// "[-][d.]hh:mm:ss", how log lines print a span of time ("00:29:59", "1.02:00:00").
std::string ToSpanText(engine::TimeSpan span);

}  // namespace game
