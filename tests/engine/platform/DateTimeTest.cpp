/*
 * Pins down a civil date and time with a resolution of one second: conversion between parts, total
 * seconds and two text forms, then arithmetic, weekdays and order. Most tests run a table of cases
 * through one loop. Impossible parts or text give an empty optional, while arithmetic that leaves
 * the range stops at MinValue or MaxValue.
 */
#include "engine/platform/DateTime.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// Reports an impossible date as a failure and goes on with the default value, so the tables that
// call it can still be built. ASSERT_TRUE would not compile here, because it returns without a
// value.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    std::optional<DateTime> value = DateTime::FromParts(year, month, day, hour, minute, second);
    EXPECT_TRUE(value) << year << "-" << month << "-" << day;
    return value.value_or(DateTime());
}

TEST(DateTimeTest, PartsRoundTripAndFormat) {
    struct Case {
        int year, month, day, hour, minute, second;
        const char* invariant;
        const char* iso;
    };
    // The rows take in both ends of the range and two leap days; 2000 is a leap year although it
    // is a century, because 400 divides it.
    const Case cases[] = {
        {2026, 12, 18, 0, 0, 0, "12/18/2026 00:00:00", "2026-12-18T00:00:00"},
        {2024, 2, 29, 23, 59, 59, "02/29/2024 23:59:59", "2024-02-29T23:59:59"},
        {1, 1, 1, 0, 0, 0, "01/01/0001 00:00:00", "0001-01-01T00:00:00"},
        {9999, 12, 31, 23, 59, 59, "12/31/9999 23:59:59", "9999-12-31T23:59:59"},
        {1970, 1, 1, 7, 5, 3, "01/01/1970 07:05:03", "1970-01-01T07:05:03"},
        {2000, 2, 29, 12, 0, 0, "02/29/2000 12:00:00", "2000-02-29T12:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invariant);
        const DateTime value = At(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(value.Year(), c.year);
        EXPECT_EQ(value.Month(), c.month);
        EXPECT_EQ(value.Day(), c.day);
        EXPECT_EQ(value.Hour(), c.hour);
        EXPECT_EQ(value.Minute(), c.minute);
        EXPECT_EQ(value.Second(), c.second);
        EXPECT_EQ(value.ToInvariantString(), c.invariant);
        EXPECT_EQ(value.ToIso(), c.iso);
        // The parsers return an optional, so this comparison also fails when the text is refused.
        EXPECT_EQ(DateTime::ParseInvariant(c.invariant), value);
        EXPECT_EQ(DateTime::ParseIso(c.iso), value);
        // One second is the smallest unit, so the trip through total seconds must lose nothing.
        EXPECT_EQ(DateTime::FromTotalSeconds(value.TotalSeconds()), value);
    }
}

TEST(DateTimeTest, InvalidPartsAreRejected) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Each row breaks a single part and keeps the others valid, so one missing range check is
    // enough to fail it. Hour 24 and second 60 are refused, which leaves no way to write a leap
    // second.
    const Case cases[] = {
        {2023, 2, 29, 0, 0, 0},  // not a leap year
        {1900, 2, 29, 0, 0, 0},  // century, not a leap year
        {2024, 2, 30, 0, 0, 0}, {2026, 4, 31, 0, 0, 0}, {2026, 13, 1, 0, 0, 0}, {2026, 0, 1, 0, 0, 0},
        {2026, 1, 0, 0, 0, 0},  {2026, 1, 32, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0},
        {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0}, {0, 12, 31, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second))
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
    }
}

TEST(DateTimeTest, ParseInvariantAcceptsLooseFormsOfTheSameValue) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Leading zeros, the seconds or the whole time may be left out, and blanks or a line break
    // around the text are ignored. Missing time parts count as zero.
    const Case cases[] = {
        {"1/2/2026 3:04:05", At(2026, 1, 2, 3, 4, 5)},
        {"12/18/2026", At(2026, 12, 18)},
        {"12/18/2026 7:30", At(2026, 12, 18, 7, 30)},
        {"  12/18/2026 00:00:00\n", At(2026, 12, 18)},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::ParseInvariant(c.text), c.expected) << c.text;
}

TEST(DateTimeTest, BadTextIsRejected) {
    // The loose reading has limits: a year of two or five digits is refused, and so is an hour
    // without minutes, although "7:30" without seconds is accepted.
    const char* invariant[] = {
        "",
        "garbage",
        "2026-12-18T00:00:00",  // the other form
        "13/01/2026 00:00:00",  // month 13
        "02/29/2023 00:00:00",  // no such day
        "02/30/2024 00:00:00",
        "12/18/26 00:00:00",  // two-digit year
        "12/18/20261 00:00:00",
        "12/18/2026 24:00:00",
        "12/18/2026 10:60:00",
        "12/18/2026 10:00:61",
        "12/18/2026 10:00:00 PM",
        "12/18/2026T10:00:00",
        "12/18/2026 10",
        "123/18/2026 10:00:00",
        "-1/18/2026 10:00:00",
    };
    for (const char* text : invariant) EXPECT_FALSE(DateTime::ParseInvariant(text)) << text;

    // This form is stricter than the other: the month needs two digits, and a time must include
    // its seconds.
    const char* iso[] = {
        "",
        "12/18/2026 00:00:00",
        "2026-2-18T00:00:00",
        "2026-02-30T00:00:00",
        "2026-02-18T00:00",
        "2026-02-18T25:00:00",
        "2026-02-18X00:00:00",
        "2026-02-18T00:00:00Z",  // no time zones: a civil clock
        "20260-02-18T00:00:00",
    };
    for (const char* text : iso) EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    // The time may be left out as a whole, which means midnight, and a space may stand in for the
    // T.
    EXPECT_EQ(DateTime::ParseIso("2026-02-18"), At(2026, 2, 18));
    EXPECT_EQ(DateTime::ParseIso("2026-02-18 10:11:12"), At(2026, 2, 18, 10, 11, 12));
}

