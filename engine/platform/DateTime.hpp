#pragma once
// DateTime: a local civil date and time (no time zone), seconds resolution, years 1 to 9999.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/TimeSpan.hpp"

namespace engine {

/// Day of the week, numbered from Sunday = 0.
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day as the player's clock shows it; saves store it as invariant text.
class DateTime {
public:
    /// 0001-01-01 00:00:00, the earliest value; also what a default DateTime holds.
    static DateTime MinValue() { return DateTime(0); }
    /// 9999-12-31 23:59:59.
    static DateTime MaxValue();

    DateTime() = default;
    /// The date and time from its parts, or none when a part is out of range (month 1..12, the day within
    /// its month, leap years included, hour 0..23, minute and second 0..59, year 1..9999).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    /// Seconds since 0001-01-01 00:00:00, clamped to the valid range.
    static DateTime FromTotalSeconds(int64_t seconds);
    int64_t TotalSeconds() const { return seconds_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    Weekday DayOfWeek() const;
    /// The same day at midnight.
    DateTime Date() const;

    /// Later (or earlier, for negative counts) by whole seconds or days; results clamp to the valid range.
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int64_t days) const;
    DateTime operator+(TimeSpan span) const { return AddSeconds(span.TotalSeconds()); }
    DateTime operator-(TimeSpan span) const { return AddSeconds(-span.TotalSeconds()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromSeconds(seconds_ - other.seconds_); }
    auto operator<=>(const DateTime&) const = default;

    /// "MM/dd/yyyy HH:mm:ss", the form the saves use, for example "12/18/2026 00:00:00".
    std::string ToInvariantString() const;
    /// Reads the invariant form. Also accepts one-digit month, day, hour, minute and second and a date
    /// without a time (midnight), as hand-edited saves may hold; rejects anything out of range.
    static std::optional<DateTime> ParseInvariant(std::string_view text);

    /// "YYYY-MM-DDTHH:MM:SS".
    std::string ToIso() const;
    /// Reads "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T) or a bare "YYYY-MM-DD" (midnight).
    static std::optional<DateTime> ParseIso(std::string_view text);

private:
    explicit DateTime(int64_t seconds) : seconds_(seconds) {}
    struct Civil {
        int year, month, day;
    };
    Civil ToCivil() const;

    int64_t seconds_ = 0;
};

}  // namespace engine
