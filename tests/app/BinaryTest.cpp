// Runs the real zavrok binary, as `make play`, the e2e tests and outside checkers do.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Version.hpp"
#include "tests/app/Subprocess.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

using test::ProcessResult;
using test::Subprocess;

/// Every run gets its own data folder, and XDG_DATA_HOME and HOME point at a second one that must stay
/// empty: nothing may reach the user's real data folder.
class BinaryTest : public ::testing::Test {
protected:
    // Puts the folder ahead of the test's own arguments. A test that names a data folder itself
    // calls Subprocess::Run directly instead, so the option is not given twice.
    std::vector<std::string> Args(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--data-dir", data.Root().string()});
        return args;
    }
    // Sets both names because the usual fallback for a missing XDG_DATA_HOME is a folder below
    // HOME; a lookup through either one lands in `elsewhere`.
    std::vector<std::string> Env() const {
        return {"XDG_DATA_HOME=" + elsewhere.Root().string(), "HOME=" + elsewhere.Root().string()};
    }
    ProcessResult Run(const std::vector<std::string>& args, const std::string& input = {}) const {
        return Subprocess::Run(Args(args), input, Env());
    }
    // Runs after every test, also one cut short by a failed ASSERT, so no test has to check this
    // itself.
    void TearDown() override { EXPECT_TRUE(elsewhere.Empty()) << "a run wrote outside --data-dir"; }

    testsupport::ScratchDir data;
    testsupport::ScratchDir elsewhere;
};

// A closing newline adds no empty line: "a\nb\n" gives two lines and "" gives none. The tests that
// count lines rely on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_F(BinaryTest, BootReachesStartedInTheFirstScene) {
    const ProcessResult r = Run({"--headless", "--script", "-"}, "frames 30\nstate\n");
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    // With exceptions switched off, output that is not JSON comes back as a discarded value, so
    // the next check can fail and show the text.
    const auto line = nlohmann::json::parse(lines[0], nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << lines[0];
    EXPECT_EQ(line["state"]["frame"], 30);
    EXPECT_EQ(line["state"]["scene"], "Logo");
    EXPECT_EQ(line["state"]["boot"], "Started");
}

// The exact comparison of stdout also shows that the script stops at the bad line: the `state`
// after it would have printed a line of its own.
TEST_F(BinaryTest, ABadScriptLineFailsWithStatusTwo) {
    const ProcessResult r = Run({"--headless", "--script", "-"}, "frames 1\njump\nstate\n");
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 2);
    const std::string error = R"({"error":"line 2: unknown command \"jump\""})";
    EXPECT_EQ(r.out, error + "\n");
    EXPECT_NE(r.err.find(error), std::string::npos) << r.err;
}

TEST_F(BinaryTest, FramesRunsAndExitsCleanlyWithNothingOnStdout) {
    const ProcessResult r = Run({"--headless", "--frames", "10"});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
}

TEST_F(BinaryTest, TheDataFolderIsCreatedWhereAsked) {
    // Neither "a" nor "b" is made here, so the run has to create the parent folder as well.
    const auto nested = data / "a" / "b";
    const ProcessResult r =
        Subprocess::Run({"--headless", "--frames", "2", "--data-dir", nested.string()}, {}, Env());
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::is_directory(nested));
}

TEST_F(BinaryTest, AWindowThatCannotOpenFallsBackAndSaysWhy) {
    std::vector<std::string> env = Env();
    // SDL has no driver of this name, so its video start fails whether or not the machine has a
    // display. The arguments hold no --headless, so that a window is attempted at all.
    env.push_back("SDL_VIDEODRIVER=no-such-video-driver");
    const ProcessResult r = Subprocess::Run(Args({"--mute", "--frames", "3"}), {}, env);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("no window"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("running without pixels"), std::string::npos) << r.err;
}

