/*
 * Asks a geolocation service for the player's country at start-up and stores the answer as JSON
 * text. OnAwake starts the Detect coroutine, which writes through SetCountryLocation when an
 * answer arrives. GetCountryLocation reads only the store, so until then callers get the result of
 * an earlier run or the fallback.
 */
#include "game/services/NetworkLocation.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/services/RequestTimeout.hpp"
#include "game/services/Services.hpp"
#include "sdk/http/HttpClient.hpp"

namespace game {

namespace {

engine::KeyValueSettings& Settings() {
    return engine::Engine::Current().GetPlatform().Settings();
}

// QUERY begins with its own slash, so a base ending in "host//" is cut to "host" and gives
// "host/json/?fields=…".
std::string DetectionUrl(const std::string& base) {
    std::string url = base;
    // The configured address has no path; a trailing slash would double the one the query starts with.
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url + std::string(NetworkLocation::QUERY);
}

}  // namespace

NetworkLocation::NetworkLocation(Services& owner) : services(&owner) {}

CountryLocation NetworkLocation::GetCountryLocation() {
    auto& settings = Settings();
    if (!settings.HasKey(COUNTRY_LOCATION)) {
        const CountryLocation fallback;
        settings.SetString(COUNTRY_LOCATION, fallback.ToJson());
        return fallback;
    }
    const std::optional<CountryLocation> stored =
        CountryLocation::FromJson(settings.GetString(COUNTRY_LOCATION));
    // The code is empty after a failure answer, and also when the stored fallback is read back,
    // since "ALL" is not two letters; both end in the fallback below.
    if (stored && !stored->countryCode.empty()) return *stored;
    return CountryLocation{};
}

void NetworkLocation::SetCountryLocation(const CountryLocation& location) {
    Settings().SetString(COUNTRY_LOCATION, location.ToJson());
}

void NetworkLocation::OnAwake() {
    StartCoroutine(Detect());
}

engine::Routine NetworkLocation::Detect() {
    sdk::HttpRequest request = sdk::HttpRequest::Get(DetectionUrl(services->Config().geolocationUrl));
    request.connectTimeout = RequestTimeout(timeoutSeconds);
    request.totalTimeout = RequestTimeout(timeoutSeconds);
    // The same limit that FromJson applies to the text.
    request.maxBodyBytes = CountryLocation::MAX_ANSWER_BYTES;
    sdk::HttpCall call = services->Http().Send(std::move(request));
    co_await call.UntilDone();
    engine::Log::Info("[NetworkLocation] Loading....");
    const sdk::HttpResponse& response = call.Response();
    // Leaving here keeps the country stored earlier and finalUpdate false.
    if (response.result != sdk::HttpResult::Success) {
        engine::Log::Warning("[NetworkLocation] Loading Error");
        co_return;
    }
    if (call.Done()) {
        const std::optional<CountryLocation> answer = CountryLocation::FromJson(response.body);
        // An answer that arrived but is not a JSON object replaces the stored country with the
        // fallback.
        SetCountryLocation(answer.value_or(CountryLocation{}));
        finalUpdate = true;
    }
}

}  // namespace game
