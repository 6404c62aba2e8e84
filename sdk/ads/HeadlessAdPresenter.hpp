#pragma once
// HeadlessAdPresenter: an ad presenter without a screen, for headless runs and tests.

#include "sdk/ads/AdPresenter.hpp"

namespace sdk {

/// Keeps what would be on screen, so tests and the script interface can read it, and lets them press the
/// close control or the ad as a player would.
class HeadlessAdPresenter final : public AdPresenter {
public:
    void OpenFullScreen(const AdScreen& screen) override;
    void UpdateFullScreen(int secondsLeft, bool closable) override;
    void CloseFullScreen() override { open = false; }
    void SetBannerVisible(bool visible) override { bannerVisible = visible; }

    /// A press on the close control; it counts only when the provider lets the ad close.
    void PressClose();
    void PressAd();

    bool open = false;
    AdScreen screen;
    int secondsLeft = 0;
    bool closable = false;
    bool bannerVisible = false;
    int opened = 0;
};

}  // namespace sdk
