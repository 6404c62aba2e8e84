/*
 * Turns a country answer into compact JSON and reads it back; malformed text gives no value
 * instead of an exception, and a code that fails IsCountryCode becomes empty, so even the
 * fallback's "ALL" comes back from storage as an empty code.
 */
#include "game/services/CountryLocation.hpp"

#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string TextMember(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    // The type is tested before get, which throws on anything but a string; a countryCode of 7
    // gives empty text.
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

bool CountryLocation::IsCountryCode(std::string_view code) {
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

std::optional<CountryLocation> CountryLocation::FromJson(std::string_view text) {
    if (text.size() > MAX_ANSWER_BYTES) return std::nullopt;
    // With false as last argument a syntax error gives a discarded value rather than an exception.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    CountryLocation location;
    location.status = TextMember(json, "status");
    location.countryCode = TextMember(json, "countryCode");
    if (!IsCountryCode(location.countryCode)) location.countryCode.clear();
    return location;
}

}  // namespace game
