/*
 * Drives the interstitial, rewarded, banner and app-open ads through the mediation SDK. OnAwake
 * starts the SDK, and its success notification sets up the formats one after another. Showing an
 * interstitial or rewarded ad stores the caller's completion and raises a showing flag; the SDK's
 * close or display-failure notification takes the completion out, runs it, loads the next ad and
 * stamps the time. Those flags and stamps also decide whether the next interstitial may show and
 * whether a resume may bring up the app-open ad. Failed interstitial and rewarded loads are
 * retried by a coroutine after a growing delay.
 */
#include "game/services/GameAds.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Time.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/services/AppOpenAd.hpp"
#include "game/services/GameAttribution.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/MediationSdk.hpp"
#include "sdk/analytics/AnalyticsService.hpp"

namespace game {

namespace {

using sdk::AdFormat;

// Caps both delay formulas: interstitial and rewarded retries level off at 64 s, app-open retries
// at 12 s.
constexpr int MAX_BACKOFF_STEP = 6;
constexpr float RESUME_GAP_SECONDS = 1;

/// A handler of an SDK notification that does nothing once its manager is gone.
template <class... Args, class F>
std::function<void(Args...)> Guard(GameAds* ads, F handler) {
    // The handler gets the manager as its first argument and so needs no capture of `this`; a
    // captured pointer would bypass the check made here.
    return [ref = engine::Ref<GameAds>(ads), handler](Args... args) {
        if (GameAds* self = ref.Get()) handler(*self, args...);
    };
}

}  // namespace

GameAds::GameAds(Services& owner)
    : SdkKey(owner.Config().ads.sdkKey),
      InterstitialAdUnitId(owner.Config().ads.interstitialAdUnitId),
      RewardedAdUnitId(owner.Config().ads.rewardedAdUnitId),
      BannerAdUnitId(owner.Config().ads.bannerAdUnitId),
      appOpenAdUnitId(owner.Config().ads.appOpenAdUnitId),
      services(&owner) {}

GameAds::~GameAds() = default;

float GameAds::Now() {
    return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

float GameAds::LoadRetryDelay(int attempt) {
    // One failure gives 2 s, three give 8 s, six or more give 64 s. The clamp also keeps the shift
    // count valid for a negative attempt.
    const int step = std::clamp(attempt, 0, MAX_BACKOFF_STEP);
    return static_cast<float>(1 << step);
}

float GameAds::AppOpenRetryDelay(int retry) {
    // Three failures give 6 s, six or more give 12 s.
    return 2.0f * static_cast<float>(std::clamp(retry, 0, MAX_BACKOFF_STEP));
}

int GameAds::CountFailure(int count) {
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

bool GameAds::IsAppOpenAdReady() const {
    return appOpenAd && appOpenAd->IsReady();
}

bool GameAds::IsAppOpenAdShowing() const {
    return appOpenAd && appOpenAd->IsShowing();
}

void GameAds::OnAwake() {
    subscribed = true;
    sdk::MediationSdk& mediation = services->Ads();
    // The listener goes in before InitializeSdk, because the formats are set up only from this
    // notification.
    mediation.SetInitializedListener(Guard<const sdk::SdkConfiguration&>(
        this, [](GameAds& self, const sdk::SdkConfiguration& c) { self.OnSdkInitialized(c); }));
    mediation.SetSdkKey(SdkKey);
    mediation.InitializeSdk();
}

void GameAds::Start() {
    if (GameTelemetry::TurnOnAOA()) StartCoroutine(ShowAppOpenAdOnStart());
}

void GameAds::OnDestroy() {
    // A manager whose OnAwake did not run has registered nothing, so it must not clear listeners
    // that another instance may have set.
    if (subscribed) {
        // The SDK outlives this manager: leave it no handler of ours.
        sdk::MediationSdk& mediation = services->Ads();
        mediation.SetInitializedListener({});
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
            mediation.SetListener(format, {});
        }
        appOpenAd.reset();
    }
    Singleton<GameAds>::OnDestroy();
}

void GameAds::OnSdkInitialized(const sdk::SdkConfiguration& configuration) {
    // On failure no format is set up: no ad listeners, no loads, and appOpenAd stays null, so
    // ShowAppOpenAd returns false.
    if (!configuration.isSuccessfullyInitialized) {
        engine::Log::Error(fmt::format("[GameAds] Ads SDK failed to initialize, country code: {}",
                                       configuration.countryCode));
        return;
    }
    engine::Log::Info("[GameAds] Ads SDK initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    InitializeAppOpenAds();
}

void GameAds::LogToServices(const GameEvent& gameEvent) {
    // GameTelemetry drops the event while its analytics is not initialised; attribution gets it
    // whenever an attribution manager exists.
    GameTelemetry::LogEvent(gameEvent);
    if (GameAttribution* attribution = GameAttribution::Instance()) attribution->LogEvent(gameEvent);
}

// ---- Interstitial

void GameAds::InitializeInterstitialAds() {
    sdk::AdListener listener;
    listener.onLoaded = Guard<const std::string&, const sdk::AdInfo&>(this, [](GameAds& self, auto&, auto&) {
        engine::Log::Info("[GameAds] Interstitial loaded");
        // A success ends the run of failures, so the next failure waits 2 s again.
        self.interstitialRetryAttempt = 0;
    });
    listener.onLoadFailed = Guard<const std::string&, const sdk::AdError&>(
        this, [](GameAds& self, auto&, const sdk::AdError& error) {
            // Counted before the delay is worked out, so the first failure already uses attempt 1
            // and waits 2 s, not 1 s.
            self.interstitialRetryAttempt = CountFailure(self.interstitialRetryAttempt);
            engine::Log::Warning(
                fmt::format("[GameAds] Interstitial failed to load, error code {}", error.code));
            self.StartCoroutine(self.LoadLater(true, LoadRetryDelay(self.interstitialRetryAttempt)));
        });
    // A failed display takes the same path as a close, so the caller's completion still runs and a
    // fresh ad is loaded.
    listener.onDisplayFailed = Guard<const std::string&, const sdk::AdError&, const sdk::AdInfo&>(
        this, [](GameAds& self, auto&, const sdk::AdError& error, auto&) {
            self.OnInterstitialHidden(true, &error);
        });
    listener.onHidden = Guard<const std::string&, const sdk::AdInfo&>(
        this, [](GameAds& self, auto&, auto&) { self.OnInterstitialHidden(false, nullptr); });
    listener.onRevenuePaid = Guard<const std::string&, const sdk::AdInfo&>(
        this, [](GameAds& self, auto&, const sdk::AdInfo& info) { self.OnAdRevenuePaidEvent(info, false); });
    // Registered before the first load, so the result of that load reaches these handlers.
    services->Ads().SetListener(AdFormat::Interstitial, std::move(listener));
    LoadInterstitial();
}

void GameAds::LoadInterstitial() {
    engine::Log::Info("[GameAds] Loading interstitial");
    services->Ads().LoadAd(AdFormat::Interstitial, InterstitialAdUnitId);
}

engine::Routine GameAds::LoadLater(bool interstitial, float seconds) {
    co_await engine::WaitForSecondsRealtime(seconds);
    if (interstitial) {
        LoadInterstitial();
    } else {
        LoadRewardedAd();
    }
}

void GameAds::OnInterstitialHidden(bool failed, const sdk::AdError* error) {
    if (failed) {
        engine::Log::Warning(
            fmt::format("[GameAds] Interstitial failed to display, error code {}", error ? error->code : 0));
    } else {
        engine::Log::Info("[GameAds] Interstitial hidden");
    }
    // Lowered before the completion runs, unlike the flag in OnRewardedHidden. Inside the
    // completion IsInterShowing is already false, while LastTimeShowInter still holds the previous
    // close.
    isInterShowing = false;
    // Taken out first: a completion runs once, even if the SDK reports the close twice.
    if (auto callback = std::exchange(interCallback, nullptr)) callback();
    LoadInterstitial();
    // Pacing counts from the close, not from the start of the ad, and a failed display counts too.
    // With a cap of 30 s, a close at 100 s holds off the next interstitial until 130 s.
    lastTimeShowInter = Now();
}

bool GameAds::ShowInterstitial(std::string_view position, std::function<void()> onCompleted) {
    const float now = Now();
    bool shown = false;
    // Both gaps must have passed: one since the last interstitial, one since the last rewarded ad.
    // The stamps start at 0 and Now() counts from startup, so with caps of 30 s no interstitial
    // shows in the first 30 s of a run.
    if (now - lastTimeShowInter < GameTelemetry::TimeInterCapping() ||
        now - lastTimeShowReward < GameTelemetry::TimeInterCapping2Reward()) {
        engine::Log::Info("[GameAds] Too Close Ads");
    } else {
        const int level = services->PlayerLevel();
        // Logged once the pacing check passes but before the tutorial, showing and readiness
        // checks, so it counts requests, not ads that reached the screen.
        LogToServices(GameEvent::Create("Interstitial_show").Add("level", level).Add("placement", position));
        // Levels 0 to 2 show no interstitial unless the remote switch allows it. A negative level
        // is not treated as a tutorial level and goes on to the next checks.
        if (level >= 0 && level <= 2 && !GameTelemetry::TurnOnAdsTutorial()) {
            engine::Log::Info("[GameAds] No interstitial on tutorial levels");
        } else if (isInterShowing) {
            engine::Log::Info("[GameAds] Interstitial is already showing");
        } else if (services->Ads().IsAdReady(AdFormat::Interstitial, InterstitialAdUnitId)) {
            engine::Log::Info("[GameAds] Showing interstitial");
            // The completion and the flag are in place before ShowAd, so a close or failure
            // reported during that call finds them.
            interCallback = std::move(onCompleted);
            isInterShowing = true;
            services->Ads().ShowAd(AdFormat::Interstitial, InterstitialAdUnitId, position);
            shown = true;
        } else {
            engine::Log::Info("[GameAds] Interstitial is not ready");
        }
    }
    // `shown` is tested first because onCompleted has been moved from once an ad was handed over;
    // on the other paths it still holds the caller's function and runs here, before the return.
    if (!shown && onCompleted) onCompleted();
    return shown;
}

// ---- Rewarded

void GameAds::InitializeRewardedAds() {
    using Info = const sdk::AdInfo&;
    using Id = const std::string&;
    sdk::AdListener listener;
    listener.onLoaded = Guard<Id, Info>(this, [](GameAds& self, auto&, auto&) {
        engine::Log::Info("[GameAds] Rewarded ad loaded");
        self.rewardedRetryAttempt = 0;
    });
    listener.onLoadFailed = Guard<Id, const sdk::AdError&>(this, [](GameAds& self, auto&,
                                                                    const sdk::AdError& error) {
        self.rewardedRetryAttempt = CountFailure(self.rewardedRetryAttempt);
        engine::Log::Warning(fmt::format("[GameAds] Rewarded ad failed to load, error code {}", error.code));
        self.StartCoroutine(self.LoadLater(false, LoadRetryDelay(self.rewardedRetryAttempt)));
    });
    listener.onDisplayFailed = Guard<Id, const sdk::AdError&, Info>(
        this,
        [](GameAds& self, auto&, const sdk::AdError& error, auto&) { self.OnRewardedDisplayFailed(error); });
    listener.onDisplayed = Guard<Id, Info>(
        this, [](GameAds&, auto&, auto&) { engine::Log::Info("[GameAds] Rewarded ad displayed"); });
    listener.onClicked = Guard<Id, Info>(
        this, [](GameAds&, auto&, auto&) { engine::Log::Info("[GameAds] Rewarded ad clicked"); });
    listener.onHidden = Guard<Id, Info>(this, [](GameAds& self, auto&, auto&) { self.OnRewardedHidden(); });
    // The reward is only noted here. The caller hears of it at the close, when OnRewardedHidden
    // passes the flag on.
    listener.onRewardReceived = Guard<Id, Info>(this, [](GameAds& self, auto&, auto&) {
        engine::Log::Info("[GameAds] Rewarded ad reward received");
        self.receiveReward = true;
    });
    listener.onRevenuePaid = Guard<Id, Info>(this, [](GameAds& self, auto&, Info info) {
        // Tied to the paid impression, not to the reward or the close.
        self.services->AddTurnWatchReward();
        self.OnAdRevenuePaidEvent(info, false);
    });
    services->Ads().SetListener(AdFormat::Rewarded, std::move(listener));
    LoadRewardedAd();
}

void GameAds::LoadRewardedAd() {
    engine::Log::Info("[GameAds] Loading rewarded ad");
    services->Ads().LoadAd(AdFormat::Rewarded, RewardedAdUnitId);
}

void GameAds::OnRewardedDisplayFailed(const sdk::AdError& error) {
    engine::Log::Warning(fmt::format("[GameAds] Rewarded ad failed to display, error code {}", error.code));
    // Both flags are reset before the callback, the reverse of OnRewardedHidden, so a callback
    // that calls ShowRewarded again is not refused as already showing.
    isRewardShowing = false;
    receiveReward = false;
    if (auto callback = std::exchange(rewardCallBack, nullptr)) callback(false);
    LoadRewardedAd();
    lastTimeShowReward = Now();
}

void GameAds::OnRewardedHidden() {
    engine::Log::Info("[GameAds] Rewarded ad hidden");
    // The callback runs while the ad still counts as showing and before the time stamp moves.
    if (auto callback = std::exchange(rewardCallBack, nullptr)) callback(receiveReward);
    // Cleared only after the callback, so a ShowRewarded call made inside it is refused and
    // answers false at once.
    receiveReward = false;
    isRewardShowing = false;
    LoadRewardedAd();
    // Nothing limits the next rewarded ad by time; this stamp holds back interstitials and the
    // app-open ad on resume.
    lastTimeShowReward = Now();
}

void GameAds::ShowRewarded(std::function<void(bool)> callback, std::optional<GameEvent> gEvt,
                           std::string_view adPosition) {
    if (gEvt) {
        gEvt->Add("level", services->PlayerLevel());
        LogToServices(*gEvt);
    }
    // Only the new caller is told false; the completion stored for the ad on screen is left
    // untouched.
    if (isRewardShowing) {
        engine::Log::Info("[GameAds] Reward Ad is showing");
        if (callback) callback(false);
        return;
    }
    if (services->Ads().IsAdReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        engine::Log::Info("[GameAds] Showing rewarded ad");
        // Published twice, so one started ad advances the watch-ads quests by 2.
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::WATCHADS, 1, CharID::NONE));
        // Set before ShowAd so that its notifications find this caller's callback, and with
        // receiveReward cleared so that a reward from an earlier ad cannot carry over.
        rewardCallBack = std::move(callback);
        isRewardShowing = true;
        receiveReward = false;
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::WATCHADS, 1, CharID::NONE));
        services->Ads().ShowAd(AdFormat::Rewarded, RewardedAdUnitId, adPosition);
        return;
    }
    isRewardShowing = false;
    receiveReward = false;
    if (callback) callback(false);
    engine::Log::Info("[GameAds] Rewarded ad is not ready");
}

