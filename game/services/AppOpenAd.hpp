#pragma once
// The app-open ad of GameAds: the Ad and AppOpenAd bases and MediationAppOpenAd, which drives the SDK's
// app-open format and hands its completions and delayed reloads to the main-thread queue.

#include <functional>
#include <memory>
#include <string>

#include "game/services/GameAds.hpp"

namespace sdk {
class MediationSdk;
}

namespace game {

/// An ad with its showing and loading state.
class GameAds::Ad : public std::enable_shared_from_this<GameAds::Ad> {
public:
    virtual ~Ad() = default;
    bool IsShowing() const { return isShowing; }
    bool IsLoading() const { return isLoading; }
    virtual bool IsReady() const = 0;

protected:
    void SetShowing(bool value) {
        if (isShowing != value) isShowing = value;
    }
    void SetLoading(bool value) {
        if (isLoading != value) isLoading = value;
    }
    /// Runs `action` on the main thread in the queue's next pass.
    static void Invoke(std::function<void()> action);
    /// Runs `action` on the main thread `delay` seconds of game time after the queue's next pass.
    static void Invoke(std::function<void()> action, float delay);

private:
    bool isShowing = false;
    bool isLoading = false;
};

/// An app-open ad that can be loaded and shown.
class GameAds::AppOpenAd : public GameAds::Ad {
public:
    /// True when a load request was issued.
    virtual bool Load() = 0;
    /// True when the ad was handed to the SDK.
    virtual bool Show(std::function<void()> onCompleted) = 0;
};

/// The app-open ad of one ad unit.
class GameAds::MediationAppOpenAd final : public GameAds::AppOpenAd {
public:
    /// Subscribes to the SDK's app-open notifications; `revenuePaid` reports paid impressions.
    static std::shared_ptr<MediationAppOpenAd> Create(std::string id, sdk::MediationSdk& sdk,
                                                      std::function<void(const sdk::AdInfo&)> revenuePaid);

    const std::string& Id() const { return id; }
    int Retry() const { return retry; }
    bool IsReady() const override;
    bool Load() override;
    bool Show(std::function<void()> onCompleted) override;
    void Reload() { Load(); }

    MediationAppOpenAd(std::string id, sdk::MediationSdk& sdk,
                       std::function<void(const sdk::AdInfo&)> revenuePaid);

private:
    void Subscribe();
    void OnLoaded();
    void OnLoadFailed(int code);
    void OnClosed(const char* what);

    std::string id;
    std::function<void()> onCompleted;
    int retry = 0;
    sdk::MediationSdk& sdk;  // outlives the ad: the services hold it
    std::function<void(const sdk::AdInfo&)> revenuePaid;
};

}  // namespace game
