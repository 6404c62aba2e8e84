#pragma once
// AdsConfig: the advertising deployment values and the house-ad simulation, as read from ads.json.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// How the desktop house-ad provider behaves for one ad format. Missing values keep these defaults;
/// chances are clamped to 0..1 and durations and counts to at least 0.
struct AdFormatSimulation {
    std::string network;              // reported as the network name of paid impressions
    float loadSeconds = 1.0f;         // latency of each load
    float fill = 1.0f;                // chance that a load (after failFirstLoads) fills
    int failFirstLoads = 0;           // this many loads fail first, whatever the fill
    std::vector<int> loadErrorCodes;  // codes of failed loads, used in turn
    float displayFailure = 0.0f;      // chance that a show fails to display
    int displayErrorCode = 0;         // code of a display failure
    float showSeconds = 0.0f;         // full-screen formats: time on screen before the ad can close
    float refreshSeconds = 0.0f;      // banner: time between paid impressions while shown
    double revenue = 0.0;             // USD per paid impression
};

/// ads.json. The keys and unit ids are empty when the file lacks them: they are never built in.
struct AdsConfig {
    std::string sdkKey;
    std::string mediationPlatform;  // reported as the platform name of paid impressions
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string bannerAdUnitId;
    std::string appOpenAdUnitId;

    std::uint32_t seed = 1;    // of the simulation's random choices, so runs repeat
    bool initSucceeds = true;  // whether the provider's initialisation reports success
    float initSeconds = 0.0f;  // until it reports
    std::string countryCode;   // the country its initialisation reports
    AdFormatSimulation interstitial;
    AdFormatSimulation rewarded;
    AdFormatSimulation banner;
    AdFormatSimulation appOpen;

    /// Reads ads.json leniently: a missing or mistyped value keeps its default. False (and `error`) when the
    /// text is not a JSON object; the result is then all defaults.
    static bool Parse(std::string_view text, AdsConfig& out, std::string* error = nullptr);
};

}  // namespace sdk
