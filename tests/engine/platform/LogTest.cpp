/*
 * Checks the logger through LogCapture, which records the lines logged while it is alive and can
 * be searched by substring and level. The enabled flag and the minimum level belong to the static
 * Log, not to a capture, so tests that change them put them back before they end. The printing
 * tests also redirect the process's output streams to see what leaves the logger.
 */
#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, CaptureRecordsLevelsAndCounts) {
    LogCapture log;
    // One call makes one record, even when its text contains line breaks; the size check below
    // expects five lines for five calls.
    Log::Info("[DATA] Read file no found.\n <path>: a\n <error>: b");
    Log::Warning("[TutorialManager] Show tutorial 3 failed! Tutorialno found.");
    Log::Error("Check Sound Walk");
    Log::Error("Check Sound Walk");
    Log::Debug("AngleSpin:10vs10vs0");

    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "[DATA] Read file no found.\n <path>: a\n <error>: b");
    EXPECT_EQ(lines[4].level, LogLevel::Debug);

    struct Case {
        const char* text;
        size_t any;
        size_t errors;
    };
    // The repeated line counts twice, so equal lines are not merged. The "Tutorialno found" row is
    // a warning, hence one match overall but none among the errors.
    const Case cases[] = {
        {"Check Sound Walk", 2, 2}, {"Tutorialno found", 1, 0}, {"found", 2, 0},  // substring of two lines
        {"AngleSpin", 1, 0},        {"absent", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(log.Count(c.text), c.any) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error, c.text), c.errors) << c.text;
        EXPECT_EQ(log.Contains(c.text), c.any > 0) << c.text;
    }
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LogTest, CapturesNestAndSeeOnlyTheirLifetime) {
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        Log::Info("during");
        EXPECT_EQ(inner.Count("before"), 0u);
        EXPECT_EQ(inner.Count("during"), 1u);
    }
    Log::Info("after");
    // The outer capture also gets "during": an inner capture adds a listener and does not take
    // lines away from the outer one.
    EXPECT_EQ(outer.Lines().size(), 3u);
}

TEST(LogTest, DisabledLogDropsEverything) {
    LogCapture log;
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Error("dropped");
    // Logging must be switched on again here, or every later test in the process would capture
    // nothing.
    Log::SetEnabled(true);
    EXPECT_TRUE(Log::IsEnabled());
    Log::Error("kept");
    EXPECT_FALSE(log.Contains("dropped"));
    EXPECT_TRUE(log.Contains("kept"));
}

TEST(LogTest, LinesFromManyThreadsAreAllKeptWhole) {
    LogCapture log;
    constexpr int THREADS = 4;
    constexpr int LINES = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) Log::Info("worker " + std::to_string(t) + " line");
        });
    }
    // All workers must finish before counting, which also keeps the capture alive while they log.
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(log.Count(" line"), static_cast<size_t>(THREADS * LINES));
    // A total of 800 could hide lines credited to the wrong worker or torn apart, so each worker's
    // own 200 are counted too.
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(log.Count("worker " + std::to_string(t) + " "), size_t{LINES});
}

TEST(LogTest, PrintsToStderrNeverStdout) {
    LogCapture loud(/*quiet=*/false);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Log::Warning("to stderr only");
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("to stderr only"), std::string::npos) << err;
}

TEST(LogTest, QuietCaptureAndMinLevelKeepLinesOffStderr) {
    struct Case {
        const char* name;
        bool quiet;
        LogLevel minLevel;
        bool printed;
    };
    const Case cases[] = {
        {"loud", false, LogLevel::Debug, true},
        {"quiet capture", true, LogLevel::Debug, false},
        {"below min level", false, LogLevel::Error, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::SetMinLevel(c.minLevel);
        // A new capture for each row keeps the count of 1 below from including earlier rows.
        LogCapture capture(c.quiet);
        ::testing::internal::CaptureStderr();
        Log::Info("maybe printed");
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Restored before the checks, so the next row and later tests do not inherit a raised
        // level.
        Log::SetMinLevel(LogLevel::Debug);
        EXPECT_EQ(err.find("maybe printed") != std::string::npos, c.printed) << err;
        EXPECT_EQ(capture.Count("maybe printed"), 1u);  // captured either way
    }
}

}  // namespace
}  // namespace engine
