/*
 * Mirrors the provider's calls into plain fields and turns simulated presses into the two
 * handlers, which do nothing while no ad is open.
 */
#include "sdk/ads/HeadlessAdPresenter.hpp"

namespace sdk {

void HeadlessAdPresenter::OpenFullScreen(const AdScreen& shown) {
    open = true;
    screen = shown;
    // Truncates, so 5.9 seconds reads 5 until the first update.
    secondsLeft = static_cast<int>(shown.seconds);
    closable = false;
    ++opened;
}

void HeadlessAdPresenter::UpdateFullScreen(int left, bool canClose) {
    secondsLeft = left;
    closable = canClose;
}

void HeadlessAdPresenter::PressClose() {
    // `closable` is not consulted here; the provider judges the press.
    if (open && onCloseClicked) onCloseClicked();
}

void HeadlessAdPresenter::PressAd() {
    if (open && onAdClicked) onAdClicked(screen.format);
}

}  // namespace sdk
