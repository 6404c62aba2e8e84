#pragma once
// TimeSpan: a signed length of time in whole seconds, the difference of two DateTimes.

#include <compare>
#include <cstdint>

namespace engine {

/// A signed duration with seconds resolution; count-downs and "days since" checks read it.
class TimeSpan {
public:
    static constexpr int64_t SECONDS_PER_DAY = 86400;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromSeconds(int64_t seconds) { return TimeSpan(seconds); }
    static constexpr TimeSpan FromMinutes(int64_t minutes) { return TimeSpan(minutes * 60); }
    static constexpr TimeSpan FromHours(int64_t hours) { return TimeSpan(hours * 3600); }
    static constexpr TimeSpan FromDays(int64_t days) { return TimeSpan(days * SECONDS_PER_DAY); }

    constexpr int64_t TotalSeconds() const { return seconds_; }
    constexpr double TotalMinutes() const { return static_cast<double>(seconds_) / 60.0; }
    constexpr double TotalHours() const { return static_cast<double>(seconds_) / 3600.0; }
    constexpr double TotalDays() const { return static_cast<double>(seconds_) / SECONDS_PER_DAY; }
    /// Whole days, truncated toward zero (-36 hours is -1 day).
    constexpr int64_t Days() const { return seconds_ / SECONDS_PER_DAY; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(seconds_ + other.seconds_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(seconds_ - other.seconds_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-seconds_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t seconds) : seconds_(seconds) {}
    int64_t seconds_ = 0;
};

}  // namespace engine
