// The worst frame while the network fails: a busy scene (1,000 objects that update) with the country
// detection and a tracking post every half second, against a loopback server that is down, silent, slow,
// answers 500, garbage or 5 MB, closes mid-answer or redirects. A plain program, not run in CI: it prints the
// longest Engine::Tick (HTTP poll included) per fault and overall, and exits 1 when a frame took more than 50
// ms.
//
//   build/bench/bench_network_faults [SECONDS_PER_FAULT]   (default 3)

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "game/services/NetworkLocation.hpp"
#include "game/services/NetworkMerun.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/FakeMediationSdk.hpp"
#include "sdk/analytics/FakeAnalytics.hpp"
#include "sdk/attribution/FakeAttribution.hpp"
#include "sdk/http/CurlHttpClient.hpp"

#include "bench/BenchSupport.hpp"
#include "tests/game/services/LoopbackHttp.hpp"

namespace {

using servicestest::LoopbackHttp;
using Clock = std::chrono::steady_clock;

constexpr float STEP = 1.0f / 60.0f;
constexpr double FRAME_LIMIT_MS = 50.0;
constexpr const char* GOOD = R"({"status":"success","countryCode":"VN"})";

class Spinner : public engine::Component {
protected:
    void Update() override {
        angle_ = std::fmod(angle_ + 90.0f * STEP, 360.0f);
        transform().SetLocalEulerAngles({0, 0, angle_});
    }

private:
    float angle_ = 0;
};

struct Fault {
    const char* name;
    bool down;
    LoopbackHttp::Reply reply;
};

std::vector<Fault> Faults(const std::string& elsewhere) {
    LoopbackHttp::Reply cut{200, std::string(2000, ' ') + GOOD};
    cut.cutAfter = 200;
    LoopbackHttp::Reply slow{200, GOOD};
    slow.delayMs = 400;
    LoopbackHttp::Reply silent{200, GOOD, true};
    LoopbackHttp::Reply redirect{307, ""};
    redirect.headers = {{"Location", elsewhere + "/"}};
    return {
        {"down", true, {}},
        {"silent", false, silent},
        {"slow", false, slow},
        {"error500", false, {500, "{}"}},
        {"garbage", false, {200, "<html>\x01\xff"}},
        {"huge", false, {200, std::string(5'000'000, 'A')}},
        {"cutMidAnswer", false, cut},
        {"redirect", false, redirect},
    };
}

// One fault: a fresh engine and services, frames for `seconds` of real time; the longest tick in ms.
double RunFault(const Fault& fault, double seconds, int& posts) {
    LoopbackHttp server([&](const LoopbackHttp::Request&) { return fault.reply; });
    if (!server.Start()) return -1;
    std::string base = server.Url();
    if (fault.down) server.Stop();  // the port is closed now: nobody listens

    bench::ScratchFolder data;
    sdk::CurlHttpClient http;
    sdk::FakeAnalytics analytics;
    sdk::FakeAttribution attribution;
    sdk::FakeMediationSdk ads;
    sdk::ServiceConfig config;
    config.trackingHost = base + "/";
    config.trackingApiKey = "k&admin=1#frag";
    config.geolocationUrl = base;
    game::Services services(config, game::Services::Parts{&http, &analytics, &attribution, &ads});
    engine::EngineConfig engineConfig;
    engineConfig.dataDir = data.Root();
    engineConfig.persistentSettings = false;
    auto engine = std::make_unique<engine::Engine>(engineConfig);
    services.Attach(*engine);
    engine->Scenes().RegisterScene("Bench", 0, [](engine::Scene&) {});
    engine->Scenes().LoadScene("Bench");
    engine->Tick(STEP);  // the scene is loaded during a frame
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("Spinner").AddComponent<Spinner>();
    engine::GameObject& detector = engine::GameObject::Create("NetworkLocation");
    detector.SetActive(false);
    detector.AddComponent<game::NetworkLocation>(services).timeoutSeconds = 1.0f;
    game::NetworkMerun& merun =
        engine::GameObject::Create("NetworkMerun").AddComponent<game::NetworkMerun>(services);
    merun.timeoutSeconds = 1.0f;
    for (int i = 0; i < 10; ++i) engine->Tick(STEP);  // starts and first growth are not steady play
    detector.SetActive(true);

    double worst = 0;
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; Clock::now() < end; ++frame) {
        if (frame % 30 == 0) {
            merun.PostLevel(frame / 30, 0, frame % 60 == 0);
            ++posts;
        }
        const auto before = Clock::now();
        engine->Tick(STEP);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    engine.reset();
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::max(0.5, std::atof(argv[1])) : 3.0;
    engine::Log::SetEnabled(false);
    LoopbackHttp elsewhere([](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{200, "{}"}; });
    if (!elsewhere.Start()) {
        std::fprintf(stderr, "bench_network_faults: no loopback server\n");
        return 2;
    }
    double overall = 0;
    for (const Fault& fault : Faults(elsewhere.Url())) {
        int posts = 0;
        const double worst = RunFault(fault, seconds, posts);
        overall = std::max(overall, worst);
        std::printf("%-14s worst frame %7.2f ms over %.1f s (%d posts)\n", fault.name, worst, seconds, posts);
    }
    // A GET (the detection) may follow a redirect anywhere; a post may not.
    size_t stray = 0;
    for (const auto& request : elsewhere.Requests()) stray += request.method == "POST";
    std::printf("all faults     worst frame %7.2f ms (limit %.0f ms); posts that reached another host: %zu\n",
                overall, FRAME_LIMIT_MS, stray);
    return overall <= FRAME_LIMIT_MS && stray == 0 ? 0 : 1;
}
