// The two network users against a loopback server that fails in every usual way: the game goes on, each asks
// once (no retry), the country falls back to "ALL", and every frame returns while the request is out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "game/services/NetworkLocation.hpp"
#include "game/services/NetworkMerun.hpp"
#include "tests/game/services/LoopbackHttp.hpp"
#include "tests/game/services/NetworkFixture.hpp"

namespace game {
namespace {

using servicestest::LoopbackHttp;

enum class Fault { Down, Silent, Slow, Error500, Garbage, Huge, CutMidAnswer, Redirect };

struct FaultCase {
    const char* name;
    Fault fault;
    bool countryStored;   // the detection stored an answer (and set FinalUpdate)
    const char* country;  // what readers get afterwards
    bool postArrived;     // the tracking post logged "Received: Success "
};

const FaultCase FAULTS[] = {
    {"down", Fault::Down, false, "ALL", false},
    {"silent", Fault::Silent, false, "ALL", false},
    {"slowButInTime", Fault::Slow, true, "VN", true},
    {"error500", Fault::Error500, false, "ALL", false},
    {"garbage", Fault::Garbage, true, "ALL", true},
    {"huge", Fault::Huge, false, "ALL", false},
    {"cutMidAnswer", Fault::CutMidAnswer, false, "ALL", false},
    // A GET may follow a redirect to another host (it carries nothing); the post may not.
    {"redirect", Fault::Redirect, true, "VN", false},
};

constexpr const char* GOOD = R"({"status":"success","countryCode":"VN"})";

class NetworkFaultsTest : public servicestest::NetworkTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    LoopbackHttp::Reply Answer(const LoopbackHttp::Request& request) const {
        LoopbackHttp::Reply reply{200, GOOD};
        switch (GetParam().fault) {
            case Fault::Down:
                break;
            case Fault::Silent:
                reply.hold = true;
                break;
            case Fault::Slow:
                reply.delayMs = 150;
                break;
            case Fault::Error500:
                reply = {500, "{\"error\":1}"};
                break;
            case Fault::Garbage:
                reply.body = "<html>\x01\xff not json";
                break;
            case Fault::Huge:
                reply.body = R"({"status":"success","countryCode":")" + std::string(5'000'000, 'A') + "\"}";
                break;
            case Fault::CutMidAnswer:
                reply.body = std::string(2000, ' ') + GOOD;
                reply.cutAfter = 200;  // the headers and a little of the body, then the connection closes
                break;
            case Fault::Redirect:
                reply = {request.method == "POST" ? 307 : 302, ""};
                reply.headers = {{"Location", elsewhere.Url(request.target)}};
                break;
        }
        return reply;
    }

    void SetUp() override {
        ASSERT_TRUE(elsewhere.Start());
        ASSERT_TRUE(server.Start());
        Boot(GetParam().fault == Fault::Down ? DeadAddress() : server.Url());
    }

    LoopbackHttp elsewhere{[](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{200, GOOD}; }};
    LoopbackHttp server{[this](const LoopbackHttp::Request& request) { return Answer(request); }};
};

TEST_P(NetworkFaultsTest, PlayGoesOnAndNothingIsAskedTwice) {
    const FaultCase& c = GetParam();
    // Woken only once its limit is set: the detection starts when it wakes.
    engine::GameObject& detector = engine::GameObject::Create("NetworkLocation");
    detector.SetActive(false);
    NetworkLocation& location = detector.AddComponent<NetworkLocation>(*services);
    location.timeoutSeconds = 0.5f;
    detector.SetActive(true);
    NetworkMerun& merun = engine::GameObject::Create("NetworkMerun").AddComponent<NetworkMerun>(*services);
    merun.timeoutSeconds = 0.5f;
    engine->Tick(1.0f / 60.0f);
    merun.PostLevel(4, 0, true);

    // Both calls returned at once; frames keep coming until both have an answer.
    ASSERT_TRUE(Pump([&] {
        return log.Contains("[NetworkLocation] Loading....") &&
               (log.Contains("Received: Success ") || log.Contains("Error While Sending: "));
    }));
    Pump([] { return false; }, 0.7);  // longer than the limits: nothing more is sent
    EXPECT_GT(frames, 20);
    EXPECT_LT(longestFrameMs, 250) << "no frame waits on the network";

    EXPECT_EQ(location.FinalUpdate(), c.countryStored);
    EXPECT_EQ(engine->GetPlatform().Settings().HasKey(NetworkLocation::COUNTRY_LOCATION), true)
        << "the post's read stored the fallback at least";
    EXPECT_EQ(NetworkLocation::GetCountryLocation().countryCode, c.country);
    EXPECT_EQ(log.Contains("Received: Success "), c.postArrived);
    EXPECT_EQ(log.Contains("Error While Sending: "), !c.postArrived);
    EXPECT_EQ(http.InFlight(), 0u);

    // One GET and one POST at most, each once: no retry, whatever the fault.
    int gets = 0, posts = 0;
    for (const auto& request : server.Requests()) (request.method == "GET" ? gets : posts)++;
    EXPECT_LE(gets, 1);
    EXPECT_LE(posts, 1);
    if (c.fault == Fault::Redirect) {
        ASSERT_EQ(elsewhere.Requests().size(), 1u);
        EXPECT_EQ(elsewhere.Requests()[0].method, "GET") << "the post's body stayed on its host";
    } else {
        EXPECT_TRUE(elsewhere.Requests().empty());
    }
    if (c.postArrived) {
        EXPECT_EQ(nlohmann::json::parse(server.Requests().back().body)["country"].get<std::string>().size(),
                  3u)
            << "the post carries the fallback or a country, never the answer's text";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, NetworkFaultsTest, ::testing::ValuesIn(FAULTS),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
