#pragma once
// AdPresenter: what puts a house ad in front of the player; the provider owns the timing, this only shows.

#include <functional>
#include <string>

#include "sdk/ads/AdTypes.hpp"

namespace sdk {

/// One full-screen ad as the presenter shows it.
struct AdScreen {
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    float seconds = 0;  // length of the count-down
};

/// Shows and hides the ad screens. The provider sets the two handlers; the presenter calls them when the
/// player presses the close control or the ad itself.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    /// Opens a full-screen ad (replacing one still open).
    virtual void OpenFullScreen(const AdScreen& screen) = 0;
    /// Every provider step while open: whole seconds left of the count-down and whether closing works now.
    virtual void UpdateFullScreen(int secondsLeft, bool closable) = 0;
    virtual void CloseFullScreen() = 0;
    /// The banner strip at the bottom centre.
    virtual void SetBannerVisible(bool visible) = 0;

    std::function<void()> onCloseClicked;
    std::function<void(AdFormat format)> onAdClicked;
};

}  // namespace sdk
