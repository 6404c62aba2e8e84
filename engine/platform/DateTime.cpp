/*
 * Stores a moment as one count of seconds since 0001-01-01 00:00:00 and converts it to and from
 * calendar fields and text. FromParts checks the fields and folds them into the count; ToCivil and
 * the time getters take it apart with division and remainder, which works because the count stays
 * between 0 and MAX_SECONDS. AddSeconds and AddDays keep it in that range. Both parsers trim the
 * text, walk it once with a Scanner and leave the range checks to FromParts.
 */
#include "engine/platform/DateTime.hpp"

#include <fmt/format.h>

#include <chrono>
#include <limits>

namespace engine {

namespace {

namespace chr = std::chrono;

constexpr int64_t SECONDS_PER_DAY = TimeSpan::SECONDS_PER_DAY;
constexpr int MIN_YEAR = 1;
constexpr int MAX_YEAR = 9999;

// Day numbers count from 0001-01-01; std::chrono counts from 1970-01-01.
constexpr chr::sys_days FIRST_DAY = chr::sys_days(chr::year(MIN_YEAR) / chr::January / 1);
// The day number of 9999-12-31 is 3652058, so the last valid second is 3652058 * 86400 + 86399 =
// 315537897599.
constexpr int64_t MAX_SECONDS =
    (chr::sys_days(chr::year(MAX_YEAR) / chr::December / 31) - FIRST_DAY).count() * SECONDS_PER_DAY +
    SECONDS_PER_DAY - 1;

// Keeps seconds_ non-negative for the getters: / and % round toward zero, so a negative count
// would give negative hours.
int64_t Clamp(int64_t seconds) {
    if (seconds < 0) return 0;
    if (seconds > MAX_SECONDS) return MAX_SECONDS;
    return seconds;
}

// Adding far-out counts must saturate, not wrap.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // Overflow needs both operands to have the same sign, so the sign of b alone tells which end
    // was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return sum;
}

// A small cursor over the two text forms; a failed ReadNumber consumes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ == text_.size(); }
    bool Peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool Read(char c) {
        if (!Peek(c)) return false;
        ++pos_;
        return true;
    }
    // Reads between minDigits and maxDigits decimal digits (no sign).
    bool ReadNumber(int minDigits, int maxDigits, int& out) {
        size_t start = pos_;
        int value = 0;
        while (pos_ < text_.size() && pos_ - start < static_cast<size_t>(maxDigits) && text_[pos_] >= '0' &&
               text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
        }
        int count = static_cast<int>(pos_ - start);
        // More digits than allowed is a different number, not this field followed by junk.
        bool tooLong = pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9';
        // With at most 2 digits, "123" stops after 12 with a digit still ahead, so the field fails
        // and pos_ returns to its start.
        if (count < minDigits || tooLong) {
            pos_ = start;
            return false;
        }
        out = value;
        return true;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n";
    size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

}  // namespace

DateTime DateTime::MaxValue() {
    return DateTime(MAX_SECONDS);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < MIN_YEAR || year > MAX_YEAR || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    // The casts come after the checks above, since a negative month or day would turn into a huge
    // unsigned number.
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    if (!date.ok()) return std::nullopt;  // the day does not exist in that month of that year
    const int64_t days = (chr::sys_days(date) - FIRST_DAY).count();
    // For 0001-01-02 01:00:00, days is 1 and the count is 86400 + 3600 = 90000. days is 64-bit
    // because the product would overflow an int past 24855 days.
    return DateTime(days * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second);
}

DateTime DateTime::FromTotalSeconds(int64_t seconds) {
    return DateTime(Clamp(seconds));
}

DateTime::Civil DateTime::ToCivil() const {
    // The division drops the time of day: 90000 / 86400 = 1, which is 0001-01-02.
    const chr::year_month_day date{FIRST_DAY + chr::days(seconds_ / SECONDS_PER_DAY)};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int DateTime::Year() const {
    return ToCivil().year;
}
int DateTime::Month() const {
    return ToCivil().month;
}
int DateTime::Day() const {
    return ToCivil().day;
}
int DateTime::Hour() const {
    return static_cast<int>(seconds_ % SECONDS_PER_DAY / 3600);
}
int DateTime::Minute() const {
    // A day is a whole number of hours, so the days need not be removed first: 90061 % 3600 = 61,
    // and 61 / 60 = 1.
    return static_cast<int>(seconds_ % 3600 / 60);
}
int DateTime::Second() const {
    return static_cast<int>(seconds_ % 60);
}

Weekday DateTime::DayOfWeek() const {
    const chr::weekday weekday{FIRST_DAY + chr::days(seconds_ / SECONDS_PER_DAY)};
    // c_encoding counts from Sunday = 0, as Weekday does; reordering the enum would break this
    // cast. Second 0 is a Monday and gives 1.
    return static_cast<Weekday>(weekday.c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime(seconds_ / SECONDS_PER_DAY * SECONDS_PER_DAY);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Saturation comes before the clamp: a wrapped sum would turn a huge step forward into a
    // negative count and land on MinValue.
    return DateTime(Clamp(SaturatingAdd(seconds_, seconds)));
}

DateTime DateTime::AddDays(int64_t days) const {
    int64_t seconds = 0;
    // The product can overflow before AddSeconds sees it, so the sign of days picks the end here.
    if (__builtin_mul_overflow(days, SECONDS_PER_DAY, &seconds)) {
        return days > 0 ? MaxValue() : MinValue();
    }
    return AddSeconds(seconds);
}

std::string DateTime::ToInvariantString() const {
    const Civil civil = ToCivil();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", civil.month, civil.day, civil.year, Hour(),
                       Minute(), Second());
}

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    Scanner in(Trim(text));
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Month comes first: "3/4/2026" is March 4. The year needs exactly four digits, so "3/4/26" is
    // refused.
    if (!in.ReadNumber(1, 2, month) || !in.Read('/') || !in.ReadNumber(1, 2, day) || !in.Read('/') ||
        !in.ReadNumber(4, 4, year)) {
        return std::nullopt;
    }
    if (!in.AtEnd()) {
        if (!in.Read(' ')) return std::nullopt;
        while (in.Read(' ')) {
        }
        if (!in.ReadNumber(1, 2, hour) || !in.Read(':') || !in.ReadNumber(1, 2, minute)) return std::nullopt;
        // Seconds may be left out and then stay 0, but a colon commits to them: "7:05" passes and
        // "7:05:" fails.
        if (in.Read(':') && !in.ReadNumber(1, 2, second)) return std::nullopt;
        if (!in.AtEnd()) return std::nullopt;
    }
    return FromParts(year, month, day, hour, minute, second);
}

std::string DateTime::ToIso() const {
    const Civil civil = ToCivil();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(),
                       Minute(), Second());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner in(Trim(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!in.ReadNumber(4, 4, year) || !in.Read('-') || !in.ReadNumber(2, 2, month) || !in.Read('-') ||
        !in.ReadNumber(2, 2, day)) {
        return std::nullopt;
    }
    if (!in.AtEnd()) {
        if (!in.Read('T') && !in.Read(' ')) return std::nullopt;
        // Unlike the invariant form, fields have a fixed width and a time needs its seconds. AtEnd
        // also refuses a suffix such as "Z" or a fraction.
        if (!in.ReadNumber(2, 2, hour) || !in.Read(':') || !in.ReadNumber(2, 2, minute) || !in.Read(':') ||
            !in.ReadNumber(2, 2, second) || !in.AtEnd()) {
            return std::nullopt;
        }
    }
    return FromParts(year, month, day, hour, minute, second);
}

}  // namespace engine
