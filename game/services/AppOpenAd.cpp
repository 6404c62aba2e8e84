/*
 * Loads and shows the app open ad through the mediation SDK and tries to keep the next one in
 * stock. Load and Show only send requests; the outcome comes back through the listener that
 * Subscribe registers, which leads to OnLoaded, OnLoadFailed or OnClosed. A close asks for the
 * next ad at once, and a failed load queues another attempt after a delay. Objects have to come
 * from Create, since the listener depends on shared ownership.
 */
#include "game/services/AppOpenAd.hpp"

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "sdk/ads/MediationSdk.hpp"

namespace game {

void GameAds::Ad::Invoke(std::function<void()> action) {
    MainThreadDispatcher::Enqueue(std::move(action));
}

void GameAds::Ad::Invoke(std::function<void()> action, float delay) {
    MainThreadDispatcher::Enqueue(std::move(action), delay);
}

GameAds::MediationAppOpenAd::MediationAppOpenAd(std::string adUnitId, sdk::MediationSdk& mediation,
                                                std::function<void(const sdk::AdInfo&)> onRevenue)
    : id(std::move(adUnitId)), sdk(mediation), revenuePaid(std::move(onRevenue)) {}

// Subscribing is a separate step after make_shared because weak_from_this is empty while the
// constructor runs. A listener made there would never find its ad.
std::shared_ptr<GameAds::MediationAppOpenAd> GameAds::MediationAppOpenAd::Create(
    std::string id, sdk::MediationSdk& sdk, std::function<void(const sdk::AdInfo&)> revenuePaid) {
    auto ad = std::make_shared<MediationAppOpenAd>(std::move(id), sdk, std::move(revenuePaid));
    ad->retry = 0;
    ad->SetLoading(false);
    ad->SetShowing(false);
    ad->Subscribe();
    return ad;
}

void GameAds::MediationAppOpenAd::Subscribe() {
    // The SDK may call after the ad is gone (the services outlive the managers): every handler checks.
    const std::weak_ptr<Ad> weak = weak_from_this();
    // Each event locks the weak pointer for itself, so the ad stays alive until its handler
    // returns. The cast is needed because the weak pointer is to the base Ad.
    const auto self = [weak]() { return std::static_pointer_cast<MediationAppOpenAd>(weak.lock()); };
    sdk::AdListener listener;
    listener.onClicked = [](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("[GameAds] App open ad clicked");
    };
    listener.onDisplayed = [](const std::string&, const sdk::AdInfo&) {
        engine::Log::Info("[GameAds] App open ad displayed");
    };
    // A failed display ends like a normal close, so the caller's completion is still queued and
    // the next ad is requested.
    listener.onDisplayFailed = [self](const std::string&, const sdk::AdError& error, const sdk::AdInfo&) {
        engine::Log::Warning(
            fmt::format("[GameAds] App open ad failed to display, error code {}", error.code));
        if (auto ad = self()) ad->OnClosed("display failed");
    };
    listener.onHidden = [self](const std::string&, const sdk::AdInfo&) {
        if (auto ad = self()) ad->OnClosed("hidden");
    };
    listener.onLoaded = [self](const std::string&, const sdk::AdInfo&) {
        if (auto ad = self()) ad->OnLoaded();
    };
    listener.onLoadFailed = [self](const std::string&, const sdk::AdError& error) {
        if (auto ad = self()) ad->OnLoadFailed(error.code);
    };
    listener.onRevenuePaid = [self](const std::string&, const sdk::AdInfo& info) {
        engine::Log::Info("[GameAds] App open ad revenue paid");
        if (auto ad = self(); ad && ad->revenuePaid) ad->revenuePaid(info);
    };
    sdk.SetListener(sdk::AdFormat::AppOpen, std::move(listener));
}

// Readiness is asked of the SDK each time and not stored here, so it cannot drift from the SDK's
// own state.
bool GameAds::MediationAppOpenAd::IsReady() const {
    return sdk.IsAdReady(sdk::AdFormat::AppOpen, id);
}

// True means only that a request was sent. An ad that is ready or loading, or an empty unit id,
// gives false and leaves the state as it was.
bool GameAds::MediationAppOpenAd::Load() {
    if (IsReady()) {
        engine::Log::Warning("[GameAds] App open ad is already loaded");
        return false;
    }
    if (IsLoading()) {
        engine::Log::Warning("[GameAds] App open ad is already loading");
        return false;
    }
    if (id.empty()) {
        engine::Log::Warning("[GameAds] App open ad has no ad unit id");
        return false;
    }
    // Set before the SDK is called: if the answer came during LoadAd, setting it afterwards would
    // leave the ad marked as loading and block later loads.
    SetLoading(true);
    // Unit ids are deployment values and stay out of the log.
    engine::Log::Info("[GameAds] Loading app open ad");
    sdk.LoadAd(sdk::AdFormat::AppOpen, id);
    return true;
}

bool GameAds::MediationAppOpenAd::Show(std::function<void()> completed) {
    // When no ad is ready, completed is dropped without being called; the false result is the
    // caller's sign to carry on.
    if (!IsReady()) {
        engine::Log::Warning("[GameAds] App open ad is not ready");
        return false;
    }
    // The flag and the completion are in place before ShowAd, so a close or failure reported
    // during that call finds both.
    SetShowing(true);
    onCompleted = std::move(completed);
    engine::Log::Info("[GameAds] Showing app open ad");
    sdk.ShowAd(sdk::AdFormat::AppOpen, id);
    return true;
}

void GameAds::MediationAppOpenAd::OnLoaded() {
    engine::Log::Info("[GameAds] App open ad loaded");
    SetLoading(false);
    retry = 0;
}

void GameAds::MediationAppOpenAd::OnLoadFailed(int code) {
    engine::Log::Warning(fmt::format("[GameAds] App open ad failed to load, error code {}", code));
    // Cleared before the retry is queued, or a later Load would be turned away as already loading.
    SetLoading(false);
    retry = CountFailure(retry);
    // The queued retry holds the ad weakly, so waiting does not prolong its life; if it is gone by
    // then, nothing happens.
    const std::weak_ptr<Ad> weak = weak_from_this();
    Invoke(
        [weak] {
            if (auto ad = std::static_pointer_cast<MediationAppOpenAd>(weak.lock())) ad->Reload();
        },
        AppOpenRetryDelay(retry));
}

void GameAds::MediationAppOpenAd::OnClosed(const char* what) {
    engine::Log::Info(fmt::format("[GameAds] App open ad {}", what));
    SetShowing(false);
    // Moved out: a completion runs once, even if the SDK reports the close twice.
    Invoke(std::exchange(onCompleted, nullptr));
    // If the close is reported again while this load is running, Load refuses and no second
    // request goes out.
    Load();
}

}  // namespace game
