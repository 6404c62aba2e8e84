/*
 * Copies members of a parsed JSON object into C++ variables, but only when the JSON type fits the
 * target. The typed reads go through Child, which answers with a shared null when the member is
 * absent, so one type test covers both missing and mistyped input. Calls can be nested, since a
 * lookup in that null yields null again.
 */
#include "sdk/config/ConfigJson.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace sdk::configjson {

const nlohmann::json& Child(const nlohmann::json& node, std::string_view key) {
    // Static because the function returns a reference; a local null would dangle after the return.
    static const nlohmann::json NONE;
    if (!node.is_object()) return NONE;
    const auto it = node.find(key);
    return it == node.end() ? NONE : *it;
}

void Read(const nlohmann::json& node, std::string_view key, std::string& value) {
    const nlohmann::json& child = Child(node, key);
    if (child.is_string()) value = child.get<std::string>();
}

void Read(const nlohmann::json& node, std::string_view key, bool& value) {
    const nlohmann::json& child = Child(node, key);
    if (child.is_boolean()) value = child.get<bool>();
}

void Read(const nlohmann::json& node, std::string_view key, int& value) {
    const nlohmann::json& child = Child(node, key);
    // Only whole numbers in int's range; anything else would need a cast that can overflow.
    if (child.is_number_integer()) {
        const auto number = child.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(number);
        }
    }
}

void Read(const nlohmann::json& node, std::string_view key, double& value) {
    const nlohmann::json& child = Child(node, key);
    if (child.is_number()) value = child.get<double>();
}

void Read(const nlohmann::json& node, std::string_view key, float& value) {
    // Starts from the current value, so a missing member writes the same number back.
    double number = value;
    Read(node, key, number);
    // 1e39 fits a double but not a float, and that conversion would be undefined.
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
        value = static_cast<float>(number);
    }
}

}  // namespace sdk::configjson
