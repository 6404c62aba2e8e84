/*
 * Drives the desktop analytics service through its two jobs: serving remote settings and appending
 * events to a file of JSON lines. Settings go through stages, from defaults to fetched values to
 * active ones, and a getter sees a fetched value only after activation. Asynchronous calls answer
 * from Poll, never inside the call, so the tests start a call, poll and then look at the result. A
 * scratch folder, a fake HTTP client and a fixed clock keep each run apart and the written lines
 * exact.
 */
#include "sdk/analytics/DesktopAnalytics.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "sdk/http/FakeHttpClient.hpp"
#include "tests/support/ScratchDir.hpp"

namespace sdk {
namespace {

using namespace std::chrono_literals;

// Services are locals of the test bodies, so they are gone before the fixture's folder and HTTP
// client, which they point to.
class DesktopAnalyticsTest : public ::testing::Test {
protected:
    // The source can be a file path, a URL or empty, which leaves remote settings unconfigured.
    // The fixed time lets whole lines be compared as text.
    DesktopAnalyticsOptions Options(std::string source = {}) {
        DesktopAnalyticsOptions options;
        options.eventsFile = dir / "data" / DesktopAnalytics::FILE_NAME;
        options.remoteSource = std::move(source);
        options.http = &http;
        options.now = [] { return std::string("2026-12-18T09:30:00"); };
        return options;
    }
    void WriteSettings(const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomic(settingsFile(), text));
    }
    std::string settingsFile() const { return (dir / "remote-settings.json").string(); }

    // ordered_json keeps the keys in the order they were written, so dump() can be compared with
    // the exact text. A line that is not complete JSON makes parse throw and fails the test.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(dir / "data" / DesktopAnalytics::FILE_NAME);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    /// Runs one asynchronous call's answer: none until Poll, then exactly one.
    static std::optional<bool> Answer(AnalyticsService& service,
                                      const std::function<void(AnalyticsService::Completion)>& start) {
        // The completion writes to this local through a reference, so it has to run in the Poll
        // below, before the function returns. An empty result means that no answer came.
        std::optional<bool> result;
        start([&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value()) << "answered inside the call";
        service.Poll();
        return result;
    }

    testsupport::ScratchDir dir;
    FakeHttpClient http;
    engine::LogCapture log;
};

TEST_F(DesktopAnalyticsTest, DefaultsApplyBeforeAnyFetchAndFetchedValuesOnlyAfterActivation) {
    // time_active is a string here, and GetDouble still reads 12.5 from it after activation.
    WriteSettings(R"({"turnon_aoa":false,"time_inter_capping":45,"time_active":"12.5"})");
    DesktopAnalytics analytics(Options(settingsFile()));
    EXPECT_EQ(Answer(analytics,
                     [&](auto done) {
                         analytics.SetDefaults({{"turnon_aoa", true}}, done);
                     }),
              true);
    EXPECT_TRUE(analytics.GetBool("turnon_aoa"));
    EXPECT_EQ(analytics.GetDouble("time_inter_capping"), 0.0) << "no default registered";

    EXPECT_EQ(Answer(analytics, [&](auto done) { analytics.FetchAsync(0s, done); }), true);
    EXPECT_TRUE(analytics.GetBool("turnon_aoa")) << "fetched, not yet active";

    EXPECT_EQ(Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); }), true);
    EXPECT_FALSE(analytics.GetBool("turnon_aoa"));
    EXPECT_EQ(analytics.GetInt("time_inter_capping"), 45);
    EXPECT_DOUBLE_EQ(analytics.GetDouble("time_active"), 12.5);
    // The first activation used up the fetched values, so with no fetch in between there is
    // nothing to activate and the answer is false.
    EXPECT_EQ(Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); }), false) << "nothing new";
}

