/*
 * Checks which attribution events reach the record file and in what form. The service writes only
 * after Init with a key and then Start; an event sent earlier is dropped with a warning and does
 * not even create the file. Events that are accepted become one JSON line each, in call order,
 * under a fixed time.
 */
#include "sdk/attribution/DesktopAttribution.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "tests/support/ScratchDir.hpp"

namespace sdk {
namespace {

constexpr const char* DEV_KEY = "RtVZBZY0o5mUdxhQCr0viz";
constexpr const char* APP_ID = "com.tilvex.zavrok";

class DesktopAttributionTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return dir / DesktopAttribution::FILE_NAME; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(File());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Must stay declared before attribution: members are built in declaration order, and the
    // initialiser of attribution calls File(), which reads dir.
    testsupport::ScratchDir dir;
    engine::LogCapture log;
    DesktopAttribution attribution{File(), [] { return std::string("2026-12-18T09:30:00"); }};
};

TEST_F(DesktopAttributionTest, EventsAfterInitAndStartAppendInOrder) {
    // Debug output is on for the whole test, so the search for the key further down covers the
    // more talkative log as well.
    attribution.SetDebug(true);
    attribution.Init(DEV_KEY, APP_ID);
    attribution.Start();
    EXPECT_TRUE(attribution.IsStarted());
    const AttributionValue values[] = {{"placement", "game_win"}, {"level", "3"}};
    attribution.LogEvent("Interstitial_show", values);
    attribution.LogEvent("WeaponInGame", {});

    EXPECT_EQ(
        Lines(),
        (std::vector<std::string>{
            R"({"time":"2026-12-18T09:30:00","name":"Interstitial_show","params":{"placement":"game_win","level":"3"}})",
            R"({"time":"2026-12-18T09:30:00","name":"WeaponInGame","params":{}})",
        }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "[Attribution] Event Interstitial_show"));
    const std::string file = engine::ReadFile(File()).value_or("");
    for (const char* secret : {DEV_KEY}) {
        EXPECT_EQ(file.find(secret), std::string::npos);
        EXPECT_FALSE(log.Contains(secret));
    }
}

TEST_F(DesktopAttributionTest, EventsBeforeAProperStartAreDropped) {
    // A null devKey means Init is not called at all, unlike the empty key, which is passed to Init
    // and makes the following Start have no effect.
    struct Case {
        const char* name;
        const char* devKey;
        bool start;
    };
    const Case cases[] = {
        {"never initialised", nullptr, false},
        {"initialised, not started", DEV_KEY, false},
        {"started without a key", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScratchDir scratch;
        DesktopAttribution fresh(scratch / DesktopAttribution::FILE_NAME);
        if (c.devKey) fresh.Init(c.devKey, APP_ID);
        if (c.start) fresh.Start();
        // Drops whatever Init and Start logged, so the warning found below belongs to the event.
        log.Clear();
        fresh.LogEvent("rewarded_video", {});
        EXPECT_FALSE(fresh.IsStarted());
        EXPECT_FALSE(std::filesystem::exists(scratch / DesktopAttribution::FILE_NAME));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Event before start dropped"));
    }
}

}  // namespace
}  // namespace sdk
