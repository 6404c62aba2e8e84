#include "engine/platform/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

DateTime SystemLocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    if (!localtime_r(&now, &local)) return DateTime::MinValue();
    // A leap second (tm_sec 60) shows as :59 rather than failing.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, second)
        .value_or(DateTime::MinValue());
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Frame deltas such as 1/60 do not sum exactly: sixty of them may come to 0.99999999999. The slack lets
// a whole second read as one without moving any real boundary noticeably.
// About 10,000 years: more than any date the clock can show, and far inside int64_t, so the cast is defined.
constexpr double MAX_OFFSET_SECONDS = 3.2e11;

int64_t WholeSeconds(double seconds) {
    return static_cast<int64_t>(
        std::floor(std::clamp(seconds, -MAX_OFFSET_SECONDS, MAX_OFFSET_SECONDS) + 1e-6));
}

}  // namespace

ClockSources ClockSources::System() {
    return {SystemLocalNow, SteadySeconds};
}

Clock::Clock(ClockSources sources) : sources_(std::move(sources)) {}

Clock::Clock(DateTime fakeStart, Drive drive, ClockSources sources)
    : sources_(std::move(sources)), drive_(drive) {
    Set(fakeStart);
}

double Clock::SecondsSinceBase() const {
    double seconds = offset_;
    if (drive_ == Drive::RealTime) seconds += sources_.steadySeconds() - steadyAtBase_;
    return seconds;
}

DateTime Clock::Now() const {
    if (!set_) return sources_.localNow().AddSeconds(WholeSeconds(offset_));
    return base_.AddSeconds(WholeSeconds(SecondsSinceBase()));
}

void Clock::Set(DateTime now) {
    set_ = true;
    base_ = now;
    offset_ = 0;
    if (drive_ == Drive::RealTime) steadyAtBase_ = sources_.steadySeconds();
}

void Clock::UseSystemTime() {
    set_ = false;
    offset_ = 0;
}

void Clock::SetDrive(Drive drive) {
    if (drive == drive_) return;
    if (set_) {
        // Fold the time run so far into the offset, then start counting the new way from here.
        offset_ = SecondsSinceBase();
        if (drive == Drive::RealTime) steadyAtBase_ = sources_.steadySeconds();
    }
    drive_ = drive;
}

void Clock::Advance(double seconds) {
    if (set_ && drive_ == Drive::Frames && seconds > 0) offset_ += seconds;
}

void Clock::AdvanceBy(double seconds) {
    if (std::isfinite(seconds))
        offset_ = std::clamp(offset_ + seconds, -MAX_OFFSET_SECONDS, MAX_OFFSET_SECONDS);
}

}  // namespace engine