TEST_F(DesktopAnalyticsTest, CacheExpirationAnswersFromTheLastFetch) {
    WriteSettings(R"({"time_active":1})");
    DesktopAnalytics analytics(Options(settingsFile()));
    Answer(analytics, [&](auto done) { analytics.FetchAsync(0s, done); });
    WriteSettings(R"({"time_active":2})");
    // The file now says 2, but the earlier fetch is far younger than 3600 s, so its value of 1 is
    // kept. The later fetch with 0s accepts no age at all and reads the 2.
    Answer(analytics, [&](auto done) { analytics.FetchAsync(3600s, done); });
    Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); });
    EXPECT_EQ(analytics.GetInt("time_active"), 1) << "within the expiration the source is not read again";
    Answer(analytics, [&](auto done) { analytics.FetchAsync(0s, done); });
    Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); });
    EXPECT_EQ(analytics.GetInt("time_active"), 2);
}

TEST_F(DesktopAnalyticsTest, UnusableSourcesFailAndKeepTheActiveValues) {
    WriteSettings(R"({"time_active":5})");
    DesktopAnalytics analytics(Options(settingsFile()));
    Answer(analytics, [&](auto done) { analytics.FetchAsync(0s, done); });
    Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); });

    // A null content and an empty one are different cases: the first leaves no file, the second
    // leaves a file of zero bytes.
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
    };
    const Case cases[] = {
        {"missing file", nullptr}, {"not JSON", "{oops"}, {"not an object", "[1]"}, {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that does not exist is no error, which matters in the round after the
        // missing-file case.
        std::filesystem::remove(settingsFile());
        if (c.content) WriteSettings(c.content);
        EXPECT_EQ(Answer(analytics, [&](auto done) { analytics.FetchAsync(0s, done); }), false);
        // A failed fetch leaves nothing waiting, so activation answers false and the 5 from before
        // the loop stays active.
        EXPECT_EQ(Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); }), false);
        EXPECT_EQ(analytics.GetInt("time_active"), 5);
    }
    // With no source at all, the fetch still answers through Poll, with false.
    DesktopAnalytics unconfigured(Options());
    EXPECT_EQ(Answer(unconfigured, [&](auto done) { unconfigured.FetchAsync(0s, done); }), false);
}

TEST_F(DesktopAnalyticsTest, FetchesFromAUrlThroughTheHttpClient) {
    const std::string url = "https://settings.invalid/zavrok.json";
    // The two scripted answers are used in turn: the first fetch gets the settings, the second
    // gets the 500.
    http.Answer(HttpMethod::Get, url, HttpResponse::Success(R"({"turnon_ads_tutorial":false})"), 1);
    http.Answer(HttpMethod::Get, url,
                HttpResponse::Failure(HttpResult::ProtocolError, "HTTP status 500", 500));
    DesktopAnalytics analytics(Options(url));

    // The Answer helper polls only the service. Here the HTTP client has to deliver first, and the
    // service passes the result on at its next Poll.
    std::optional<bool> fetched;
    analytics.FetchAsync(0s, [&](bool ok) { fetched = ok; });
    analytics.Poll();
    EXPECT_FALSE(fetched.has_value()) << "waits for the HTTP answer";
    http.Poll();
    analytics.Poll();
    EXPECT_EQ(fetched, true);
    Answer(analytics, [&](auto done) { analytics.ActivateAsync(done); });
    EXPECT_FALSE(analytics.GetBool("turnon_ads_tutorial"));

    fetched.reset();
    analytics.FetchAsync(0s, [&](bool ok) { fetched = ok; });
    http.Poll();
    analytics.Poll();
    EXPECT_EQ(fetched, false);
    EXPECT_FALSE(log.Contains(url)) << "the source address is a deployment value";
}

