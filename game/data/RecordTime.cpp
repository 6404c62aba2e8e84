/*
 * Reads the engine's clock for the player record, converts its dates to text and back, and formats
 * spans of time for log lines.
 */
#include "game/data/RecordTime.hpp"

#include <cstdint>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"

namespace game {

engine::DateTime RecordNow() {
    return engine::Engine::Current().GetPlatform().GetClock().Now();
}

engine::DateTime RecordToday() {
    return RecordNow().Date();
}

std::string ToDateText(engine::DateTime value) {
    return value.ToInvariantString();
}

engine::DateTime ParseDateText(std::string_view text) {
    if (auto parsed = engine::DateTime::ParseInvariant(text)) return *parsed;
    // The warning quotes the rejected text along with the date used in its place, so a damaged
    // entry can be traced.
    engine::Log::Warning(fmt::format("[DATA] \"{}\" is not a date; read as {}", text,
                                     ToDateText(engine::DateTime::MinValue())));
    return engine::DateTime::MinValue();
}

std::string ToSpanText(engine::TimeSpan span) {
    const int64_t seconds = span.TotalSeconds();
    const char* sign = seconds < 0 ? "-" : "";
    // Unsigned, so that even the most negative span has a magnitude.
    const uint64_t magnitude =
        seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : static_cast<uint64_t>(seconds);
    // A span of -93600 seconds has magnitude 93600, which is 1 day and 7200 seconds, and prints as
    // "-1.02:00:00".
    const uint64_t days = magnitude / engine::TimeSpan::SECONDS_PER_DAY;
    const uint64_t rest = magnitude % engine::TimeSpan::SECONDS_PER_DAY;
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest % 3600 / 60, rest % 60);
    // Without a full day the day part is dropped, so 1799 seconds print as "00:29:59".
    return days > 0 ? fmt::format("{}{}.{}", sign, days, clock) : sign + clock;
}

}  // namespace game
