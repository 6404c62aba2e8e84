#pragma once
// CountryLocation: the answer of the country detection, as received and as stored.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A new one is the fallback used while no country is known: "Local", "ALL".
struct CountryLocation {
    std::string status = "Local";
    std::string countryCode = "ALL";

    /// {"status":…,"countryCode":…}, compact.
    std::string ToJson() const;
    /// None when `text` is not a JSON object. A member that is missing or not text reads as empty text, as
    /// the service's failure answer (status and message only) is stored as received.
    static std::optional<CountryLocation> FromJson(std::string_view text);
};

}  // namespace game