TEST_F(DesktopAnalyticsTest, DestroyedServiceIgnoresALateHttpAnswer) {
    const std::string url = "https://settings.invalid/zavrok.json";
    http.Answer(HttpMethod::Get, url, HttpResponse::Success("{}"));
    // Holding the answer keeps the request open until the service has been destroyed at the end of
    // the inner block.
    http.Hold(true);
    bool answered = false;
    {
        DesktopAnalytics analytics(Options(url));
        analytics.FetchAsync(0s, [&](bool) { answered = true; });
    }
    http.Hold(false);
    http.Poll();  // would touch the destroyed service if its call were still live
    EXPECT_FALSE(answered);
}

TEST_F(DesktopAnalyticsTest, EventsAndPropertiesAppendAsJsonLines) {
    {
        // The block closes the first service, so the one made after it finds a file that already
        // has lines.
        DesktopAnalytics analytics(Options());
        const AnalyticsParameter impression[] = {
            {"ad_platform", std::string("HouseMediation")},
            {"ad_source", std::string("HouseAds")},
            {"ad_unit_name", std::string("c090e99c05ddadd5")},
            {"ad_format", std::string("game_win")},
            {"value", 0.004},
            {"currency", std::string("USD")},
        };
        analytics.LogEvent("ad_impression", impression);
        // Parameter types survive the trip: the string 50 stays quoted in the file, while the
        // integer -3 is written as a number.
        const AnalyticsParameter coins[] = {{"value", std::string("50")}, {"count", std::int64_t{-3}}};
        analytics.LogEvent("coin_earn", coins);
        analytics.SetUserProperty("total_spent", "-5");
    }
    DesktopAnalytics reopened(Options());
    reopened.LogEvent("Interstitial_show", {});

    const std::vector<nlohmann::ordered_json> lines = Lines();
    // Two events and one user property from the first service, plus one event from the reopened
    // one.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"time":"2026-12-18T09:30:00","type":"event","name":"ad_impression","params":{"ad_platform":)"
        R"("HouseMediation","ad_source":"HouseAds","ad_unit_name":"c090e99c05ddadd5","ad_format":"game_win",)"
        R"("value":0.004,"currency":"USD"}})");
    EXPECT_EQ(lines[1]["params"].dump(), R"({"value":"50","count":-3})");
    EXPECT_EQ(lines[2].dump(),
              R"({"time":"2026-12-18T09:30:00","type":"user_property","name":"total_spent","value":"-5"})");
    EXPECT_EQ(lines[3]["name"], "Interstitial_show") << "a new run appends, never truncates";
    EXPECT_EQ(lines[3]["params"].dump(), "{}");
}

TEST_F(DesktopAnalyticsTest, DependenciesAreUnavailableWhenTheRecordFileCannotBeWritten) {
    struct Case {
        const char* name;
        bool blocked;
        DependencyStatus status;
    };
    const Case cases[] = {{"writable data folder", false, DependencyStatus::Available},
                          {"data folder is a file", true, DependencyStatus::Unavailable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchDir scratch;
        if (c.blocked) {
            // With a plain file in the place of the data folder, the events file below it cannot
            // be created.
            ASSERT_TRUE(engine::WriteFileAtomic(scratch / "data", "not a folder"));
        }
        DesktopAnalyticsOptions options = Options();
        options.eventsFile = scratch / "data" / DesktopAnalytics::FILE_NAME;
        DesktopAnalytics analytics(options);
        std::optional<DependencyStatus> status;
        analytics.CheckDependenciesAsync([&](DependencyStatus s) { status = s; });
        EXPECT_FALSE(status.has_value());
        analytics.Poll();
        EXPECT_EQ(status, c.status);

        // Cleared so that only warnings from the two events are counted, not one from the
        // dependency check.
        log.Clear();
        const AnalyticsParameter none[] = {{"a", std::string("b")}};
        analytics.LogEvent("e", none);
        analytics.LogEvent("e", none);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Cannot append"), c.blocked ? 1u : 0u)
            << "a broken folder is reported once, not per event";
    }
}

}  // namespace
}  // namespace sdk
