#pragma once
// Services: the outside services one run of the game talks to, and what they need to know about the game.

#include <functional>
#include <memory>
#include <string>

#include "sdk/browser/Browser.hpp"
#include "sdk/config/ServiceConfig.hpp"

namespace engine {
class Engine;
class Platform;
}  // namespace engine

namespace sdk {
class AdPresenter;
class AnalyticsService;
class AttributionService;
class HouseAds;
class HttpClient;
class MediationSdk;
enum class AdViewer;
}  // namespace sdk

namespace game {

/// Holds the HTTP client, analytics, attribution and ad SDK of one run, with the deployment values, and polls
/// them once per frame. The service managers get it when they are created (see RegisterServices); it must
/// outlive them and the engine's registrations that capture it.
class Services {
public:
    /// The services of a test or a tool; none of them is owned, all must outlive this holder.
    struct Parts {
        sdk::HttpClient* http = nullptr;
        sdk::AnalyticsService* analytics = nullptr;
        sdk::AttributionService* attribution = nullptr;
        sdk::MediationSdk* ads = nullptr;
        sdk::Browser* browser = nullptr;
    };

    /// What the services read from the player record. Kept as functions so the record can be pointed at
    /// without the services depending on its shape; unset, the level reads 0 and the count is not kept.
    struct Player {
        std::function<int()> level;                // PlayerData.Level
        std::function<void()> addTurnWatchReward;  // PlayerData.TurnWatchReward += 1
    };

    Services(sdk::ServiceConfig config, Parts parts);
    /// The desktop set: libcurl, the record-file analytics and attribution in the data folder, the
    /// house-ad provider showing through `presenter`, watched by `viewer`, and `browser` for web pages (the
    /// system's, through xdg-open, when none is given).
    static std::unique_ptr<Services> CreateDesktop(sdk::ServiceConfig config, engine::Platform& platform,
                                                   std::unique_ptr<sdk::AdPresenter> presenter,
                                                   sdk::AdViewer viewer,
                                                   std::unique_ptr<sdk::Browser> browser = nullptr);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    const sdk::ServiceConfig& Config() const { return config_; }
    sdk::HttpClient& Http() { return *parts_.http; }
    sdk::AnalyticsService& Analytics() { return *parts_.analytics; }
    sdk::AttributionService& Attribution() { return *parts_.attribution; }
    sdk::MediationSdk& Ads() { return *parts_.ads; }
    /// Opens web pages (the store page); null in a run without one.
    sdk::Browser* Browser() const { return parts_.browser; }
    /// The ad SDK when it is the house-ad provider (the script controls use it); null with another SDK.
    sdk::HouseAds* HouseAds() const { return houseAds_; }

    /// PlayerData.Level, or 0 when no record is linked.
    int PlayerLevel() const;
    void AddTurnWatchReward() const;

    /// Polls the HTTP client, then analytics (a remote fetch from a URL then ends a frame sooner), then ads.
    void Poll();
    /// Polls once per frame at the start of `engine`'s frames until Detach or destruction.
    void Attach(engine::Engine& engine);
    void Detach();

    Player player;
    /// The app's version string, as the tracking post reports it.
    std::string appVersion;
    /// True until the start-up step has shown an app-open ad once in this run.
    bool showAppOpenAdOnStart = true;

private:
    sdk::ServiceConfig config_;
    Parts parts_;
    std::unique_ptr<sdk::HttpClient> ownedHttp_;
    std::unique_ptr<sdk::AnalyticsService> ownedAnalytics_;
    std::unique_ptr<sdk::AttributionService> ownedAttribution_;
    std::unique_ptr<sdk::MediationSdk> ownedAds_;
    std::unique_ptr<sdk::Browser> ownedBrowser_;
    sdk::HouseAds* houseAds_ = nullptr;
    engine::Engine* engine_ = nullptr;
    int hook_ = 0;
};

}  // namespace game
