/*
 * Checks one process-wide log with three outputs: stderr, an optional rotating file and the
 * in-memory captures that tests use. The minimum level filters stderr and the file, while a
 * capture records every line written during its lifetime unless logging is switched off. A quiet
 * capture keeps lines off stderr but not out of the file. Because the level, the switch and the
 * file are shared state, each test that changes them has to put them back.
 */
#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScratchDir.hpp"

namespace engine {
namespace {

TEST(LogTest, CaptureRecordsLevelsAndCounts) {
    LogCapture log;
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
    // Count gives the number of lines containing the text. "found" is in the first Info line and
    // in the Warning, so it counts 2 in all and 0 among the errors.
    const Case cases[] = {
        {"Check Sound Walk", 2, 2}, {"Tutorialno found", 1, 0}, {"found", 2, 0},  // substring of two lines
        {"AngleSpin", 1, 0},        {"absent", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(log.Count(c.text), c.any) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error, c.text), c.errors) << c.text;
        EXPECT_EQ(log.Contains(c.text), c.any > 0) << c.text;
    }
    // Clear empties the capture but does not end it.
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LogTest, CapturesNestAndSeeOnlyTheirLifetime) {
    LogCapture outer;
    Log::Info("before");
    {
        LogCapture inner;
        Log::Info("during");
        // The inner capture starts with no lines, although the outer one already holds "before".
        EXPECT_EQ(inner.Count("before"), 0u);
        EXPECT_EQ(inner.Count("during"), 1u);
    }
    Log::Info("after");
    // The outer capture also receives what was logged while the inner one was active: "before",
    // "during" and "after".
    EXPECT_EQ(outer.Lines().size(), 3u);
}

TEST(LogTest, DisabledLogDropsEverything) {
    LogCapture log;
    // The switch affects the whole process and drops lines before captures see them, unlike the
    // minimum level. The checks before it is turned on again are EXPECTs, so a failure cannot
    // leave it off for later tests.
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Error("dropped");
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
    // Every worker must be finished before the lines are counted, and destroying a thread that is
    // still joinable would end the process.
    for (std::thread& worker : workers) worker.join();
    // 4 threads with 200 lines each make 800. A lost line lowers this count.
    EXPECT_EQ(log.Count(" line"), static_cast<size_t>(THREADS * LINES));
    // The total could be right with damaged lines among them. Counting 200 for each worker number
    // shows that the text of every line stayed together.
    for (int t = 0; t < THREADS; ++t)
        EXPECT_EQ(log.Count("worker " + std::to_string(t) + " "), size_t{LINES});
}

TEST(LogTest, PrintsToStderrNeverStdout) {
    // A default capture is quiet and would keep the line off stderr, which is where this test has
    // to find it.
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
    // Read before the loop changes it, so that each case can restore the level the test started
    // with.
    const LogLevel before = Log::MinLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::SetMinLevel(c.minLevel);
        LogCapture capture(c.quiet);
        ::testing::internal::CaptureStderr();
        Log::Info("maybe printed");
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Restored before the check, so a failure message is printed with the normal level in
        // force.
        Log::SetMinLevel(before);
        EXPECT_EQ(err.find("maybe printed") != std::string::npos, c.printed) << err;
        EXPECT_EQ(capture.Count("maybe printed"), 1u);  // captured either way
    }
}

// Returns the whole file byte for byte. A file that is missing or cannot be opened gives an empty
// string, so callers should also look for text they expect to be present.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Restores the process-wide level and closes the file whatever a test does.
class LogFileTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the log file is closed while its
    // directory still exists.
    ~LogFileTest() override {
        Log::CloseFile();
        Log::SetMinLevel(before);
    }
    // Set when the fixture is built, before the test body can change the level.
    const LogLevel before = Log::MinLevel();
    testsupport::ScratchDir dir;
};