// ---- Banner

void GameAds::InitializeBannerAds() {
    using Id = const std::string&;
    using Info = const sdk::AdInfo&;
    sdk::AdListener listener;
    // The handlers that only log touch no manager state and need no Guard; the revenue handler
    // calls into the manager and does.
    listener.onLoaded = [](Id, Info) { engine::Log::Info("[GameAds] Banner loaded"); };
    listener.onLoadFailed = [](Id, const sdk::AdError& error) {
        engine::Log::Warning(fmt::format("[GameAds] Banner failed to load, error code {}", error.code));
    };
    listener.onClicked = [](Id, Info) { engine::Log::Info("[GameAds] Banner clicked"); };
    listener.onRevenuePaid = Guard<Id, Info>(
        this, [](GameAds& self, auto&, Info info) { self.OnAdRevenuePaidEvent(info, false); });
    sdk::MediationSdk& mediation = services->Ads();
    mediation.SetListener(AdFormat::Banner, std::move(listener));
    mediation.CreateBanner(BannerAdUnitId, sdk::BannerPosition::BottomCenter);
    mediation.SetBannerBackgroundColor(BannerAdUnitId, engine::Color(0, 0, 0, 0));
}

void GameAds::ShowBanner(bool show) {
    // isBannerShowing holds what was last asked for, not what the SDK has on screen.
    if (show == isBannerShowing) return;
    isBannerShowing = show;
    if (show) {
        services->Ads().ShowBanner(BannerAdUnitId);
    } else {
        services->Ads().HideBanner(BannerAdUnitId);
    }
}

