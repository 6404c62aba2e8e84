#pragma once
// NetworkLocation: finds the player's country once per start through an IP-geolocation service and keeps the
// last answer in the key-value settings.

#include <string_view>

#include "engine/time/Coroutine.hpp"
#include "game/core/Singleton.hpp"
#include "game/services/CountryLocation.hpp"

namespace game {

class Services;

/// The country manager. One GET per start, no retry; a failed request changes nothing stored.
class NetworkLocation : public Singleton<NetworkLocation> {
public:
    static constexpr std::string_view COUNTRY_LOCATION = "country_location";
    /// Appended to the configured service address.
    static constexpr std::string_view QUERY = "/json/?fields=status,message,countryCode";

    explicit NetworkLocation(Services& services);

    /// The stored answer when it has a country code; else the fallback. With nothing stored the fallback is
    /// stored first. A stored text that cannot be read yields the fallback and is left as it is.
    static CountryLocation GetCountryLocation();
    static void SetCountryLocation(const CountryLocation& location);

    /// True once an answer was received in this run.
    bool FinalUpdate() const { return finalUpdate; }

    /// Limit of the request (connect and total), seconds; authored.
    float timeoutSeconds = 10;

protected:
    void OnAwake() override;

private:
    engine::Routine Detect();

    Services* services;
    bool finalUpdate = false;
};

}  // namespace game
