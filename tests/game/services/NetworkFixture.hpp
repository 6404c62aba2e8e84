#pragma once
// A game test whose services use the real HTTP client, for requests to a loopback server started by the test.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/FakeMediationSdk.hpp"
#include "sdk/analytics/FakeAnalytics.hpp"
#include "sdk/attribution/FakeAttribution.hpp"
#include "sdk/http/HttpWorker.hpp"
#include "sdk/http/ProcessHttpClient.hpp"
#include "tests/game/services/LoopbackHttp.hpp"
#include "tests/game/services/ServicesFixture.hpp"

namespace servicestest {

class NetworkTest : public ::testing::Test {
protected:
    /// Builds the services and the engine for a server at `base` ("http://127.0.0.1:PORT").
    void Boot(const std::string& base) {
        sdk::ServiceConfig config = TestConfig();
        config.trackingHost = base + "/";
        config.geolocationUrl = base;
        services = std::make_unique<game::Services>(
            config, game::Services::Parts{&http, &analytics, &attribution, &ads});
        services->appVersion = "0.1.0";
        engine::EngineConfig engineConfig;
        engineConfig.persistentSettings = false;
        engine = std::make_unique<engine::Engine>(engineConfig);
        services->Attach(*engine);
    }

    /// Runs frames, with real time passing between them, until `done` holds or `seconds` pass. Notes the
    /// longest frame: waiting on the network must never show in one.
    bool Pump(const std::function<bool()>& done, double seconds = 5) {
        using Clock = std::chrono::steady_clock;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end) return false;
            const auto before = Clock::now();
            engine->Tick(1.0f / 60.0f);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
            longestFrameMs = std::max(longestFrameMs, ms);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// The address of a port nobody listens on: a server that is down.
    static std::string DeadAddress() {
        LoopbackHttp server([](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{}; });
        if (!server.Start()) return "http://127.0.0.1:9";
        const std::string url = server.Url();
        server.Stop();
        return url;
    }

    // Declared in this order so that the engine goes first, then the services, then the clients.
    engine::LogCapture log;
    // The desktop client with the tests' worker binary: requests go through a worker process as in the game.
    sdk::ProcessHttpClient http{{ZAVROK_TEST_HTTP_WORKER, std::string(sdk::HTTP_WORKER_OPTION)}};
    sdk::FakeAnalytics analytics;
    sdk::FakeAttribution attribution;
    sdk::FakeMediationSdk ads;
    std::unique_ptr<game::Services> services;
    std::unique_ptr<engine::Engine> engine;
    double longestFrameMs = 0;
    int frames = 0;
};

}  // namespace servicestest
