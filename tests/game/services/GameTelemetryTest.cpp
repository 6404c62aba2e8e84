/*
 * Checks how remote settings reach the game: each has a local default, may be overridden by a
 * stored value, and is replaced when a fetched value is activated. The tests add a GameTelemetry
 * component, tick the engine so its start-up chain can run, then read the results through static
 * getters and the engine's key-value settings. Most use the fixture's fake analytics to script the
 * server; the last two build their own engine, one to run the game twice on one folder, one to use
 * the desktop analytics service. Values to be found in storage must be set before the component
 * starts, because the chain registers what is stored then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/Engine.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/GameTelemetry.hpp"
#include "sdk/analytics/DesktopAnalytics.hpp"
#include "tests/game/services/ServicesFixture.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

using servicestest::ServicesTest;

// Looks the store up through the current engine on each call, so it needs a live engine and reads
// the same keys that the static GameTelemetry getters write.
engine::KeyValueSettings& Settings() {
    return engine::Engine::Current().GetPlatform().Settings();
}

class GameTelemetryTest : public ServicesTest {
protected:
    // Stored settings, remote values and the dependency status have to be in place before this
    // call, since the whole chain runs inside its ticks.
    GameTelemetry& Start() {
        GameTelemetry& telemetry = AddManager<GameTelemetry>("GameTelemetry");
        Tick(5);  // dependency check, defaults, fetch, activation: one poll each
        return telemetry;
    }
};

TEST_F(GameTelemetryTest, EverySettingHoldsItsLocalDefaultOnFirstReadAndStoresIt) {
    // `read` turns booleans into 1 or 0 so that one table and one comparison serve both kinds of
    // setting; `boolean` then picks the storage type to check.
    struct Case {
        std::string_view key;
        std::function<float()> read;
        float expected;
        bool boolean;
    };
    const Case cases[] = {
        {GameTelemetry::TURNON_ADS_TUTORIAL, [] { return GameTelemetry::TurnOnAdsTutorial() ? 1.f : 0.f; }, 1,
         true},
        {GameTelemetry::TURNON_ADS_START_GAME, [] { return GameTelemetry::TurnOnAdsStartGame() ? 1.f : 0.f; },
         1, true},
        {GameTelemetry::TURNON_ADS_END_GAME, [] { return GameTelemetry::TurnOnAdsEndGame() ? 1.f : 0.f; }, 1,
         true},
        {GameTelemetry::TIME_ACTIVE, [] { return GameTelemetry::TimeActive(); }, 30, false},
        {GameTelemetry::TURNON_AOA, [] { return GameTelemetry::TurnOnAOA() ? 1.f : 0.f; }, 1, true},
        {GameTelemetry::TIME_INTER_CAPPING, [] { return GameTelemetry::TimeInterCapping(); }, 30, false},
        {GameTelemetry::TIME_INTER_CAPPING_2REWARD, [] { return GameTelemetry::TimeInterCapping2Reward(); },
         30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        // The order matters: the key must be absent before the read, because the read itself
        // stores the default. Checking after it could not tell a default from a leftover.
        EXPECT_FALSE(Settings().HasKey(c.key));
        EXPECT_EQ(c.read(), c.expected);
        ASSERT_TRUE(Settings().HasKey(c.key));
        if (c.boolean) {
            // The fallback -1 differs from each expected value, so a key stored under another type
            // cannot pass by returning the fallback.
            EXPECT_EQ(Settings().GetInt(c.key, -1), 1) << "booleans are stored as integers";
        } else {
            EXPECT_EQ(Settings().GetFloat(c.key, -1), c.expected);
        }
    }
}

TEST_F(GameTelemetryTest, TheStartUpChainRegistersDefaultsFetchesAndKeepsTheActivatedValues) {
    GameTelemetry::SetTurnOnAOA(false);  // a value stored by an earlier run is what gets registered
    // The values mix types on purpose, to cover each conversion: the string "0" must read as
    // false, the integer 12 as 12.0 and the double 45.5 as a float. Several differ from the
    // defaults, so a passing read shows that the activated value won.
    analytics.remoteValues = {{"turnon_ads_tutorial", false},
                              {"turnon_ads_start_game", true},
                              {"turnon_ads_end_game", std::string("0")},
                              {"turnon_aoa", true},
                              {"time_active", 45.5},
                              {"time_inter_capping", std::int64_t{12}},
                              {"time_inter_capping_2reward", 1e300}};
    GameTelemetry& telemetry = Start();

    EXPECT_TRUE(telemetry.IsInitialized());
    ASSERT_EQ(analytics.defaultsCalls.size(), 1u);
    // What gets registered is the value in force, not the built-in default: turnon_aoa is false
    // here because it was stored above, while the six untouched keys show true or 30.
    const sdk::RemoteMap expectedDefaults{{"turnon_ads_tutorial", true},
                                          {"turnon_ads_start_game", true},
                                          {"turnon_ads_end_game", true},
                                          {"turnon_aoa", false},
                                          {"time_active", 30.0},
                                          {"time_inter_capping", 30.0},
                                          {"time_inter_capping_2reward", 30.0}};
    EXPECT_EQ(analytics.defaultsCalls[0], expectedDefaults);
    ASSERT_EQ(analytics.fetchCalls.size(), 1u);
    EXPECT_EQ(analytics.fetchCalls[0].count(), 0) << "every start asks the server";
    EXPECT_EQ(analytics.activateCalls, 1);

    EXPECT_FALSE(GameTelemetry::TurnOnAdsTutorial());
    EXPECT_TRUE(GameTelemetry::TurnOnAdsStartGame());
    EXPECT_FALSE(GameTelemetry::TurnOnAdsEndGame());
    // Registered as false but sent as true by the server, so this shows that activation overwrites
    // a stored value as well as a default.
    EXPECT_TRUE(GameTelemetry::TurnOnAOA());
    EXPECT_FLOAT_EQ(GameTelemetry::TimeActive(), 45.5f);
    EXPECT_FLOAT_EQ(GameTelemetry::TimeInterCapping(), 12);
    // 1e300 does not fit a float, whose maximum is about 3.4e38. The exact comparison demands that
    // maximum rather than infinity.
    EXPECT_EQ(GameTelemetry::TimeInterCapping2Reward(), std::numeric_limits<float>::max())
        << "a number past the float range saturates";
    EXPECT_TRUE(log.Contains("[GameTelemetry] Remote config activation completed"));
}

TEST_F(GameTelemetryTest, FailuresAlongTheChainKeepTheStoredValues) {
    struct Case {
        const char* name;
        sdk::DependencyStatus status;
        bool fetchSucceeds;
        const char* errorLine;
        bool initialized;
    };
    // The two cases stop the chain at different steps. Missing dependencies leave the component
    // uninitialized; a failed fetch comes later, so IsInitialized is already true although no
    // remote value arrived.
    const Case cases[] = {
        {"dependencies missing", sdk::DependencyStatus::Unavailable, true,
         "[GameTelemetry] Could not resolve all analytics dependencies: Unavailable", false},
        {"fetch fails", sdk::DependencyStatus::Available, false, "[GameTelemetry] Remote config fetch failed",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 7 is neither the default 30 nor the remote 99, so the final read tells which of the
        // three sources won.
        GameTelemetry::SetTimeInterCapping(7);
        analytics.dependencyStatus = c.status;
        analytics.fetchSucceeds = c.fetchSucceeds;
        analytics.remoteValues = {{"time_inter_capping", 99.0}};
        // Both cases share one fixture, so the counter starts again from zero for each.
        analytics.activateCalls = 0;
        GameTelemetry& telemetry = Start();
        EXPECT_EQ(telemetry.IsInitialized(), c.initialized);
        // The log is not cleared between cases. The two error lines differ, so a line left by the
        // first case cannot satisfy the second.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.errorLine));
        EXPECT_EQ(analytics.activateCalls, 0);
        EXPECT_FLOAT_EQ(GameTelemetry::TimeInterCapping(), 7);
        // The old component is destroyed and a frame run before the next case adds another, so
        // that two instances do not work on the same settings.
        engine::Object::Destroy(&telemetry.gameObject());
        Tick();
    }
}

TEST_F(GameTelemetryTest, EventsAndPropertiesBeforeTheDependencyAnswerAreDroppedNotDelayed) {
    // Added without Start, so no tick has run and the dependency answer is still outstanding when
    // the next two calls are made.
    AddManager<GameTelemetry>("GameTelemetry");
    GameTelemetry::LogEvent(GameEvent::Create("coin_earn").Add("value", 50).Add("position", "spin_panel"));
    GameTelemetry::SetProperty("total_spent", "-5");
    // Runs the chain to its end. Had the early calls been queued, they would show up in the fake
    // after these ticks.
    Tick(5);
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(analytics.userProperties.empty());

    GameTelemetry::LogEvent(GameEvent::Create("coin_earn").Add("value", 50).Add("position", "spin_panel"));
    GameTelemetry::SetProperty("total_spent", "-5");
    const auto events = analytics.EventsNamed("coin_earn");
    ASSERT_EQ(events.size(), 1u);
    const auto& parameters = events[0].parameters;
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[1].name, "position");
    // The number 50 arrives as the string "50", and parameters keep the order in which Add was
    // called: value first, then position.
    EXPECT_EQ(std::get<std::string>(parameters[0].value), "50");
    ASSERT_EQ(analytics.userProperties.size(), 1u);
    EXPECT_EQ(analytics.userProperties[0], (std::pair<std::string, std::string>{"total_spent", "-5"}));
    EXPECT_TRUE(log.Contains("coin_earn\nvalue: 50\nposition: spin_panel"));
}

TEST_F(GameTelemetryTest, GettersAnswerTheDefaultWhileNotInitialised) {
    analytics.dependencyStatus = sdk::DependencyStatus::Unavailable;
    // The server does have a value for "k", and 3.0 differs from each default passed below, so a
    // getter that consulted it would be caught.
    analytics.remoteValues = {{"k", 3.0}};
    GameTelemetry& telemetry = Start();
    EXPECT_EQ(telemetry.GetLongValue("k", 9), 9);
    EXPECT_EQ(telemetry.GetStringValue("k", "d"), "d");
    EXPECT_EQ(telemetry.GetFloatValue("k", 1.5f), 1.5f);
    EXPECT_TRUE(telemetry.GetBooleanValue("k", true));
}

/// Two runs of the game on one data folder: what the first activated, the second uses offline.
TEST(GameTelemetryPersistence, AnActivatedValueIsUsedAtTheNextStartEvenOffline) {
    // The process id keeps parallel test runs apart, and the removal below clears what an aborted
    // run with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("zavrok-telemetry-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::LogCapture log;
    // Each call is one whole run of the game. The doubles are declared before the engine, so the
    // engine is destroyed first, and nothing but the data folder passes from one run to the next.
    const auto run = [&](bool online) {
        servicestest::ServiceDoubles doubles;
        doubles.analytics.fetchSucceeds = online;
        // The offline run is given the same values, but its fetch fails, so they cannot come from
        // the server.
        doubles.analytics.remoteValues = {{"time_inter_capping", 12.0}, {"turnon_aoa", false}};
        engine::EngineConfig config;
        config.dataDir = dir;
        config.persistentSettings = true;
        engine::Engine engine(config);
        doubles.services.Attach(engine);
        engine::GameObject::Create("GameTelemetry").AddComponent<GameTelemetry>(doubles.services);
        for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 60);
        return std::pair{GameTelemetry::TimeInterCapping(), GameTelemetry::TurnOnAOA()};
    };
    EXPECT_EQ(run(true), (std::pair{12.0f, false}));
    // Without the stored values this run would give the defaults, 30 and true; 12 and false can
    // only have come from the folder.
    EXPECT_EQ(run(false), (std::pair{12.0f, false}));
    std::filesystem::remove_all(dir);
}

/// The desktop service reading a settings document that defines only some keys: the others keep the values
/// in force (a local default, or what an earlier run fetched), so ad pacing stays on.
TEST(GameTelemetryDocument, APartialDocumentChangesOnlyTheKeysItDefines) {
    testsupport::ScratchDir dir;
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "remote.json",
                                        R"({"time_inter_capping": 12, "turnon_ads_end_game": false})"));
    engine::LogCapture log;
    sdk::FakeHttpClient http;
    sdk::DesktopAnalyticsOptions options;
    options.eventsFile = dir / "analytics.jsonl";
    options.remoteSource = (dir / "remote.json").string();
    sdk::DesktopAnalytics analytics(options);
    sdk::FakeAttribution attribution;
    sdk::FakeMediationSdk ads;
    // Services receives pointers to these locals, so they are declared before it and outlive it.
    // The engine comes last and is destroyed first.
    Services services(servicestest::TestConfig(), Services::Parts{&http, &analytics, &attribution, &ads});
    engine::EngineConfig config;
    config.dataDir = dir.Root();
    engine::Engine engine(config);
    services.Attach(engine);
    GameTelemetry::SetTimeActive(50);  // fetched by an earlier run
    GameTelemetry::SetTurnOnAdsTutorial(false);
    engine::GameObject::Create("GameTelemetry").AddComponent<GameTelemetry>(services);
    for (int i = 0; i < 5; ++i) engine.Tick(1.0f / 60);
    ASSERT_TRUE(log.Contains("[GameTelemetry] Remote config activation completed"));

    // Three sources meet here: 12 and the end-game flag come from the document, 50 and the
    // tutorial flag from the store, and the remaining three from local defaults. 50 differs from
    // the default 30, so a reset to defaults would show.
    EXPECT_FLOAT_EQ(GameTelemetry::TimeInterCapping(), 12);
    EXPECT_FALSE(GameTelemetry::TurnOnAdsEndGame());
    EXPECT_FLOAT_EQ(GameTelemetry::TimeInterCapping2Reward(), 30) << "pacing stays on";
    EXPECT_FLOAT_EQ(GameTelemetry::TimeActive(), 50);
    EXPECT_FALSE(GameTelemetry::TurnOnAdsTutorial());
    EXPECT_TRUE(GameTelemetry::TurnOnAdsStartGame());
    EXPECT_TRUE(GameTelemetry::TurnOnAOA());
}

}  // namespace
}  // namespace game
