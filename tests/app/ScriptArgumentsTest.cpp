/*
 * Pins down how a script line becomes checked arguments: it is split into words, a word is read as
 * a number or a count, and the word list is matched against a command's parameters. Each test
 * walks a table of cases and streams the input into the failure message, so one bad row does not
 * hide the rest. Error texts are compared in full, so rewording a message means changing its row
 * here too.
 */
#include "app/ScriptArguments.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ScriptArgumentsTest, SplitWordsAtAnyAsciiWhiteSpace) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A carriage return counts as white space, so the last word of a line with a Windows ending
    // comes out without it.
    const Case cases[] = {
        {"", {}},
        {" \t\r\n", {}},
        {"state", {"state"}},
        {"  press\t10   20\r", {"press", "10", "20"}},
        {"clock 2026-01-01T00:00:00", {"clock", "2026-01-01T00:00:00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitWords(c.line), c.words) << '"' << c.line << '"';
}

TEST(ScriptArgumentsTest, NumbersAreWholeWordsThatFitAFloat) {
    struct Case {
        const char* word;
        std::optional<double> value;
    };
    // The result is a double but its size is held to a float's range: 3.4e38 passes, while 1e39 is
    // beyond the float maximum of about 3.4028e38. Too small is no error: 1e-50 would be zero as a
    // float, yet it is accepted.
    const Case cases[] = {
        {"0", 0.0},  {"-3", -3.0}, {"1.5", 1.5}, {".5", 0.5},   {"2e2", 200.0},     {"", {}},
        {"abc", {}}, {"1x", {}},   {" 1", {}},   {"1 ", {}},    {"+1", {}},         {"nan", {}},
        {"inf", {}}, {"-inf", {}}, {"1e39", {}}, {"-1e39", {}}, {"3.4e38", 3.4e38}, {"1e-50", 1e-50},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseNumber(c.word), c.value) << '"' << c.word << '"';
}

TEST(ScriptArgumentsTest, CountsAreWholeNonNegativeInts) {
    struct Case {
        const char* word;
        std::optional<int> value;
    };
    // 2147483647 is the largest 32-bit int; one more gives no value instead of wrapping round to a
    // negative count.
    const Case cases[] = {
        {"0", 0},           {"10", 10}, {"007", 7},  {"2147483647", 2147483647},
        {"2147483648", {}}, {"-1", {}}, {"1.0", {}}, {"1e3", {}},
        {"+1", {}},         {"", {}},   {"ten", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCount(c.word), c.value) << '"' << c.word << '"';
}

TEST(ScriptArgumentsTest, CheckNamesTheFirstProblem) {
    const std::vector<Param> point = {{"X", ArgKind::Number}, {"Y", ArgKind::Number}};
    struct Case {
        std::vector<Param> params;
        std::vector<std::string> words;
        std::optional<std::string> error;
    };
    // The number of words is checked before their kinds, then the words from left to right, so
    // "a", "b" is reported for X and Y is not mentioned.
    const Case cases[] = {
        {point, {"1", "2"}, {}},
        {point, {"1"}, "expected 2 arguments (X Y), got 1"},
        {point, {"1", "2", "3"}, "expected 2 arguments (X Y), got 3"},
        {point, {"a", "b"}, "X must be a number, got \"a\""},
        {point, {"1", "b"}, "Y must be a number, got \"b\""},
        {{}, {}, {}},
        {{}, {"x"}, "expected no arguments, got 1"},
        {{{"N", ArgKind::Count}}, {}, "expected 1 argument (N), got 0"},
        {{{"N", ArgKind::Count}}, {"-2"}, "N must be a whole number of 0 or more, got \"-2\""},
        {{{"S", ArgKind::Seconds}}, {"-0.5"}, "S must be a number of seconds of 0 or more, got \"-0.5\""},
        {{{"S", ArgKind::Seconds}}, {"0"}, {}},
        {{{"on|off", ArgKind::Switch}}, {"on"}, {}},
        {{{"on|off", ArgKind::Switch}}, {"On"}, "expected on or off, got \"On\""},
        {{{"NAME", ArgKind::Word}}, {"btn_Play"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckArguments(c.params, Arguments(c.words)), c.error) << Usage(c.params);
    }
}

}  // namespace
}  // namespace app
