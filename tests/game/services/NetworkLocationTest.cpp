/*
 * Checks country detection from the HTTP request to the value that readers get. The parameterized
 * test starts a loopback server, boots the services against it, adds a NetworkLocation component
 * and pumps frames until the detection logs its end, then compares the request, the stored JSON
 * and the code read back. The second fixture leaves the component out and exercises the static
 * reader and writer on prepared settings. Reading can itself store a fallback, so the store has to
 * be inspected before GetCountryLocation is called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "game/services/NetworkLocation.hpp"
#include "tests/game/services/LoopbackHttp.hpp"
#include "tests/game/services/NetworkFixture.hpp"

namespace game {
namespace {

using servicestest::LoopbackHttp;

// `stored` is the exact JSON expected in the settings and `readerCode` what GetCountryLocation
// makes of it. They differ when the stored code is empty: readers then get "ALL".
struct DetectionCase {
    const char* name;
    // When false, the request goes to a dead address, and status and body are not used.
    bool serverUp;
    int status;
    std::string body;
    std::optional<std::string> stored;  // none: nothing stored
    std::string readerCode;
    bool finalUpdate;
};

class NetworkLocationTest : public servicestest::NetworkTest,
                            public ::testing::WithParamInterface<DetectionCase> {
protected:
    engine::KeyValueSettings& Settings() { return engine->GetPlatform().Settings(); }
};

TEST_P(NetworkLocationTest, OneRequestPerStartStoresWhatTheServiceAnswered) {
    const DetectionCase& c = GetParam();
    LoopbackHttp server([&](const LoopbackHttp::Request&) { return LoopbackHttp::Reply{c.status, c.body}; });
    ASSERT_TRUE(server.Start());
    // Creates the services and the engine, so it must come before the component, which needs both.
    // The local server runs even in the case that does not contact it.
    Boot(c.serverUp ? server.Url() : DeadAddress());

    NetworkLocation& location =
        engine::GameObject::Create("NetworkLocation").AddComponent<NetworkLocation>(*services);
    // This line is logged after failures as well as successes, so it marks the end of the
    // detection in each case.
    ASSERT_TRUE(Pump([&] { return log.Contains("[NetworkLocation] Loading...."); }));
    // The condition never holds, so Pump runs for the full time and returns false; the result is
    // ignored. A retry within that time would raise the request count checked below.
    Pump([] { return false; }, 0.1);  // nothing more comes

    if (c.serverUp) {
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << "one attempt, no retry";
        EXPECT_EQ(requests[0].method, "GET");
        EXPECT_EQ(requests[0].target, "/json/?fields=status,message,countryCode");
    }
    // True means that an answer was received and stored, not that a country was found:
    // "failureAnswer" and "garbage" also end with true. Only the cases that store nothing expect
    // false.
    EXPECT_EQ(location.FinalUpdate(), c.finalUpdate);
    EXPECT_EQ(log.Contains("[NetworkLocation] Loading Error"), !c.finalUpdate);
    if (c.stored) {
        EXPECT_EQ(Settings().GetString(NetworkLocation::COUNTRY_LOCATION), *c.stored);
    } else {
        // Has to precede the read below: with nothing stored, GetCountryLocation writes the
        // fallback, and the key would then exist.
        EXPECT_FALSE(Settings().HasKey(NetworkLocation::COUNTRY_LOCATION));
    }
    EXPECT_EQ(NetworkLocation::GetCountryLocation().countryCode, c.readerCode);
    EXPECT_LT(longestFrameMs, 250) << "no frame waits on the network";
}

// The answers fall into three groups. A well-formed one is stored reduced to status and code, the
// code emptied if it is no country; text that is not JSON stores the "Local" fallback; an
// oversized answer, an error status or a dead server stores nothing. The case name becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, NetworkLocationTest,
    ::testing::Values(
        DetectionCase{"good", true, 200, R"({"status":"success","countryCode":"VN"})",
                      R"({"status":"success","countryCode":"VN"})", "VN", true},
        DetectionCase{"failureAnswer", true, 200, R"({"status":"fail","message":"private range"})",
                      R"({"status":"fail","countryCode":""})", "ALL", true},
        DetectionCase{"garbage", true, 200, "<html>not json", R"({"status":"Local","countryCode":"ALL"})",
                      "ALL", true},
        // Only two letters A to Z are a country; anything else is kept out of every post.
        DetectionCase{"lowerCase", true, 200, R"({"status":"success","countryCode":"vn"})",
                      R"({"status":"success","countryCode":""})", "ALL", true},
        DetectionCase{"threeLetters", true, 200, R"({"status":"success","countryCode":"VNM"})",
                      R"({"status":"success","countryCode":""})", "ALL", true},
        DetectionCase{"longCode", true, 200,
                      R"({"status":"success","countryCode":")" + std::string(3000, 'A') + "\"}",
                      R"({"status":"success","countryCode":""})", "ALL", true},
        DetectionCase{"numberCode", true, 200, R"({"status":"success","countryCode":12})",
                      R"({"status":"success","countryCode":""})", "ALL", true},
        // An answer past a few KB is refused unread, like an answer that never came.
        DetectionCase{"hugeAnswer", true, 200,
                      R"({"status":"success","countryCode":")" + std::string(4'000'000, 'A') + "\"}",
                      std::nullopt, "ALL", false},
        DetectionCase{"serverError", true, 500, "oops", std::nullopt, "ALL", false},
        DetectionCase{"noServer", false, 0, "", std::nullopt, "ALL", false}),
    [](const ::testing::TestParamInfo<DetectionCase>& info) { return std::string(info.param.name); });

// Gives the static functions an engine with settings. No test here adds a NetworkLocation
// component, so what is stored comes from the test or from the functions themselves.
class CountryLocationStore : public servicestest::NetworkTest {
protected:
    CountryLocationStore() { Boot("http://127.0.0.1:9"); }
};

TEST_F(CountryLocationStore, ReadingWithNothingStoredStoresTheFallback) {
    auto& settings = engine->GetPlatform().Settings();
    const CountryLocation read = NetworkLocation::GetCountryLocation();
    EXPECT_EQ(read.status, "Local");
    EXPECT_EQ(read.countryCode, "ALL");
    // Compares the exact text, so the order of the fields and the absence of spaces are part of
    // the stored format.
    EXPECT_EQ(settings.GetString(NetworkLocation::COUNTRY_LOCATION),
              R"({"status":"Local","countryCode":"ALL"})");
}

TEST_F(CountryLocationStore, AnUnreadableStoredValueReadsAsTheFallbackAndIsKept) {
    auto& settings = engine->GetPlatform().Settings();
    settings.SetString(NetworkLocation::COUNTRY_LOCATION, "{broken");
    EXPECT_EQ(NetworkLocation::GetCountryLocation().countryCode, "ALL");
    // Reading replaces a missing value but not a broken one; only the explicit SetCountryLocation
    // below overwrites it, after which reads give the new code.
    EXPECT_EQ(settings.GetString(NetworkLocation::COUNTRY_LOCATION), "{broken");
    NetworkLocation::SetCountryLocation(CountryLocation{"success", "DE"});
    EXPECT_EQ(NetworkLocation::GetCountryLocation().countryCode, "DE");
}

// What an earlier run may have stored unchecked is not sent on: only two letters A to Z, and nothing giant is
// even parsed.
TEST_F(CountryLocationStore, AStoredCodeThatIsNoCountryReadsAsTheFallback) {
    auto& settings = engine->GetPlatform().Settings();
    // One code per way to fail: lower case, a digit among the letters, and a text of 3.9 million
    // letters that are all valid but far too many.
    for (const std::string& code : {std::string("de"), std::string("D3"), std::string(3'900'000, 'A')}) {
        settings.SetString(NetworkLocation::COUNTRY_LOCATION,
                           R"({"status":"success","countryCode":")" + code + "\"}");
        // Prints only the first eight characters on failure, so the giant code does not flood the
        // output.
        EXPECT_EQ(NetworkLocation::GetCountryLocation().countryCode, "ALL") << code.substr(0, 8);
    }
}

}  // namespace
}  // namespace game