// ---- App-open

void GameAds::InitializeAppOpenAds() {
    engine::Log::Info("[GameAds] Setting up app open ad");
    // The ad is shared and could outlive this manager, so its revenue handler is guarded. The
    // `true` marks the impression as app-open for OnAdRevenuePaidEvent.
    appOpenAd = MediationAppOpenAd::Create(
        appOpenAdUnitId, services->Ads(),
        Guard<const sdk::AdInfo&>(
            this, [](GameAds& self, const sdk::AdInfo& info) { self.OnAdRevenuePaidEvent(info, true); }));
    appOpenAd->Load();
}

bool GameAds::ShowAppOpenAd(std::function<void()> onCompleted) {
    // When one of these three checks refuses, onCompleted is not run, unlike in ShowInterstitial;
    // the caller must act on the false itself.
    if (!appOpenAd) {
        engine::Log::Warning("[GameAds] App open ad not initialized!");
        return false;
    }
    if (appOpenAd->IsShowing()) {
        engine::Log::Warning("[GameAds] App open ad is showing!");
        return false;
    }
    if (!appOpenAd->IsReady()) {
        engine::Log::Warning("[GameAds] App open ad not available!");
        return false;
    }
    return appOpenAd->Show(std::move(onCompleted));
}

bool GameAds::TryShowAppOpenAd(std::function<void()> onCompleted) {
    if (!GameTelemetry::TurnOnAOA()) return false;
    return ShowAppOpenAd(std::move(onCompleted));
}