TEST(DateTimeTest, DifferencesAcrossMonthAndYearEnds) {
    struct Case {
        DateTime from, to;
        int64_t seconds;
        int64_t wholeDays;
        double totalDays;
    };
    // Days() cuts toward zero: the span of -648000 s is -7.5 days and gives -7, not -8, and one
    // second short of a day gives 0. TotalDays() keeps the fraction.
    const Case cases[] = {
        {At(2026, 1, 31, 23, 0, 0), At(2026, 2, 1, 1, 0, 0), 7200, 0, 7200.0 / 86400},
        {At(2025, 12, 31), At(2026, 1, 1), 86400, 1, 1.0},
        {At(2024, 2, 28), At(2024, 3, 1), 2 * 86400, 2, 2.0},  // through Feb 29
        {At(2023, 2, 28), At(2023, 3, 1), 86400, 1, 1.0},
        {At(2024, 1, 1), At(2025, 1, 1), 366 * 86400, 366, 366.0},
        {At(2026, 3, 10, 12, 0, 0), At(2026, 3, 3, 0, 0, 0), -(7 * 86400 + 43200), -7, -7.5},
        {At(2026, 12, 18, 10, 0, 0), At(2026, 12, 19, 9, 59, 59), 86399, 0, 86399.0 / 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.ToIso() + " -> " + c.to.ToIso());
        const TimeSpan span = c.to - c.from;
        EXPECT_EQ(span.TotalSeconds(), c.seconds);
        EXPECT_EQ(span.Days(), c.wholeDays);
        EXPECT_DOUBLE_EQ(span.TotalDays(), c.totalDays);
        // Adding the span back must land on the end exactly, for the negative one too.
        EXPECT_EQ(c.from + span, c.to);
    }
}

TEST(DateTimeTest, AddingAndMidnight) {
    // The time of day stays at 22:00 while the date rolls on, to Feb 29 in the leap year and to
    // Mar 1 in the other.
    EXPECT_EQ(At(2024, 2, 28, 22, 0, 0).AddDays(1), At(2024, 2, 29, 22, 0, 0));
    EXPECT_EQ(At(2023, 2, 28, 22, 0, 0).AddDays(1), At(2023, 3, 1, 22, 0, 0));
    EXPECT_EQ(At(2026, 12, 31, 23, 45, 0).AddSeconds(1800), At(2027, 1, 1, 0, 15, 0));  // the spin cool-down
    EXPECT_EQ(At(2026, 3, 1).AddDays(-1), At(2026, 2, 28));
    // Date() drops the time of day, so a value already at midnight comes back unchanged.
    EXPECT_EQ(At(2026, 12, 18, 13, 14, 15).Date(), At(2026, 12, 18));
    EXPECT_EQ(At(2026, 12, 18).Date(), At(2026, 12, 18));
    EXPECT_EQ(At(2026, 1, 1) + TimeSpan::FromDays(30), At(2026, 1, 31));
    EXPECT_EQ(At(2026, 1, 1) - TimeSpan::FromHours(1), At(2025, 12, 31, 23, 0, 0));
}

TEST(DateTimeTest, ResultsClampToTheValidRange) {
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // The largest int64 times 86400 overflows, so AddDays cannot simply turn the days into seconds
    // before it checks the range.
    EXPECT_EQ(At(2026, 1, 1).AddDays(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
    EXPECT_EQ(At(2026, 1, 1).AddSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
    // A total below the range is clamped as well, where bad parts would give an empty optional.
    EXPECT_EQ(DateTime::FromTotalSeconds(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToInvariantString(), "12/31/9999 23:59:59");
    // A default value is the earliest moment, not the current time, so it sorts before or equal to
    // every other value.
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTimeTest, DayOfWeekAndOrder) {
    struct Case {
        DateTime date;
        Weekday expected;
    };
    // The row at 23:59:59 shows that the time of day must not push Friday on to Saturday.
    const Case cases[] = {
        {At(1, 1, 1), Weekday::Monday},      {At(1970, 1, 1), Weekday::Thursday},
        {At(2000, 2, 29), Weekday::Tuesday}, {At(2026, 12, 18, 23, 59, 59), Weekday::Friday},
        {At(2026, 12, 20), Weekday::Sunday}, {At(9999, 12, 31), Weekday::Friday},
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.expected) << c.date.ToIso();

    EXPECT_LT(At(2026, 12, 18), At(2026, 12, 18, 0, 0, 1));
    // The year must outweigh the rest: 2027-01-01 00:00:00 comes later although its month, day and
    // time are all lower.
    EXPECT_GT(At(2027, 1, 1), At(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(At(2026, 5, 5, 5, 5, 5), At(2026, 5, 5, 5, 5, 5));
}

}  // namespace
}  // namespace engine
