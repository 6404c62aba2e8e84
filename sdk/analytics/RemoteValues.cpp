/*
 * Layers remote settings and converts them to whatever type a reader asks for. ParseDocument turns
 * JSON into a RemoteMap, SetFetched parks such a map, and Activate swaps it in. Each getter looks
 * its key up through Find and visits the stored variant with one of the To... visitors, which send
 * text through the parsers above them. Unreadable text gives the zero value instead of an error.
 */
#include "sdk/analytics/RemoteValues.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace sdk {

namespace {

// 2^63 is exact as a double, whereas the largest int64, 2^63 - 1, would round up to it. That is
// why the upper check uses >=.
constexpr double TWO_POW_63 = 9223372036854775808.0;

// Truncates toward zero; NaN reads 0 and values past the range saturate, since the cast itself would be UB.
std::int64_t SaturatingInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= TWO_POW_63) return std::numeric_limits<std::int64_t>::max();
    // Strictly less, because -2^63 itself fits in an int64.
    if (value < -TWO_POW_63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::string_view Trim(std::string_view text) {
    // The cast to unsigned char is needed because isspace is undefined for negative char values
    // other than EOF.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but not a plus, so "+5" needs its sign removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "30s" stops at the s and gives none, which GetDouble turns
    // into 0.0.
    if (text.empty() || end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Past the double range: keep the sign, as a saturated number reads.
        return text.front() == '-' ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

// Tries an exact integer first, so values above 2^53 keep every digit: "9007199254740993" would
// become 9007199254740992 through a double. Only text that is not wholly an integer goes on to
// ParseDouble, where "30.5" gives 30 and "1e3" gives 1000.
std::int64_t ParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && end == text.data() + text.size()) {
        if (ec == std::errc()) return value;
        // An integer past the range still has all its digits consumed, so it saturates by sign
        // here.
        if (ec == std::errc::result_out_of_range) {
            return text.front() == '-' ? std::numeric_limits<std::int64_t>::min()
                                       : std::numeric_limits<std::int64_t>::max();
        }
    }
    const std::optional<double> real = ParseDouble(text);  // "30.5", "1e3"
    return real ? SaturatingInt(*real) : 0;
}

bool ParseBool(std::string_view text) {
    std::string lower(Trim(text));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

struct ToText {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
};
struct ToInt {
    std::int64_t operator()(bool v) const { return v ? 1 : 0; }
    std::int64_t operator()(std::int64_t v) const { return v; }
    std::int64_t operator()(double v) const { return SaturatingInt(v); }
    std::int64_t operator()(const std::string& v) const { return ParseInt(v); }
};
struct ToDouble {
    double operator()(bool v) const { return v ? 1.0 : 0.0; }
    double operator()(std::int64_t v) const { return static_cast<double>(v); }
    double operator()(double v) const { return v; }
    double operator()(const std::string& v) const { return ParseDouble(v).value_or(0.0); }
};
struct ToBool {
    bool operator()(bool v) const { return v; }
    bool operator()(std::int64_t v) const { return v != 0; }
    // NaN compares unequal to 0.0, so without its own test it would read true.
    bool operator()(double v) const { return v != 0.0 && !std::isnan(v); }
    bool operator()(const std::string& v) const { return ParseBool(v); }
};

}  // namespace

bool RemoteValues::Activate() {
    if (!fetched_) return false;
    // The active set is replaced whole, not merged: a key the new set lacks falls back to its
    // default, even if the previous active set had it.
    active_ = std::move(*fetched_);
    // Moving out of the optional's map leaves the optional engaged. Without the reset, a second
    // Activate would succeed again with a moved-from map and lose the active values.
    fetched_.reset();
    return true;
}

// The pointer refers into active_ or defaults_, so it must be used before either map is replaced;
// the getters convert it at once.
const RemoteValue* RemoteValues::Find(std::string_view key) const {
    if (auto it = active_.find(key); it != active_.end()) return &it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
    return nullptr;
}

std::string RemoteValues::GetString(std::string_view key) const {
    const RemoteValue* value = Find(key);
    return value ? std::visit(ToText{}, *value) : std::string();
}

std::int64_t RemoteValues::GetInt(std::string_view key) const {
    const RemoteValue* value = Find(key);
    return value ? std::visit(ToInt{}, *value) : 0;
}

double RemoteValues::GetDouble(std::string_view key) const {
    const RemoteValue* value = Find(key);
    return value ? std::visit(ToDouble{}, *value) : 0.0;
}

bool RemoteValues::GetBool(std::string_view key) const {
    const RemoteValue* value = Find(key);
    return value ? std::visit(ToBool{}, *value) : false;
}

std::optional<RemoteMap> RemoteValues::ParseDocument(std::string_view text, std::string* error) {
    // The false argument turns parse exceptions off; bad text comes back as a discarded value
    // instead.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        if (error) *error = document.is_discarded() ? "not JSON" : "not a JSON object";
        return std::nullopt;
    }
    RemoteMap values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_unsigned()) {
            // Unsigned must be tested before is_number_integer, which is also true for unsigned
            // numbers. Up to 9223372036854775807 the value stays an integer; 9223372036854775808
            // would not fit and is kept as a double.
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                values[key] = static_cast<std::int64_t>(number);
            } else {
                values[key] = static_cast<double>(number);
            }
        } else if (value.is_number_integer()) {
            values[key] = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            values[key] = value.get<double>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (!value.is_null()) {
            // Only arrays and objects get here. A null is left out, so the key's default shows
            // through after activation.
            values[key] = value.dump();
        }
    }
    return values;
}

}  // namespace sdk
