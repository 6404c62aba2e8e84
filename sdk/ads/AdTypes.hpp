#pragma once
// AdTypes: the values that travel between the game and the mediation SDK: formats, notifications' payloads.

#include <functional>
#include <string>
#include <string_view>

namespace sdk {

/// The four ad formats the game uses.
enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

/// The format label an impression reports as its ad format ("INTER", "REWARDED", "BANNER", "APPOPEN").
std::string_view ToString(AdFormat format);

/// What a notification tells about one ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // ToString of the format
    std::string networkName;
    std::string placement;  // as passed to the show call; empty for none
    double revenue = 0;     // USD, for paid impressions
};

/// Why a load or a display failed.
struct AdError {
    int code = 0;
    std::string message;
};

/// The payload of the SDK-initialised notification.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

/// Where a banner sits on the screen.
enum class BannerPosition { BottomCenter };

/// The notifications of one format. An empty slot is skipped; banners never report displayed, display failed,
/// hidden or reward received.
struct AdListener {
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onLoaded;
    std::function<void(const std::string& adUnitId, const AdError& error)> onLoadFailed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onDisplayed;
    std::function<void(const std::string& adUnitId, const AdError& error, const AdInfo& info)>
        onDisplayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onClicked;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onHidden;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onRewardReceived;
    std::function<void(const std::string& adUnitId, const AdInfo& info)> onRevenuePaid;
};

}  // namespace sdk
