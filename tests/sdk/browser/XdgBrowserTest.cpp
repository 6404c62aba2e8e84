/*
 * Checks how web addresses are handed to xdg-open and how child processes are started and waited
 * for. The browser tests swap the launcher for a recorder and look at the argument vectors, while
 * the spawn tests run real programs such as touch and true. Both rest on one rule: arguments
 * travel as a list and no shell reads them.
 */
#include "sdk/browser/XdgBrowser.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.hpp"
#include "sdk/browser/FakeBrowser.hpp"
#include "tests/support/ScratchDir.hpp"

namespace sdk {
namespace {

/// Stands in for posix_spawnp: records each argument vector and answers as told.
struct RecordingLauncher {
    std::vector<std::vector<std::string>> calls;
    SpawnResult result{true, 0, ""};
    // The returned function points back at this object, so the launcher must outlive the browser
    // that uses it. It reads result at each call, so a test can set the outcome beforehand.
    ProcessLauncher Get() {
        return [this](const std::vector<std::string>& argv) {
            calls.push_back(argv);
            return result;
        };
    }
};

// Spaces, quotes, semicolons and $(...) mean something only to a shell, so each address must
// arrive whole as the second argument.
TEST(XdgBrowserTest, UrlIsOneArgumentOfXdgOpenWhateverItHolds) {
    RecordingLauncher launcher;
    XdgBrowser browser(launcher.Get());
    const std::string urls[] = {
        "https://store.invalid/store/apps/details?id=com.tilvex.zavrok",
        "https://store.invalid/?id=x; rm -rf ~",
        "http://store.invalid/$(reboot)`id`|cat&&echo 'q' \"q\" *",
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        launcher.calls.clear();
        EXPECT_TRUE(browser.OpenUrl(url));
        ASSERT_EQ(launcher.calls.size(), 1u);
        EXPECT_EQ(launcher.calls[0], (std::vector<std::string>{"xdg-open", url}));
    }
}

TEST(XdgBrowserTest, RefusesWhatIsNotAWebAddress) {
    RecordingLauncher launcher;
    XdgBrowser browser(launcher.Get());
    engine::LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "https://",
                            "ssh://host", "https://host/\n--new-window"}) {
        EXPECT_FALSE(browser.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(launcher.calls.empty());
    // One warning for each of the seven addresses above, including the bare scheme without a host
    // and the address with a line break in it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Browser] Refused"), 7u);
    EXPECT_FALSE(log.Contains("/etc/passwd")) << "refused addresses are not echoed";
}

TEST(XdgBrowserTest, AFailedStartIsLoggedNotFatal) {
    RecordingLauncher launcher;
    launcher.result = SpawnResult{false, 0, "No such file or directory"};
    XdgBrowser browser(launcher.Get());
    engine::LogCapture log;
    EXPECT_FALSE(browser.OpenUrl("https://store.invalid/"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[Browser] Cannot start xdg-open: No such file or directory"));
}

/// Waits (up to 5 s) for a real child to end.
std::optional<int> WaitForExit(int pid) {
    for (int i = 0; i < 500; ++i) {
        // Tests whether a status is there, not its value, so an exit status of 0 also ends the
        // wait.
        if (const std::optional<int> status = ReapProcess(pid)) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

TEST(ProcessSpawnTest, ArgumentsReachTheProgramUnparsed) {
    testsupport::ScratchDir dir;
    // Through a shell this would make the files "x" and "y"; spawned directly it makes one odd file name.
    const std::string name = "x; touch y";
    const SpawnResult result = SpawnProcess({"touch", (dir / name).string()});
    ASSERT_TRUE(result.started) << result.error;
    ASSERT_GT(result.pid, 0);
    EXPECT_EQ(WaitForExit(result.pid), 0);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{name}));
}

TEST(ProcessSpawnTest, MissingProgramIsReportedAndExitStatusIsRead) {
    // The status is compared only for programs that started; in the other rows it is unused.
    struct Case {
        std::vector<std::string> argv;
        bool started;
        int status;
    };
    const Case cases[] = {
        {{"zavrok-no-such-opener"}, false, 0},
        {{"/nonexistent/xdg-open", "https://x/"}, false, 0},
        {{}, false, 0},
        {{"true"}, true, 0},
        {{"false"}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argv.empty() ? "(empty)" : c.argv[0]);
        const SpawnResult result = SpawnProcess(c.argv);
        EXPECT_EQ(result.started, c.started);
        EXPECT_EQ(result.error.empty(), c.started) << result.error;
        if (result.started) {
            EXPECT_EQ(WaitForExit(result.pid), c.status);
        }
    }
    // Pid 0 gets -1, not an empty optional, so a loop like WaitForExit would stop at once.
    EXPECT_EQ(ReapProcess(0), -1);
}

TEST(FakeBrowserTest, RecordsUrlsAndAnswersAsScripted) {
    FakeBrowser browser;
    EXPECT_TRUE(browser.OpenUrl("https://store.invalid/a"));
    browser.result = false;
    // A scripted failure still records the address, as the list below shows.
    EXPECT_FALSE(browser.OpenUrl("https://store.invalid/b"));
    EXPECT_EQ(browser.urls, (std::vector<std::string>{"https://store.invalid/a", "https://store.invalid/b"}));
}

}  // namespace
}  // namespace sdk
