/*
 * Runs the tracker against real HTTP servers on the loopback interface and checks the request that
 * leaves it, the log lines that follow and the frame times meanwhile. A test starts its server,
 * boots the engine with that server's address, adds the tracker through AddTracker and posts one
 * level result. The post completes while frames run, so the tests pump until a log line or a
 * recorded request shows the outcome, and assert after that. Boot has to come before AddTracker,
 * which uses the services and the engine.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

// Compared as a sequence, so a missing, extra or reordered member fails the test. The spelling
// "sesionId" is the name expected in the body; changing it here alone breaks the comparison.
const std::vector<std::string> MEMBERS{
    "userId",     "gameId",  "flowType",  "itemType",      "platform",     "itemId",        "country",
    "amount",     "version", "currency",  "level",         "eventType",    "duration",      "status",
    "difficulty", "where",   "clearGame", "adSource",      "adName",       "adWhere",       "sesionId",
    "adId",       "type",    "productId", "transactionId", "currencyCode", "purchaseToken", "price"};

class NetworkMerunTest : public servicestest::NetworkTest {
protected:
    // The fields are set between AddComponent and the tick, so they are in place when the
    // component starts. Call it after Boot.
    NetworkMerun& AddTracker(float timeoutSeconds = 10) {
        NetworkMerun& merun =
            engine::GameObject::Create("NetworkMerun").AddComponent<NetworkMerun>(*services);
        merun.gameID = "com.tilvex.zavrok";
        merun.timeoutSeconds = timeoutSeconds;
        engine->Tick(1.0f / 60.0f);  // its start
        return merun;
    }
};

TEST_F(NetworkMerunTest, AFinishedLevelPostsTheWholeRecordInOrder) {
    struct Case {
        bool win;
        const char* status;
    };
    LoopbackHttp server([](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{200, "{}"}; });
    ASSERT_TRUE(server.Start());
    Boot(server.Url());
    NetworkMerun& merun = AddTracker();
    // Counts over both cases, because the server keeps the first case's request: the second round
    // expects 2 in total.
    size_t posted = 0;
    for (const Case c : {Case{true, "pass"}, Case{false, "fail"}}) {
        SCOPED_TRACE(c.status);
        // Without this the success line of the first case would end the second wait at once,
        // before its post had arrived.
        log.Clear();
        merun.PostLevel(7, 0, c.win);
        ASSERT_TRUE(Pump([&] { return log.Contains("Received: Success "); }));
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), ++posted);
        const LoopbackHttp::Request& request = requests.back();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "//?apikey=Bxlr9EFfax4FNUQPxelFoTjhH7EB5ssN") << "host ends with a slash";
        EXPECT_EQ(request.headers.at("content-type"), "application/json");

        // The ordered type keeps members as they stand in the text. Plain nlohmann::json sorts its
        // keys, which would hide the order under test.
        const nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body);
        std::vector<std::string> keys;
        for (const auto& item : body.items()) keys.push_back(item.key());
        EXPECT_EQ(keys, MEMBERS);
        EXPECT_EQ(body["userId"], engine->GetPlatform().DeviceIdentifier());
        EXPECT_EQ(body["gameId"], "com.tilvex.zavrok");
        EXPECT_EQ(body["platform"], "android");
        EXPECT_EQ(body["country"], "ALL") << "no country detected yet";
        EXPECT_EQ(body["version"], "0.1.0");
        EXPECT_EQ(body["level"], 7);
        // JSON numbers compare by value, so 0 and 0.0 in the body both pass.
        EXPECT_EQ(body["duration"], 0.0);
        EXPECT_EQ(body["status"], c.status);
        EXPECT_EQ(body["clearGame"], c.win);
        EXPECT_EQ(body["amount"], 0);
        EXPECT_EQ(body["price"], "");
        EXPECT_EQ(request.body.find(' '), std::string::npos) << "compact";
    }
    EXPECT_EQ(engine->GetPlatform().Settings().GetString(NetworkLocation::COUNTRY_LOCATION),
              R"({"status":"Local","countryCode":"ALL"})")
        << "the first read stored the fallback";
    EXPECT_FALSE(log.Contains("Bxlr9EFfax4FNUQPxelFoTjhH7EB5ssN")) << "the API key is never logged";
}

TEST_F(NetworkMerunTest, TheStoredCountryGoesIntoThePost) {
    LoopbackHttp server([](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{200, "ok"}; });
    ASSERT_TRUE(server.Start());
    Boot(server.Url());
    // Stored before the post goes out. With nothing stored, the record carries the fallback "ALL",
    // as the test above expects.
    NetworkLocation::SetCountryLocation(CountryLocation{"success", "VN"});
    AddTracker().PostLevel(0, 0, true);
    ASSERT_TRUE(Pump([&] { return server.Requests().size() == 1; }));
    EXPECT_EQ(nlohmann::json::parse(server.Requests()[0].body)["country"], "VN");
}

// The key goes into the query encoded, and the post (body and key) never follows a redirect to another host.
TEST_F(NetworkMerunTest, TheKeyIsEncodedAndThePostStaysOnItsHost) {
    // Declared before the redirecting server, whose handler refers to it: locals are destroyed in
    // reverse order, so it outlives that handler.
    LoopbackHttp other([](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{200, "{}"}; });
    ASSERT_TRUE(other.Start());
    LoopbackHttp server([&](const LoopbackHttp::Request&) {
        // A 307 keeps the method and the body, so a client that followed it would send the whole
        // record to the other server.
        LoopbackHttp::Reply reply{307, ""};
        reply.headers = {{"Location", other.Url("/")}};
        return reply;
    });
    ASSERT_TRUE(server.Start());
    Boot(server.Url());
    NetworkMerun& merun = AddTracker();
    // Unencoded, the & would begin a second parameter and the # would cut the rest off as a
    // fragment. Encoded, they become %26 and %23, and the = becomes %3D.
    merun.apiID = "k&admin=1#frag";
    merun.PostLevel(2, 0, true);
    ASSERT_TRUE(Pump([&] { return log.Contains("Error While Sending: "); }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "//?apikey=k%26admin%3D1%23frag");
    EXPECT_TRUE(other.Requests().empty()) << "the body went to another host";
    EXPECT_TRUE(log.Contains("Error While Sending: redirect to another origin refused"));
    // Percent-encoding leaves these letters alone, so the search finds the key in raw or encoded
    // form.
    EXPECT_FALSE(log.Contains("admin")) << "the API key is never logged";
}

// The name becomes the test's suffix, so it must be unique and made of letters and digits. With
// serverUp false the post goes to a dead address and the reply is unused.
struct FailureCase {
    const char* name;
    bool serverUp;
    LoopbackHttp::Reply reply;
};

class NetworkMerunFailure : public NetworkMerunTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(NetworkMerunFailure, AFailedPostIsLoggedAndLostWhileTheGameGoesOn) {
    const FailureCase& c = GetParam();
    LoopbackHttp server([&](const LoopbackHttp::Request&) { return c.reply; });
    ASSERT_TRUE(server.Start());
    Boot(c.serverUp ? server.Url() : DeadAddress());
    // The short timeout lets the held reply end as an error well within the wait below.
    NetworkMerun& merun = AddTracker(0.3f);
    merun.PostLevel(3, 0, false);
    ASSERT_TRUE(Pump([&] { return log.Contains("Error While Sending: "); }, 5));
    EXPECT_FALSE(log.Contains("Received: Success "));
    // The bound sits below the 300 ms hold: a frame that blocked on the reply would exceed it.
    EXPECT_LT(longestFrameMs, 250) << "no frame waits on the network (the slow server holds for 300 ms)";
    if (c.reply.hold) {
        EXPECT_GT(frames, 20) << "frames kept coming while the post was out";
    }
    // The condition is never true, so this pumps for its whole limit and gives a retry time to
    // show up.
    Pump([] { return false; }, 0.5);
    // The "down" case leaves 0 requests here, since its post was sent elsewhere.
    EXPECT_LE(server.Requests().size(), 1u) << "no retry";
    EXPECT_EQ(http.InFlight(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Servers, NetworkMerunFailure,
                         ::testing::Values(FailureCase{"down", false, {}},
                                           FailureCase{"slow", true, LoopbackHttp::Reply{200, "", true}},
                                           FailureCase{"error500", true, LoopbackHttp::Reply{500, "no"}}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(NetworkMerunTest, ASecondTrackerIsDestroyedAndTheFirstStaysTheInstance) {
    Boot("http://127.0.0.1:9");
    NetworkMerun& first = AddTracker();
    // The first tracker has already had its tick, so it holds the instance when this one arrives.
    engine::GameObject::Create("Another").AddComponent<NetworkMerun>(*services);
    engine->Tick(1.0f / 60.0f);
    EXPECT_TRUE(
        log.Contains("[SINGLETON] There is more than one instance of class NetworkMerun in the scene!"));
    EXPECT_EQ(NetworkMerun::Instance(), &first);
}

}  // namespace
}  // namespace game
