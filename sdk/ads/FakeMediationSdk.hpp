#pragma once
// FakeMediationSdk: the scriptable mediation SDK double for tests.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/ads/MediationSdk.hpp"

namespace sdk {

/// Records every call and delivers notifications only when the test fires them, as an SDK thread would, so
/// a test decides the order of loads, rewards and closes. A load makes nothing ready by itself: `Loaded`
/// does; a show uses the ready ad up.
class FakeMediationSdk final : public MediationSdk {
public:
    /// One recorded call: "load", "show", "createBanner", "showBanner", "hideBanner", "bannerColor".
    struct Call {
        std::string what;
        AdFormat format;
        std::string adUnitId;
        std::string placement;
        double time;  // `clock` when it was made
    };

    // Records.
    std::string sdkKey;
    int initializeCalls = 0;
    std::vector<Call> calls;
    engine::Color bannerColor{1, 1, 1, 1};
    /// Stamps each call; tests point it at the engine's real time.
    std::function<double()> clock;

    /// Calls of one kind (and format), in order.
    std::vector<Call> CallsOf(std::string_view what, AdFormat format) const;
    int Count(std::string_view what, AdFormat format) const;
    bool HasListener(AdFormat format) const;
    void SetReady(AdFormat format, bool ready) { ready_[static_cast<size_t>(format)] = ready; }

    // Notifications, delivered at once to the current subscriber.
    void CompleteInit(bool success, std::string countryCode);
    void Loaded(AdFormat format);
    void LoadFailed(AdFormat format, int code);
    void Displayed(AdFormat format);
    void DisplayFailed(AdFormat format, int code);
    void Clicked(AdFormat format);
    void Hidden(AdFormat format);
    void RewardReceived(AdFormat format);
    void RevenuePaid(AdFormat format, double revenue, std::string network, std::string placement);

    void SetSdkKey(std::string_view key) override { sdkKey = std::string(key); }
    void SetInitializedListener(std::function<void(const SdkConfiguration&)> listener) override {
        initListener_ = std::move(listener);
    }
    void InitializeSdk() override { ++initializeCalls; }
    void SetListener(AdFormat format, AdListener listener) override {
        listeners_[static_cast<size_t>(format)] = std::move(listener);
    }
    void LoadAd(AdFormat format, std::string_view adUnitId) override;
    bool IsAdReady(AdFormat format, std::string_view adUnitId) const override;
    void ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement = {}) override;
    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color) override;
    void ShowBanner(std::string_view adUnitId) override;
    void HideBanner(std::string_view adUnitId) override;
    int Poll() override { return 0; }

private:
    void Record(std::string what, AdFormat format, std::string_view adUnitId,
                std::string_view placement = {});
    AdInfo Info(AdFormat format) const;
    const AdListener& Listener(AdFormat format) const { return listeners_[static_cast<size_t>(format)]; }

    std::function<void(const SdkConfiguration&)> initListener_;
    std::array<AdListener, 4> listeners_;
    std::array<bool, 4> ready_{};
    std::array<std::string, 4> unitIds_;
};

}  // namespace sdk
