/*
 * Builds the outside services of one run, drives them once per frame and takes them down in a set
 * order. Calls go through the raw pointers in parts_, whether a caller supplied them or
 * CreateDesktop made them. The owned pointers only govern lifetime and stay null for a holder
 * built straight from Parts. Attach ties Poll to an engine's frames, and Detach, which the
 * destructor also runs, unties it.
 */
#include "game/services/Services.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Platform.hpp"
#include "sdk/ads/AdPresenter.hpp"
#include "sdk/ads/HouseAds.hpp"
#include "sdk/analytics/DesktopAnalytics.hpp"
#include "sdk/attribution/DesktopAttribution.hpp"
#include "sdk/browser/XdgBrowser.hpp"
#include "sdk/http/CurlHttpClient.hpp"
#include "sdk/http/HttpWorker.hpp"
#include "sdk/http/ProcessHttpClient.hpp"

namespace game {

// The cast gives null for a null ads pointer as well as for an SDK of another type, so both are
// accepted here.
Services::Services(sdk::ServiceConfig config, Parts parts)
    : config_(std::move(config)), parts_(parts), houseAds_(dynamic_cast<sdk::HouseAds*>(parts.ads)) {}

std::unique_ptr<Services> Services::CreateDesktop(sdk::ServiceConfig config, engine::Platform& platform,
                                                  std::unique_ptr<sdk::AdPresenter> presenter,
                                                  sdk::AdViewer viewer,
                                                  std::unique_ptr<sdk::Browser> browser) {
    // The game's binary runs its transfers in a worker process of itself; a program that cannot serve as one
    // (a test binary running the game in-process) keeps them on a thread.
    std::unique_ptr<sdk::HttpClient> http;
    if (auto worker = sdk::SelfWorkerCommand()) {
        http = std::make_unique<sdk::ProcessHttpClient>(std::move(*worker));
    } else {
        http = std::make_unique<sdk::CurlHttpClient>();
    }
    // The client has to exist before analytics, which is handed its raw address. The config is
    // still read here and for the ads, so it is moved only after both are built.
    auto analytics = std::make_unique<sdk::DesktopAnalytics>(
        sdk::DesktopAnalyticsOptions{.eventsFile = platform.DataFile(sdk::DesktopAnalytics::FILE_NAME),
                                     .remoteSource = config.RemoteSettingsLocation(),
                                     .http = http.get()});
    auto attribution =
        std::make_unique<sdk::DesktopAttribution>(platform.DataFile(sdk::DesktopAttribution::FILE_NAME));
    auto ads = std::make_unique<sdk::HouseAds>(config.ads, std::move(presenter));
    ads->SetViewer(viewer);
    if (!browser) browser = std::make_unique<sdk::XdgBrowser>();

    // The addresses are taken before the owners move. Moving a unique_ptr leaves its object in
    // place, so these pointers stay valid in the holder.
    Parts parts{http.get(), analytics.get(), attribution.get(), ads.get(), browser.get()};
    auto services = std::make_unique<Services>(std::move(config), parts);
    services->ownedHttp_ = std::move(http);
    services->ownedAnalytics_ = std::move(analytics);
    services->ownedAttribution_ = std::move(attribution);
    services->ownedAds_ = std::move(ads);
    services->ownedBrowser_ = std::move(browser);
    return services;
}

Services::~Services() {
    // The frame hook captures this, so it is removed before the services it polls.
    Detach();
    // The analytics service may hold a fetch on the HTTP client: it goes first.
    ownedAds_.reset();
    ownedAnalytics_.reset();
    ownedAttribution_.reset();
    ownedHttp_.reset();
}

int Services::PlayerLevel() const {
    return player.level ? player.level() : 0;
}

void Services::AddTurnWatchReward() const {
    if (player.addTurnWatchReward) player.addTurnWatchReward();
}

void Services::Poll() {
    if (parts_.http) parts_.http->Poll();
    if (parts_.analytics) parts_.analytics->Poll();
    if (parts_.ads) parts_.ads->Poll();
}

void Services::Attach(engine::Engine& engine) {
    Detach();
    engine_ = &engine;
    hook_ = engine.AddFrameHook(engine::FramePhase::PreUpdate, [this] { Poll(); });
}

void Services::Detach() {
    // An engine that has already gone took its hooks with it.
    if (engine_ && engine::Engine::HasCurrent() && &engine::Engine::Current() == engine_) {
        engine_->RemoveFrameHook(hook_);
    }
    // Cleared so that a second Detach, as when the destructor follows an explicit call, does
    // nothing.
    engine_ = nullptr;
    hook_ = 0;
}

}  // namespace game
