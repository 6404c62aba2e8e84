/*
 * Runs the game's ad manager against the simulated house-ad provider with a headless presenter,
 * and checks what the game is told when ads are watched, closed early, fail to display or find no
 * fill. The doubles are built first, then the components that use them, and a first stretch of
 * ticks lets every format load. From there each test sets the provider's behaviour through the ads
 * script, asks GameAds for an ad and advances the clock by hand. Nothing loads, ends or retries
 * without those ticks, so the waits must cover the times set in the configuration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/object/GameObject.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "game/services/AdsScript.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameAttribution.hpp"
#include "game/services/GameTelemetry.hpp"
#include "sdk/ads/HeadlessAdPresenter.hpp"
#include "sdk/ads/HouseAds.hpp"
#include "tests/game/services/ServicesFixture.hpp"

namespace game {
namespace {

using sdk::AdFormat;

// Changes a copy of the common test configuration. The tests' waits are derived from these
// numbers: 0.5 s to initialise, 1 s per load, 4 s for an interstitial and 6 s for a rewarded ad.
sdk::AdsConfig HouseConfig() {
    sdk::AdsConfig config = servicestest::TestConfig().ads;
    config.initSeconds = 0.5f;
    config.countryCode = "ZZ";
    for (sdk::AdFormatSimulation* format :
         {&config.interstitial, &config.rewarded, &config.banner, &config.appOpen}) {
        format->network = "HouseAds";
        format->loadSeconds = 1;
        format->loadErrorCodes = {204};
    }
    config.interstitial.showSeconds = 4;
    config.rewarded.showSeconds = 6;
    config.rewarded.revenue = 0.012;
    return config;
}

/// The game's ad manager on the desktop house-ad provider, as a headless run has it.
struct HouseDoubles {
    HouseDoubles()
        : house(HouseConfig(), std::make_unique<sdk::HeadlessAdPresenter>()),
          services(servicestest::TestConfig(), Services::Parts{&http, &analytics, &attribution, &house}) {
        services.player.addTurnWatchReward = [this] { ++turnWatchReward; };
        services.showAppOpenAdOnStart = false;
    }
    // The order of these members matters: services receives pointers to the four doubles, so they
    // are declared before it, built first and destroyed last.
    sdk::FakeHttpClient http;
    sdk::FakeAnalytics analytics;
    sdk::FakeAttribution attribution;
    sdk::HouseAds house;
    Services services;
    int turnWatchReward = 0;
};

// HouseDoubles is the first base, so the services exist before the GameTest part is built and
// outlive it, along with the components that were handed a reference to them.
class GameAdsHouseTest : public HouseDoubles, public gametest::GameTest {
protected:
    GameAdsHouseTest() {
        services.Attach(engine);
        engine::GameObject::Create("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
        engine::GameObject::Create("GameTelemetry").AddComponent<GameTelemetry>(services);
        engine::GameObject::Create("GameAttribution").AddComponent<GameAttribution>(services);
        gameAds = &engine::GameObject::Create("GameAds").AddComponent<GameAds>(services);
        // Initialising and loading take 0.5 + 1 = 1.5 s, so 2 s leaves a margin.
        TickSeconds(2);  // initialised, every format loaded
    }
    // Twenty frames of 0.05 s make a second, so 0.2 s is 4 frames. A remainder shorter than one
    // frame is dropped.
    void TickSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 20); ++i) Tick(1, 0.05f);
    }

    GameAds* gameAds = nullptr;
    AdsScript script{services};
};

TEST_F(GameAdsHouseTest, ARewardedAdEarnsOnlyWhenWatchedToTheEnd) {
    struct Case {
        bool watched;
        bool earned;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.watched ? "watched" : "closed early");
        ASSERT_TRUE(script.SetAdsReward(c.watched));
        std::optional<bool> answer;
        // Counted apart from the answer, because a second callback with the same value would
        // otherwise go unnoticed.
        int calls = 0;
        gameAds->ShowRewarded(
            [&](bool ok) {
                answer = ok;
                ++calls;
            },
            std::nullopt, "Victory");
        EXPECT_EQ(script.AdsStateJson()["rewardShowing"], true);
        // Halfway through the 6 s ad only the one closed early has answered. The 4 s that follow
        // bring the total to 7 s, past the end of the watched one.
        TickSeconds(3);
        EXPECT_EQ(answer.has_value(), !c.watched) << "closed early: answered at once";
        TickSeconds(4);
        EXPECT_EQ(answer, c.earned);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(gameAds->IsRewardShowing());
        // The reload takes 1 s; without this wait the second case could find no ad ready.
        TickSeconds(1.5);  // the next one loads
    }
    EXPECT_EQ(turnWatchReward, 2) << "each display is a paid impression";
    EXPECT_EQ(analytics.EventsNamed("ad_impression").size(), 2u);
}

TEST_F(GameAdsHouseTest, TheStatePrintsAdTimesAsTheirFloatsRead) {
    Tick(1, 0.01f);  // a time no double holds exactly
    ASSERT_TRUE(script.SetAdsReward(true));
    gameAds->ShowRewarded([](bool) {}, std::nullopt, "Victory");
    TickSeconds(8);
    const float shownAt = gameAds->LastTimeShowrReward();
    const double printed = script.AdsStateJson()["lastReward"].get<double>();
    // Makes sure the case can tell the two apart: if the float widened to a double already
    // equalled the printed number, the next check would prove nothing.
    ASSERT_NE(printed, static_cast<double>(shownAt)) << shownAt;
    // fmt prints the shortest decimal that reads back as the same float, and the JSON must hold
    // the double nearest to that decimal.
    EXPECT_EQ(printed, std::stod(fmt::format("{}", shownAt))) << "8.01, not 8.010000228881836";
}

TEST_F(GameAdsHouseTest, WithoutFillTheInterstitialKeepsRetryingAndTheGameGetsFalse) {
    // Turning fill off affects later loads only: the interstitial loaded by the fixture is still
    // ready, which is why the first show below is accepted.
    ASSERT_TRUE(script.SetAdsFill(false));
    ASSERT_TRUE(script.FailAdsNext("display"));
    EXPECT_FALSE(script.FailAdsNext("banner"));
    // The ready interstitial fails to display; the reload then finds no fill and backs off.
    GameTelemetry::SetTimeInterCapping(0);
    // With both intervals at 0, pacing cannot be what holds an interstitial back, so a false from
    // ShowInterstitial below comes from the missing ad.
    GameTelemetry::SetTimeInterCapping2Reward(0);
    int completed = 0;
    // True means that the show was accepted, not that the ad appeared. The display then fails, and
    // the completion must still run once or the game would wait for it forever.
    ASSERT_TRUE(gameAds->ShowInterstitial("game_win", [&] { ++completed; }));
    TickSeconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(gameAds->IsInterShowing());
    TickSeconds(8);
    EXPECT_GE(gameAds->InterstitialRetryAttempt(), 2);
    // With nothing loaded the call returns false and runs the completion before returning, as no
    // tick lies between it and the check for 2. A caller must not run its own follow-up as well.
    EXPECT_FALSE(gameAds->ShowInterstitial("game_win", [&] { ++completed; }));
    EXPECT_EQ(completed, 2);
    ASSERT_TRUE(script.SetAdsFill(true));
    // Long enough for the pending retry delay to run out and for a load to fill, which sets the
    // attempt count back to 0.
    TickSeconds(20);
    EXPECT_EQ(gameAds->InterstitialRetryAttempt(), 0) << "a load filled again";
    EXPECT_TRUE(gameAds->ShowInterstitial("game_win"));
}

}  // namespace
}  // namespace game
