#pragma once
// MediationSdk: the advertising mediation SDK as the game's ad facade uses it.

#include <functional>
#include <string_view>

#include "engine/object/Math.hpp"
#include "sdk/ads/AdTypes.hpp"

namespace sdk {

/// Initialisation, then per format: notifications, load, ready test and show; banners are created once and
/// shown or hidden. Main thread only. Notifications never arrive inside the call that caused them: the
/// desktop provider and the double deliver them from Poll(), which the game loop runs once per frame.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    virtual void SetSdkKey(std::string_view sdkKey) = 0;
    /// Subscribes to the SDK-initialised notification (one subscriber; a later call replaces it).
    virtual void SetInitializedListener(std::function<void(const SdkConfiguration&)> listener) = 0;
    virtual void InitializeSdk() = 0;

    /// Subscribes to the notifications of one format (one subscriber per format; a later call replaces it).
    virtual void SetListener(AdFormat format, AdListener listener) = 0;

    /// Full-screen formats (interstitial, rewarded, app-open).
    virtual void LoadAd(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, std::string_view adUnitId) const = 0;
    /// Shows the ready ad; `placement` may be empty. Not ready: a display-failed notification follows.
    virtual void ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement = {}) = 0;

    /// Creates the banner and starts loading it; it stays hidden until ShowBanner.
    virtual void CreateBanner(std::string_view adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(std::string_view adUnitId) = 0;
    virtual void HideBanner(std::string_view adUnitId) = 0;

    /// Advances the SDK and delivers due notifications; returns how many ran. Never waits.
    virtual int Poll() = 0;
};

}  // namespace sdk
