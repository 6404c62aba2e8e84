#pragma once
// A game test with the service doubles wired into a Services holder that polls them every frame.

#include <functional>
#include <limits>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/FakeMediationSdk.hpp"
#include "sdk/analytics/FakeAnalytics.hpp"
#include "sdk/attribution/FakeAttribution.hpp"
#include "sdk/browser/FakeBrowser.hpp"
#include "sdk/http/FakeHttpClient.hpp"
#include "tests/support/GameFixture.hpp"

namespace servicestest {

inline constexpr const char* INTER_ID = "c090e99c05ddadd5";
inline constexpr const char* REWARD_ID = "18f18763622f0738";
inline constexpr const char* BANNER_ID = "f3917fd979456cdb";

inline sdk::ServiceConfig TestConfig() {
    sdk::ServiceConfig config;
    config.trackingHost = "https://tracking.invalid/";
    config.trackingApiKey = "Bxkb2CNrdf6PUGSMyheIrZbuY6VW2npC";
    config.geolocationUrl = "http://geolocation.invalid";
    config.attributionDevKey = "RtVZBZY0o5mUdxhQCr0viz";
    config.attributionAppId = "com.tilvex.zavrok";
    config.storePackageId = "com.tilvex.zavrok";
    config.storeUrl = "https://store.invalid";
    config.ads.sdkKey = "test-sdk-key";
    config.ads.mediationPlatform = "HouseMediation";
    config.ads.interstitialAdUnitId = INTER_ID;
    config.ads.rewardedAdUnitId = REWARD_ID;
    config.ads.bannerAdUnitId = BANNER_ID;
    config.ads.appOpenAdUnitId = BANNER_ID;
    return config;
}

/// Built before the engine and gone after it: the managers read the services until their last OnDestroy.
struct ServiceDoubles {
    ServiceDoubles()
        : services(TestConfig(), game::Services::Parts{&http, &analytics, &attribution, &ads, &browser}) {
        services.player.level = [this] { return level; };
        services.player.addTurnWatchReward = [this] { ++turnWatchReward; };
        services.appVersion = "0.1.0";
    }

    sdk::FakeHttpClient http;
    sdk::FakeAnalytics analytics;
    sdk::FakeAttribution attribution;
    sdk::FakeMediationSdk ads;
    sdk::FakeBrowser browser;
    game::Services services;
    int level = 5;
    int turnWatchReward = 0;
};

class ServicesTest : public ServiceDoubles, public gametest::GameTest {
protected:
    ServicesTest() {
        services.Attach(engine);
        ads.clock = [] { return engine::Time::RealtimeSinceStartup(); };
    }

    /// A manager of type T on its own object, built with the services as the boot would build it.
    template <class T>
    T& AddManager(const char* name) {
        return engine::GameObject::Create(name).AddComponent<T>(services);
    }

    static double Now() { return engine::Time::RealtimeSinceStartup(); }

    /// Ticks until the real time since start has reached `t` (at most `dt` past it).
    void TickUntil(double t, float dt = 0.05f) {
        while (Now() + 1e-6 < t) Tick(1, dt);
    }
    void TickFor(double seconds, float dt = 0.05f) { TickUntil(Now() + seconds, dt); }

    /// Ticks until `done` holds; the time it took, or infinity after `limit` seconds.
    double TickUntilTrue(const std::function<bool()>& done, double limit = 200, float dt = 0.05f) {
        const double start = Now();
        while (!done()) {
            if (Now() - start > limit) return std::numeric_limits<double>::infinity();
            Tick(1, dt);
        }
        return Now() - start;
    }
};

}  // namespace servicestest