// The same missing display has two outcomes: a plain run goes on with status 0, while a run that
// asked for a window or fullscreen ends with status 1.
TEST_F(BinaryTest, WithoutADisplayOneLineSaysSoAndAnAskedForWindowIsAnError) {
    struct Case {
        const char* what;
        const char* display;  // DISPLAY: empty, or one that no X server answers
        std::vector<std::string> args;
        int status;
        const char* firstLine;  // null: no word about the display
    };
    const char* NONE = "DISPLAY and WAYLAND_DISPLAY are unset";
    const char* UNREACHABLE = "cannot reach DISPLAY=:4321, SDL chose offscreen";
    const Case cases[] = {
        {"a plain run goes on headless", "", {"--frames", "3"}, 0, NONE},
        {"--window", "", {"--window", "600x900", "--frames", "3"}, 1, NONE},
        {"--fullscreen", "", {"--fullscreen", "--frames", "3"}, 1, NONE},
        {"--headless says nothing", "", {"--headless", "--frames", "3"}, 0, nullptr},
        // SDL falls back to its offscreen driver without a word when the named display does not answer.
        {"unreachable display", ":4321", {"--mute", "--frames", "3"}, 0, UNREACHABLE},
        {"unreachable display, --window",
         ":4321",
         {"--mute", "--window", "600x900", "--frames", "3"},
         1,
         UNREACHABLE},
    };
    // SDL's probing of a display opens libdbus, which keeps a buffer to the end: not ours to report.
    const auto suppressions = data / "lsan-suppressions.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // child reads it.
    std::ofstream(suppressions) << "leak:libdbus-1.so\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> env = Env();
        // Set to empty so that DISPLAY alone decides the outcome; an empty value counts as unset,
        // as the NONE rows expect.
        for (const char* name : {"WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}) env.push_back(name);
        env.push_back(std::string("DISPLAY=") + c.display);
        // LeakSanitizer reads this in a sanitizer build, where a reported leak would change the
        // exit status; other builds ignore it.
        env.push_back("LSAN_OPTIONS=suppressions=" + suppressions.string());
        const ProcessResult r = Subprocess::Run(Args(c.args), {}, env);
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.status, c.status) << r.err;
        std::vector<std::string> ours;  // the game's own lines (not SDL's or a library's)
        for (const std::string& line : Lines(r.err))
            if (line.starts_with("zavrok: ")) ours.push_back(line);
        // The --headless row must print nothing about the display, and leaving here keeps ours[0]
        // from being read on an empty list.
        if (!c.firstLine) {
            EXPECT_TRUE(ours.empty()) << r.err;
            continue;
        }
        ASSERT_EQ(ours.size(), 1u) << r.err;
        // The closing parenthesis is part of the match, so the reason is compared in full and
        // nothing may follow it inside the brackets.
        EXPECT_TRUE(ours[0].starts_with(std::string("zavrok: no display found (") + c.firstLine + ")"))
            << r.err;
        if (c.status == 0) {
            EXPECT_TRUE(ours[0].ends_with(", running headless")) << r.err;
        } else {
            EXPECT_TRUE(ours[0].ends_with("or add --headless")) << "says what to do: " << r.err;
        }
    }
}

