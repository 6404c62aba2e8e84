/*
 * Feeds argument lists to ParseCommandLine and checks the options, exit status and text that come
 * back; no game is started. The tests go through Parse, which supplies the program name and
 * gathers both output streams into one value. A good line fills result.options. Help, version and
 * a bad line leave it empty, and exitStatus then tells them apart: 0 for the first two, 2 for an
 * error. The parser looks at the disk, so files and folders that have to exist are made in a
 * scratch folder first.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Version.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

// The texts are copies, so they outlive the streams that Parse wrote to. Check result.options with
// ASSERT before dereferencing it: EXPECT would carry on into an empty optional.
struct Parsed {
    CommandLine result;
    std::string out;
    std::string err;
};

// Builds argv as main would receive it: {"--frames", "10"} becomes argc 3 with "zavrok" at index
// 0.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zavrok");
    // The pointers lead into the strings of args, so the program name has to be inserted before
    // they are taken; a later insertion could move the strings and leave them dangling.
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    Parsed p;
    p.result = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

TEST(CommandLineTest, ReadsEveryOption) {
    testsupport::ScratchDir dir;
    // The "data" folder is not created and is still accepted, while --assets has to name a folder
    // that exists and so gets the scratch root.
    const Parsed p = Parse({"--headless", "--frames", "10", "--data-dir", (dir / "data").string(), "--assets",
                            dir.Root().string(), "--fake-now", "2026-12-18T07:30:00", "--cheats"});
    ASSERT_TRUE(p.result.options) << p.err;
    const Options& o = *p.result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.dataDir, dir / "data");
    EXPECT_EQ(o.assetsDir, dir.Root());
    EXPECT_EQ(o.fakeNow, "2026-12-18T07:30:00");
    // --script cannot join the line above, because the parser refuses it together with --frames.
    EXPECT_FALSE(o.script);
    EXPECT_TRUE(o.cheats);
    EXPECT_EQ(p.err, "");
}

TEST(CommandLineTest, DefaultsLeaveEverythingUnset) {
    const Parsed p = Parse({});
    ASSERT_TRUE(p.result.options);
    EXPECT_FALSE(p.result.options->headless);
    // frames and script are optionals: these checks ask whether a value was given, not whether it
    // is zero or empty.
    EXPECT_FALSE(p.result.options->frames);
    EXPECT_FALSE(p.result.options->script);
    EXPECT_TRUE(p.result.options->dataDir.empty());
    EXPECT_FALSE(p.result.options->cheats);
    EXPECT_FALSE(p.result.options->windowGiven) << "the default window may shrink to fit the display";
}

TEST(CommandLineTest, AGivenWindowSizeIsKeptAsAsked) {
    const Parsed p = Parse({"--window", "1920x1080"});
    ASSERT_TRUE(p.result.options) << p.err;
    EXPECT_EQ(p.result.options->windowWidth, 1920);
    EXPECT_EQ(p.result.options->windowHeight, 1080);
    EXPECT_TRUE(p.result.options->windowGiven);
}

TEST(CommandLineTest, ScriptFromStdinOrAFile) {
    testsupport::ScratchDir dir;
    const std::string file = (dir / "run.txt").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the parser looks for the file.
    std::ofstream(file) << "state\n";
    for (const std::string& source : {std::string("-"), file}) {
        const Parsed p = Parse({"--headless", "--script", source});
        ASSERT_TRUE(p.result.options) << p.err;
        // The option keeps the source itself, "-" or the path, not the text of the script.
        EXPECT_EQ(p.result.options->script, source);
    }
}

TEST(CommandLineTest, HelpAndVersionPrintAndStop) {
    const Parsed version = Parse({"--version"});
    EXPECT_FALSE(version.result.options);
    EXPECT_EQ(version.result.exitStatus, 0);
    EXPECT_EQ(version.out, std::string("zavrok ") + Version() + "\n");

    const Parsed help = Parse({"--help"});
    EXPECT_FALSE(help.result.options);
    EXPECT_EQ(help.result.exitStatus, 0);
    for (const char* option :
         {"--headless", "--frames", "--data-dir", "--assets", "--fake-now", "--script", "--log-level"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // Grouped by what they are for, the options to play first; every option sits in one of the groups.
    const size_t play = help.out.find("\nPlay:\n");
    const size_t tests = help.out.find("\nHeadless runs and tests:\n");
    const size_t files = help.out.find("\nFiles and logs:\n");
    // find gives npos, the largest size_t, for a missing heading. A missing "Play" or "Headless"
    // heading therefore fails one of these two comparisons, but a missing "Files" heading would
    // pass the second, which is why it gets a check of its own.
    EXPECT_LT(play, tests) << help.out;
    EXPECT_LT(tests, files) << help.out;
    EXPECT_NE(files, std::string::npos) << help.out;
    EXPECT_EQ(help.out.find("\nOptions:\n"), std::string::npos) << "an option without a group:\n" << help.out;
    EXPECT_LT(help.out.find("--window"), tests);
    // A missing option would give npos and pass this comparison and the next; the loop above has
    // already shown that both names are in the text.
    EXPECT_GT(help.out.find("--script"), tests);
    EXPECT_GT(help.out.find("--log-level"), files);
}

TEST(CommandLineTest, LogLevelsAndWhetherAWindowWasAskedFor) {
    // windowAsked is about wanting a window on screen, not about a size being given: --fullscreen
    // sets it without a size, and --headless with --window leaves it false.
    struct Case {
        std::vector<std::string> args;
        engine::LogLevel level;
        bool windowAsked;
    };
    const Case cases[] = {
        {{}, engine::LogLevel::Info, false},
        {{"--log-level", "trace"}, engine::LogLevel::Trace, false},
        {{"--log-level", "debug"}, engine::LogLevel::Debug, false},
        {{"--log-level", "warn"}, engine::LogLevel::Warning, false},
        {{"--log-level", "error"}, engine::LogLevel::Error, false},
        {{"--window", "600x900"}, engine::LogLevel::Info, true},
        {{"--fullscreen"}, engine::LogLevel::Info, true},
        // A headless run draws at the window's size; it asks for no window.
        {{"--headless", "--window", "600x900"}, engine::LogLevel::Info, false},
        {{"--renderer", "gl", "--mute"}, engine::LogLevel::Info, false},
    };
    for (const Case& c : cases) {
        const Parsed p = Parse(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ASSERT_TRUE(p.result.options) << p.err;
        EXPECT_EQ(p.result.options->logLevel, c.level);
        EXPECT_EQ(p.result.options->windowAsked, c.windowAsked);
    }
}

TEST(CommandLineTest, ScreenshotsGoIntoAFolderThatExistsAndScenesAreKnown) {
    testsupport::ScratchDir dir;
    // The picture need not exist yet, only the folder that will hold it.
    const Parsed p = Parse({"--headless", "--screenshot", (dir / "x.png").string(), "--start-scene", "Home"});
    ASSERT_TRUE(p.result.options) << p.err;
    EXPECT_EQ(p.result.options->screenshot, dir / "x.png");
    EXPECT_EQ(p.result.options->startScene, "Home");
    EXPECT_TRUE(Parse({"--screenshot", "x.png"}).result.options) << "the working folder";

    // The folder is checked while parsing, so a mistyped path fails at once and not after a whole
    // run.
    const Parsed missing = Parse({"--screenshot", (dir / "missing" / "x.png").string()});
    EXPECT_EQ(missing.result.exitStatus, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing")) << "no folder is made";
    const Parsed scene = Parse({"--start-scene", "Nowhere"});
    EXPECT_NE(scene.err.find("no scene \"Nowhere\" (scenes: Logo, Home, Game, Castle)"), std::string::npos)
        << scene.err;
}

TEST(CommandLineTest, BadCommandLinesGiveOneErrorLineAndStatusTwo) {
    // Besides malformed values, the list holds well-formed ones that cannot be used: a day that is
    // not in the calendar, a folder given as a script or a picture, and two options that exclude
    // each other.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"stray"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "1.5"},
        {"--fake-now", "2026-02-30T00:00:00"},
        {"--fake-now", "tomorrow"},
        {"--fake-now", "2026-01-01T25:00:00"},
        {"--script", "/no/such/script.txt"},
        {"--script", "/"},
        {"--assets", "/no/such/assets"},
        {"--frames", "5", "--script", "-"},
        {"--data-dir", ""},
        {"--screenshot", "/no/such/folder/x.png"},
        {"--screenshot", "/tmp"},
        {"--start-scene", "Nowhere"},
        {"--log-level", "loud"},
        {"--log-level", "warning"},
    };
    for (const auto& args : cases) {
        const Parsed p = Parse(args);
        // Names the failing case by its first two words; a lone argument such as "--bogus" has no
        // second one to read.
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        EXPECT_FALSE(p.result.options);
        EXPECT_EQ(p.result.exitStatus, 2);
        EXPECT_EQ(p.out, "");
        // Has to stop the test here: for empty text, size() - 1 below wraps round to npos, which
        // equals a failed find, and the one-line check would pass.
        ASSERT_FALSE(p.err.empty());
        EXPECT_TRUE(p.err.starts_with("zavrok: ")) << p.err;
        // The first newline is also the last character, so there is exactly one complete line.
        EXPECT_EQ(p.err.find('\n'), p.err.size() - 1) << p.err;
    }
}

}  // namespace
}  // namespace app
