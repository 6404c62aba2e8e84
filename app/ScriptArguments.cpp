/*
 * Cuts script lines into words and checks them against a command's parameters. CheckArguments
 * compares the count, then asks Fits about each word; Fits relies on the same ParseNumber and
 * ParseCount as the typed reads in Arguments, so a word that passed the check gives its real value
 * there, not the fallback 0. Problems come back as text, not as exceptions.
 */
#include "app/ScriptArguments.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace app {

namespace {

// A fixed ASCII set, independent of the locale. It also takes negative char values, which
// std::isspace must not be given.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view KindText(ArgKind kind) {
    switch (kind) {
        case ArgKind::Word:
            return "a word";
        case ArgKind::Number:
            return "a number";
        case ArgKind::Count:
            return "a whole number of 0 or more";
        case ArgKind::Seconds:
            return "a number of seconds of 0 or more";
        case ArgKind::Switch:
            return "on or off";
    }
    return "a word";
}

// Seconds accepts whatever ParseNumber does, minus negative values, so fractions such as "0.5"
// pass.
bool Fits(ArgKind kind, std::string_view word) {
    switch (kind) {
        case ArgKind::Word:
            return true;
        case ArgKind::Number:
            return ParseNumber(word).has_value();
        case ArgKind::Count:
            return ParseCount(word).has_value();
        case ArgKind::Seconds: {
            const std::optional<double> value = ParseNumber(word);
            return value && *value >= 0;
        }
        case ArgKind::Switch:
            return word == "on" || word == "off";
    }
    return false;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        // White space at the end of the line leaves start at line.size(); this test keeps that
        // from adding an empty word. "  zoom  2 " gives "zoom" and "2".
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    // from_chars skips no white space and takes no leading plus, so "+5" fails. "12px" stops at
    // the p, which the ptr test catches. It does read "inf" and "nan", hence the isfinite test.
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    // Handlers narrow to float (screen positions); a larger value would not survive the conversion.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return value;
}

std::optional<int> ParseCount(std::string_view word) {
    int value = 0;
    const char* end = word.data() + word.size();
    // "1.5" stops at the point and is refused, as is a value too large for int, which sets ec.
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0) return std::nullopt;
    return value;
}

std::optional<std::string> CheckArguments(const std::vector<Param>& params, const Arguments& args) {
    if (args.Size() != params.size()) {
        if (params.empty()) return fmt::format("expected no arguments, got {}", args.Size());
        // With parameters X and Y and one word given, this reads "expected 2 arguments (X Y), got
        // 1".
        return fmt::format("expected {} argument{} ({}), got {}", params.size(),
                           params.size() == 1 ? "" : "s", Usage(params), args.Size());
    }
    // Reports the first word that does not fit; later ones are not looked at.
    for (size_t i = 0; i < params.size(); ++i) {
        if (Fits(params[i].kind, args.Word(i))) continue;
        if (params[i].kind == ArgKind::Switch)
            return fmt::format("expected on or off, got \"{}\"", args.Word(i));
        return fmt::format("{} must be {}, got \"{}\"", params[i].name, KindText(params[i].kind),
                           args.Word(i));
    }
    return std::nullopt;
}

std::string Usage(const std::vector<Param>& params) {
    std::string usage;
    for (const Param& p : params) {
        if (!usage.empty()) usage += ' ';
        usage += p.name;
    }
    return usage;
}

}  // namespace app
