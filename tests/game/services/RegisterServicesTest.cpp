/*
 * Builds the service managers from their registered templates, starts attribution on its own, and
 * assembles the desktop service set. The first two tests run on the fixture's doubles and check
 * the calls these recorded. The desktop test uses no fixture, so it creates its own engine, data
 * directory and presenter and has to tear them down in the right order itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameAttribution.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/services/NetworkLocation.hpp"
#include "game/services/NetworkMerun.hpp"
#include "game/services/RegisterServices.hpp"
#include "sdk/ads/HeadlessAdPresenter.hpp"
#include "sdk/ads/HouseAds.hpp"
#include "tests/game/services/ServicesFixture.hpp"

namespace game {
namespace {

class RegisterServicesTest : public servicestest::ServicesTest {};

TEST_F(RegisterServicesTest, TheManagerTemplatesBuildEveryServiceManager) {
    // Registration comes first because the loop below looks the templates up by name.
    RegisterServices(engine, services);
    for (const char* name : {"Managers/GameTelemetry", "Managers/GameAttribution", "Managers/GameAds",
                             "Managers/NetworkLocation", "Managers/NetworkMerun"}) {
        const engine::Template* manager = engine::LoadTemplate(name);
        ASSERT_NE(manager, nullptr) << name;
        manager->Instantiate();
        // Ticking inside the loop gives a manager a frame before the next is built. The counts
        // below therefore also show that further frames bring no second ad initialization and no
        // second location request.
        Tick();
    }
    EXPECT_NE(engine::FindObjectOfType<GameTelemetry>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<GameAttribution>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<GameAds>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<NetworkLocation>(), nullptr);
    ASSERT_NE(NetworkMerun::Instance(), nullptr);
    EXPECT_EQ(NetworkMerun::Instance()->gameID, "com.tilvex.zavrok");
    EXPECT_EQ(ads.initializeCalls, 1);
    ASSERT_EQ(http.Requests().size(), 1u);
    EXPECT_EQ(http.Requests()[0].url, "http://geolocation.invalid/json/?fields=status,message,countryCode");
    // A duplicate NetworkMerun logs a message with this prefix, so its absence shows that building
    // the templates did not trip the singleton check.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[SINGLETON]"));
}

TEST_F(RegisterServicesTest, AttributionStartsWithTheConfiguredKeysAndNeverLogsThem) {
    GameAttribution& attribution = AddManager<GameAttribution>("GameAttribution");
    EXPECT_TRUE(attribution.IsInitialized());
    // The local manager hides the fixture's double of the same name, so the double is reached
    // through this->.
    EXPECT_EQ(this->attribution.debugCalls, std::vector<bool>{false});
    ASSERT_EQ(this->attribution.initCalls.size(), 1u);
    EXPECT_EQ(this->attribution.initCalls[0],
              (std::pair<std::string, std::string>{"RtVZBZY0o5mUdxhQCr0viz", "com.tilvex.zavrok"}));
    EXPECT_EQ(this->attribution.startCalls, 1);
    EXPECT_FALSE(log.Contains("RtVZBZY0o5mUdxhQCr0viz"));
    attribution.LogEvent(GameEvent::Create("WeaponInGame").Add("CharID", "WEAPON01_2").Add("level", 3));
    // The number 3 arrives at the attribution SDK as the string "3", and the values keep the order
    // in which they were added.
    ASSERT_EQ(this->attribution.events.size(), 1u);
    EXPECT_EQ(this->attribution.events[0].values,
              (std::vector<sdk::AttributionValue>{{"CharID", "WEAPON01_2"}, {"level", "3"}}));
}

TEST(ServicesDesktop, TheDesktopSetServesHouseAdsThroughThePresenter) {
    engine::LogCapture log;
    // The process ID keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("zavrok-services-" + std::to_string(::getpid()));
    engine::EngineConfig config;
    config.dataDir = dir;
    config.persistentSettings = false;
    // Held by pointer so that it can be destroyed explicitly before the services, which are
    // created after it because they need its platform.
    auto engine = std::make_unique<engine::Engine>(config);
    auto presenter = std::make_unique<sdk::HeadlessAdPresenter>();
    // Taken before the presenter is moved into the services. They own it from then on, so this
    // pointer must not be used after services.reset().
    sdk::HeadlessAdPresenter* screen = presenter.get();
    sdk::ServiceConfig serviceConfig = servicestest::TestConfig();
    // With no loading time, the single Poll between LoadAd and ShowAd is enough to make the ad
    // ready.
    serviceConfig.ads.interstitial.loadSeconds = 0;
    auto services = Services::CreateDesktop(serviceConfig, engine->GetPlatform(), std::move(presenter),
                                            sdk::AdViewer::WatchToEnd);
    ASSERT_NE(services->HouseAds(), nullptr);
    EXPECT_EQ(services->HouseAds()->Viewer(), sdk::AdViewer::WatchToEnd);
    services->Ads().LoadAd(sdk::AdFormat::Interstitial, servicestest::INTER_ID);
    services->Poll();
    services->Ads().ShowAd(sdk::AdFormat::Interstitial, servicestest::INTER_ID, "game_win");
    EXPECT_TRUE(screen->open);
    engine.reset();  // the engine goes first: its managers use the services until their last OnDestroy
    services.reset();
    // The directory goes last, once the engine that was given it as its data directory no longer
    // exists.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
