#pragma once
// GameAds: the one way the game shows ads: it starts the mediation SDK, keeps one ad of each format loaded
// (retrying failed loads with a back-off), paces interstitials, refuses a second ad while one is on screen,
// tells a rewarded ad's caller whether the reward was earned, and reports every paid impression.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Coroutine.hpp"
#include "game/core/Singleton.hpp"
#include "game/services/GameEvent.hpp"

namespace sdk {
struct AdError;
struct AdInfo;
struct SdkConfiguration;
}  // namespace sdk

namespace game {

class Services;

/// The ad manager (a scene singleton among the boot managers). Interstitial, rewarded and banner
/// notifications are handled where the SDK delivers them; the app-open ad hands its completion and its
/// delayed reloads to the main-thread queue.
class GameAds : public Singleton<GameAds> {
public:
    class Ad;
    class AppOpenAd;
    class MediationAppOpenAd;

    static constexpr const char* CURRENCY = "USD";

    explicit GameAds(Services& services);
    ~GameAds() override;

    // Deployment values, from the configuration; never logged.
    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string appOpenAdUnitId;

    /// True when an interstitial was handed to the SDK; `onCompleted` then runs when it closes or fails to
    /// display. False otherwise, and `onCompleted` has already run.
    bool ShowInterstitial(std::string_view position, std::function<void()> onCompleted = {});
    /// `callback` gets true only when the ad was watched to its reward. `gEvt` (with "level" added) is logged
    /// whether or not an ad can be shown. An empty `adPosition` passes no placement.
    void ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt = std::nullopt,
                      std::string_view adPosition = {});
    /// Asks the SDK only when the state changes.
    void ShowBanner(bool show);
    /// Shows the app-open ad only when the remote switch `TurnOnAOA` is on.
    bool TryShowAppOpenAd(std::function<void()> onCompleted = {});
    bool ShowAppOpenAd(std::function<void()> onCompleted = {});

    float LastTimeShowInter() const { return lastTimeShowInter; }
    bool IsInterShowing() const { return isInterShowing; }
    float LastTimeShowrReward() const { return lastTimeShowReward; }
    bool IsRewardShowing() const { return isRewardShowing; }
    bool IsBannerShowing() const { return isBannerShowing; }
    bool IsAppOpenAdInitialized() const { return appOpenAd != nullptr; }
    bool IsAppOpenAdReady() const;
    bool IsAppOpenAdShowing() const;
    /// An interstitial, rewarded or app-open ad has been handed to the SDK and has not closed or failed yet:
    /// it covers the screen, and the play field takes no input meanwhile.
    bool IsFullScreenAdShowing() const { return isInterShowing || isRewardShowing || IsAppOpenAdShowing(); }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    Services& GetServices() const { return *services; }

    /// Seconds before the next interstitial or rewarded load after `attempt` failures in a row: 2^min(6, n).
    static float LoadRetryDelay(int attempt);
    /// Seconds before the next app-open load after `retry` failures in a row: 2 × min(6, n), linear.
    static float AppOpenRetryDelay(int retry);
    /// Failure counters saturate at the int range instead of overflowing.
    static int CountFailure(int count);

protected:
    /// Start-up: subscribe to the SDK-initialised notification, set the key, initialise.
    void OnAwake() override;
    /// The start-up app-open step, when `TurnOnAOA` is on.
    void Start() override;
    void OnDestroy() override;
    /// On resume: the app-open ad, unless an ad is up or has just closed.
    void OnApplicationPause(bool paused) override;

private:
    static float Now();
    void OnSdkInitialized(const sdk::SdkConfiguration& configuration);
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();
    void InitializeAppOpenAds();
    void OnInterstitialHidden(bool failed, const sdk::AdError* error);
    void OnRewardedHidden();
    void OnRewardedDisplayFailed(const sdk::AdError& error);
    void OnAdRevenuePaidEvent(const sdk::AdInfo& info, bool appOpen);
    void LogToServices(const GameEvent& gameEvent);
    /// Step 8: waits for a ready app-open ad, then shows it once.
    engine::Routine ShowAppOpenAdOnStart();
    engine::Routine LoadLater(bool interstitial, float seconds);

    Services* services;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isInterShowing = false;
    std::function<void()> interCallback;
    float lastTimeShowInter = 0;
    bool isRewardShowing = false;
    std::function<void(bool)> rewardCallBack;
    bool receiveReward = false;
    float lastTimeShowReward = 0;
    bool isBannerShowing = false;
    std::shared_ptr<AppOpenAd> appOpenAd;
    bool subscribed = false;
};

}  // namespace game
