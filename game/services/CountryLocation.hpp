#pragma once
// CountryLocation: the answer of the country detection, as received and as stored.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A new one is the fallback used while no country is known: "Local", "ALL".
struct CountryLocation {
    /// The service's answer is a few dozen bytes; a longer one is refused unread (and not stored).
    static constexpr size_t MAX_ANSWER_BYTES = 4096;

    std::string status = "Local";
    std::string countryCode = "ALL";

    /// Two letters A to Z: the only country code that is kept and sent on.
    static bool IsCountryCode(std::string_view code);

    /// {"status":…,"countryCode":…}, compact.
    std::string ToJson() const;
    /// None when `text` is not a JSON object or is longer than MAX_ANSWER_BYTES. A member that is missing or
    /// not text reads as empty text, as the service's failure answer (status and message only) is stored as
    /// received; so does a countryCode that is not two letters A to Z, and readers then get the fallback.
    static std::optional<CountryLocation> FromJson(std::string_view text);
};

}  // namespace game