engine::Routine GameAds::ShowAppOpenAdOnStart() {
    while (services->showAppOpenAdOnStart && !IsAppOpenAdReady()) co_await engine::WaitForSeconds(0.1f);
    if (TryShowAppOpenAd()) services->showAppOpenAdOnStart = false;
}

void GameAds::OnApplicationPause(bool paused) {
    if (paused || isInterShowing || isRewardShowing) return;
    const float now = Now();
    // Keeps a resume that comes right after an ad's close from opening another ad: a close at 50 s
    // and a resume at 50.4 s shows nothing, a resume at 51.5 s may show one.
    if (now - lastTimeShowInter < RESUME_GAP_SECONDS || now - lastTimeShowReward < RESUME_GAP_SECONDS) return;
    TryShowAppOpenAd();
}

// ---- Revenue

void GameAds::OnAdRevenuePaidEvent(const sdk::AdInfo& info, bool appOpen) {
    // Sent straight to analytics and not as a GameEvent, whose parameters are all text: the
    // revenue is passed on unconverted, and attribution does not get this event.
    const sdk::AnalyticsParameter parameters[] = {
        {"ad_platform", services->Config().ads.mediationPlatform},
        {"ad_source", info.networkName},
        {"ad_unit_name", info.adUnitIdentifier},
        {"ad_format", appOpen ? info.adFormat : info.placement},
        {"value", info.revenue},
        {"currency", std::string(CURRENCY)},
    };
    services->Analytics().LogEvent("ad_impression", parameters);
}

}  // namespace game