TEST_F(BinaryTest, TheLogLevelFiltersStderrAndTheLogFileInTheDataFolder) {
    struct Case {
        const char* level;
        bool infoLines;
    };
    const Case cases[] = {
        {"trace", true}, {"debug", true}, {"info", true}, {"warn", false}, {"error", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A fresh folder for each level: in a shared one, the [info] lines written by the "trace"
        // run could still be in the log when "warn" expects none.
        testsupport::ScratchDir runData;
        const ProcessResult r = Subprocess::Run(
            {"--data-dir", runData.Root().string(), "--headless", "--frames", "3", "--log-level", c.level},
            {}, Env());
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.status, 0) << r.err;
        std::ifstream in(runData / "zavrok.log");
        std::ostringstream file;
        file << in.rdbuf();
        // On stderr the level opens the line, while in the file it follows the time, hence the
        // extra space in the second search.
        EXPECT_EQ(r.err.find("[info] ") != std::string::npos, c.infoLines) << r.err;
        EXPECT_EQ(file.str().find(" [info] ") != std::string::npos, c.infoLines) << file.str();
        // The file holds what stderr shows, each line after its time ("2027-01-01 10:00:00.123 [info] ...").
        for (const std::string& line : Lines(r.err)) {
            // Only lines that open with a bracket are log lines; others, such as those starting
            // "zavrok: ", need not be in the file.
            if (!line.starts_with("[")) continue;
            EXPECT_NE(file.str().find(" " + line + "\n"), std::string::npos) << line;
        }
    }
    const ProcessResult bad = Run({"--headless", "--frames", "1", "--log-level", "loud"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("trace, debug, info, warn, error"), std::string::npos) << bad.err;
}

TEST_F(BinaryTest, HeadlessScreenshotWritesTheLastFrame) {
    const auto png = data.Root() / "last.png";
    const ProcessResult r = Run({"--headless", "--frames", "5", "--screenshot", png.string()});
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    // A PNG file opens with the byte 0x89 and then these three letters, so the comparison skips
    // one byte. A missing file leaves the array zeroed and fails here too. The pixels are not
    // checked.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST_F(BinaryTest, VersionAndHelp) {
    const ProcessResult version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("zavrok ") + Version() + "\n");
    const ProcessResult help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script"), std::string::npos) << help.out;
}

TEST_F(BinaryTest, BadOptionsFailWithOneLineAndStatusTwo) {
    // Each row fails for its own reason: an unknown option, a count that is no number, a month 13,
    // and a script file that was never created.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--frames", "ten"},
        {"--fake-now", "2026-13-01T00:00:00"},
        {"--headless", "--script", (data / "missing.txt").string()},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const ProcessResult r = Run(args);
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // A usage text or a second message beside the error would break this count.
        EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    }
}

TEST_F(BinaryTest, QuitSignalsEndARunCleanly) {
    struct Case {
        const char* what;
        int signal;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"open-ended run, SIGTERM", SIGTERM, {"--headless"}},
        {"open-ended run, SIGINT", SIGINT, {"--headless"}},
        {"script waiting on stdin, SIGTERM", SIGTERM, {"--headless", "--script", "-"}},
        {"script waiting on stdin, SIGINT", SIGINT, {"--headless", "--script", "-"}},
        {"open-ended run, SIGHUP", SIGHUP, {"--headless"}},
        {"script waiting on stdin, SIGQUIT", SIGQUIT, {"--headless", "--script", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The input stays open: a script run must not wait for the next line once the signal came.
        Subprocess child(Args(c.args), "frames 2\nstate\n", true, Env());
        ASSERT_TRUE(child.Started());
        // A signal sent before the child has its handler in place would end it by the default
        // action, and the run would not count as a clean exit.
        ASSERT_TRUE(child.WaitUntilCatches(c.signal, std::chrono::seconds(20)));
        // Tells the rows apart by argument count: {"--headless"} is open-ended, anything longer is
        // taken for a script. An open-ended row with a further option would need another test
        // here.
        const bool script = c.args.size() > 1;
        // A script run has answered `state` and blocks on the next read; an open-ended one is in its loop.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Gives up at the deadline instead of hanging; a child that never answered then fails the
        // line count at the end.
        while (script && child.OutputSoFar().empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Output already seen does not prove that the child is back in its read, so it gets a
        // moment to block there before the signal.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        child.Signal(c.signal);
        const ProcessResult r = child.Wait(std::chrono::seconds(20));
        ASSERT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
        if (script) {
            // Exactly the one answer to `state`: the signal may neither lose it nor add output.
            EXPECT_EQ(Lines(r.out).size(), 1u) << r.out;
        }
    }
}

}  // namespace
}  // namespace app