TEST_F(LogFileTest, TheLevelFiltersStderrAndTheFileButNotCaptures) {
    struct Case {
        const char* name;
        LogLevel minLevel;
        std::vector<std::string> written;  // the lines that reach the file, lowest first
    };
    const Case cases[] = {
        {"trace", LogLevel::Trace, {"t-line", "d-line", "i-line", "w-line", "e-line"}},
        {"debug", LogLevel::Debug, {"d-line", "i-line", "w-line", "e-line"}},
        {"info", LogLevel::Info, {"i-line", "w-line", "e-line"}},
        {"warn", LogLevel::Warning, {"w-line", "e-line"}},
        {"error", LogLevel::Error, {"e-line"}},
    };
    const std::vector<std::pair<LogLevel, std::string>> lines = {{LogLevel::Trace, "t-line"},
                                                                 {LogLevel::Debug, "d-line"},
                                                                 {LogLevel::Info, "i-line"},
                                                                 {LogLevel::Warning, "w-line"},
                                                                 {LogLevel::Error, "e-line"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ParseLogLevel(c.name), c.minLevel);
        Log::SetMinLevel(c.minLevel);
        // WouldWrite has to agree with what really reaches the outputs below. This relies on the
        // enum values rising from Trace to Error.
        for (const auto& [level, text] : lines)
            EXPECT_EQ(Log::WouldWrite(level), level >= c.minLevel) << text;

        const std::filesystem::path file = dir / (std::string(c.name) + ".log");
        // The limit of 1 MiB is far above five lines, so rotation cannot remove a line this test
        // looks for.
        ASSERT_TRUE(Log::OpenFile(file, 1 << 20, 1));
        ::testing::internal::CaptureStderr();
        {
            LogCapture capture(/*quiet=*/false);
            for (const auto& [level, text] : lines) Log::Write(level, text);
            EXPECT_EQ(capture.Lines().size(), lines.size()) << "captures keep every level";
        }
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Closed before reading, so that no line is still waiting in a buffer.
        Log::CloseFile();

        const std::string written = ReadText(file);
        for (const auto& [level, text] : lines) {
            // Each line is checked both ways: present when its level is at or above the minimum,
            // absent otherwise. The file and stderr must agree.
            const bool wanted = std::find(c.written.begin(), c.written.end(), text) != c.written.end();
            EXPECT_EQ(written.find(text) != std::string::npos, wanted) << text << " in the file:\n"
                                                                       << written;
            EXPECT_EQ(err.find(text) != std::string::npos, wanted) << text << " on stderr:\n" << err;
        }
    }
}

TEST_F(LogFileTest, FileLinesCarryTheirTimeAndLevelAndQuietCapturesStillReachIt) {
    const std::filesystem::path file = dir / "zavrok.log";
    ASSERT_TRUE(Log::OpenFile(file, 1 << 20, 1));
    {
        // The quiet capture silences stderr for this line, yet the file must still get it.
        LogCapture quiet;
        Log::Warning("[DATA] kept for the bug report");
    }
    Log::CloseFile();
    {
        LogCapture quiet;
        Log::Warning("after closing");
    }
    // The time takes 23 characters, which puts a dash at index 4, a space at 10 and the dot before
    // the milliseconds at 19. The size is tested first so that the indexing stays in range.
    const std::string text = ReadText(file);
    // "2026-12-24 10:00:00.123 [warning] [DATA] kept for the bug report"
    EXPECT_TRUE(text.size() > 24 && text[4] == '-' && text[10] == ' ' && text[19] == '.') << text;
    // The file writes the level as "warning", while ParseLogLevel takes "warn" for the same level.
    EXPECT_NE(text.find(" [warning] [DATA] kept for the bug report\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after closing"), std::string::npos) << text;
}

TEST_F(LogFileTest, TheFileRotatesBySizeKeepingTheNewestLines) {
    const std::filesystem::path file = dir / "zavrok.log";
    constexpr size_t MAX_BYTES = 400;
    // The last argument is the number of older files kept beside the current one, here
    // zavrok.1.log and zavrok.2.log.
    ASSERT_TRUE(Log::OpenFile(file, MAX_BYTES, 2));
    {
        LogCapture quiet;
        // A line takes about 46 bytes with its time and level, so the hundred lines need some 4500
        // bytes. Three files of 400 hold at most 1200, which forces the earliest lines out.
        for (int i = 0; i < 100; ++i) Log::Info("line number " + std::to_string(i));
    }
    Log::CloseFile();
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"zavrok.1.log", "zavrok.2.log", "zavrok.log"}));
    for (const std::string& name : dir.Entries())
        EXPECT_LE(std::filesystem::file_size(dir / name), MAX_BYTES);
    EXPECT_NE(ReadText(file).find("line number 99\n"), std::string::npos);
    EXPECT_EQ(ReadText(dir / "zavrok.2.log").find("line number 0\n"), std::string::npos) << "oldest dropped";
}

TEST_F(LogFileTest, AFileThatCannotBeOpenedIsReportedAndStderrGoesOn) {
    // The parent of the log path is a regular file, so neither the folder nor the log can be
    // created, whichever user runs the test.
    std::ofstream(dir / "plain-file") << "not a folder";
    std::string error;
    EXPECT_FALSE(Log::OpenFile(dir / "plain-file" / "zavrok.log", 1 << 20, 1, &error));
    EXPECT_FALSE(error.empty());
    LogCapture log;
    Log::Error("still logged");
    EXPECT_TRUE(log.Contains("still logged"));
}

TEST(LogTest, ParseLogLevelTakesOnlyTheCommandLineNames) {
    // Matching is exact: other letter case, a trailing space and the longer "warning" all give
    // nullopt.
    for (const char* name : {"", "Info", "INFO", "warning", "err", "fatal", "info "}) {
        EXPECT_EQ(ParseLogLevel(name), std::nullopt) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace engine
