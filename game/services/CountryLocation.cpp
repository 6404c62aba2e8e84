/*
 * Writes the country answer as JSON with its members in a fixed order and reads it back without
 * throwing on malformed text.
 */
#include "game/services/CountryLocation.hpp"

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string TextMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string CountryLocation::ToJson() const {
    nlohmann::ordered_json json;
    json["status"] = status;
    json["countryCode"] = countryCode;
    // Server text may hold broken UTF-8; replaced, not thrown on.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<CountryLocation> CountryLocation::FromJson(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    CountryLocation location;
    // Both members are overwritten, so the defaults do not survive a parse: {"status":"fail"}
    // gives an empty countryCode, not "ALL".
    location.status = TextMember(json, "status");
    location.countryCode = TextMember(json, "countryCode");
    return location;
}

}  // namespace game
