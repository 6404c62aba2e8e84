#pragma once
// HouseAds: the desktop mediation SDK: it serves the game's own house ads, driven by the simulation values of
// ads.json, so that every retry, pacing and refusal path of the game runs for real.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "sdk/ads/AdPresenter.hpp"
#include "sdk/ads/MediationSdk.hpp"
#include "sdk/config/AdsConfig.hpp"
#include "sdk/core/CompletionQueue.hpp"

namespace sdk {

/// Who watches a full-screen house ad.
enum class AdViewer {
    Person,      // waits for the close control (a window run)
    WatchToEnd,  // closes each ad as soon as its count-down ends (headless runs, scripts)
    CloseEarly,  // closes each ad as soon as closing works: a rewarded ad at once, without its reward
};

/// Loads take `loadSeconds` and fill by `fill` (after `failFirstLoads` failures, with `loadErrorCodes` in
/// turn, 204 when none are given); a show fails to display by `displayFailure`, when another full-screen ad
/// is open, or when nothing is ready. A full-screen ad counts down `showSeconds`: a rewarded ad can be closed
/// at any time but earns its reward only when the count-down ends; an interstitial or app-open ad can be
/// closed once it ends. Every display is a paid impression of `revenue`; a shown banner is one at once and
/// then every `refreshSeconds`. A failed banner load is retried by the SDK itself after `refreshSeconds` (30
/// s when 0). Time is real time (`now`, seconds); notifications are delivered in Poll(), on the main thread.
class HouseAds final : public MediationSdk {
public:
    static constexpr int NO_FILL_ERROR_CODE = 204;
    static constexpr float BANNER_RETRY_SECONDS = 30;

    /// `now` defaults to the current engine's real time since start.
    HouseAds(AdsConfig config, std::unique_ptr<AdPresenter> presenter, std::function<double()> now = {});
    ~HouseAds() override;
    HouseAds(const HouseAds&) = delete;
    HouseAds& operator=(const HouseAds&) = delete;

    void SetSdkKey(std::string_view sdkKey) override;
    void SetInitializedListener(std::function<void(const SdkConfiguration&)> listener) override;
    void InitializeSdk() override;
    void SetListener(AdFormat format, AdListener listener) override;
    void LoadAd(AdFormat format, std::string_view adUnitId) override;
    bool IsAdReady(AdFormat format, std::string_view adUnitId) const override;
    void ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement = {}) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    int Poll() override;

    // Script controls (the script interface and tests).
    /// true: every load fills; false: every load fails (no fill); none: the configured fill.
    void SetFill(std::optional<bool> fill) { fillOverride_ = fill; }
    /// Latency of every load from now on; none: the configured one. Negative counts as 0.
    void SetLatency(std::optional<float> seconds);
    void SetViewer(AdViewer viewer) { viewer_ = viewer; }
    AdViewer Viewer() const { return viewer_; }
    /// The next load requested (any format) fails.
    void FailNextLoad() { failNextLoad_ = true; }
    /// The next show (any full-screen format) fails to display.
    void FailNextDisplay() { failNextDisplay_ = true; }

    bool IsShowing(AdFormat format) const;
    bool BannerVisible() const { return bannerVisible_; }
    AdPresenter& Presenter() { return *presenter_; }

private:
    enum class SlotState { Idle, Loading, Ready, Showing };
    struct Slot {
        SlotState state = SlotState::Idle;
        std::string adUnitId;
        std::string placement;
        double readyAt = 0;  // load completes (Loading) or retries (banner Idle after a failure)
        double shownAt = 0;
        bool forceFail = false;
        bool rewarded = false;
        unsigned loads = 0;     // wraps: only compared with small counts
        unsigned failures = 0;  // picks the next error code
    };

    Slot& SlotOf(AdFormat format) { return slots_[static_cast<size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<size_t>(format)]; }
    const AdFormatSimulation& Simulation(AdFormat format) const;
    void StartLoad(AdFormat format, std::string_view adUnitId);
    void FinishLoad(AdFormat format, double now);
    void StepShowing(AdFormat format, double now);
    void StepBanner(double now);
    AdInfo Info(AdFormat format) const;
    void DisplayFailed(AdFormat format, std::string message);
    void NotifyInfo(AdFormat format, std::function<void(const std::string&, const AdInfo&)> AdListener::*slot,
                    AdInfo info);
    double Random();
    double Now() const;

    AdsConfig config_;
    std::unique_ptr<AdPresenter> presenter_;
    std::function<double()> now_;
    std::mt19937 rng_;
    CompletionQueue notifications_;
    std::function<void(const SdkConfiguration&)> initListener_;
    std::array<AdListener, 4> listeners_;
    std::array<Slot, 4> slots_;
    std::optional<double> initAt_;
    std::optional<bool> fillOverride_;
    std::optional<float> latencyOverride_;
    AdViewer viewer_ = AdViewer::Person;
    bool failNextLoad_ = false;
    bool failNextDisplay_ = false;
    bool closePressed_ = false;
    bool bannerWanted_ = false;
    bool bannerVisible_ = false;
    double nextBannerRevenueAt_ = 0;
};

}  // namespace sdk
