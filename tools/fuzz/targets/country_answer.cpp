// The geolocation service's answer as the country detection reads it, and the record it stores.
// fuzz-sources: game/services/CountryLocation.cpp
// fuzz-seeds: tools/fuzz/seeds/country_answer

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/services/CountryLocation.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto answer = game::CountryLocation::FromJson(text);
    if (!answer) return 0;
    // Only a country (or nothing) is ever kept, and what is stored reads back the same.
    if (!answer->countryCode.empty() && !game::CountryLocation::IsCountryCode(answer->countryCode))
        __builtin_trap();
    const std::string stored = answer->ToJson();
    const auto again = game::CountryLocation::FromJson(stored);
    if (stored.size() <= game::CountryLocation::MAX_ANSWER_BYTES &&
        (!again || again->countryCode != answer->countryCode))
        __builtin_trap();
    return 0;
}
