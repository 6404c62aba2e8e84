/*
 * Runs short scripts through ScriptInterpreter against a booted game and checks how each script
 * ends, what it prints and how many frames it takes. The fixture holds the runner, the command
 * table and a recorder; its Run makes a new interpreter for each script, so line numbers start
 * again at 1 while frames, clock and commands carry over. Tests therefore compare frame counts
 * with the value before the script. Some tests add commands of their own to the table, which shows
 * how a command's check and run functions report errors.
 */
#include "app/ScriptInterpreter.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AdsCommands.hpp"
#include "app/BuiltinCommands.hpp"
#include "app/CommandTable.hpp"
#include "app/Runner.hpp"
#include "app/ScriptGestures.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/GameSetup.hpp"
#include "tests/app/Recorder.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

// The fixed time gives each run the same dates, and settings are not kept from one run to the
// next. Assets come from the source tree, so the tests do not depend on the working folder.
RunnerConfig ConfigIn(const testsupport::ScratchDir& dir) {
    RunnerConfig config;
    config.engine.dataDir = dir.Root();
    config.engine.assetsDir = std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets";
    config.engine.fakeNow = "2026-01-01T00:00:00";
    config.engine.persistentSettings = false;
    return config;
}

/// A booted game with the built-in commands and a recorder; Run feeds it a script.
class ScriptTest : public ::testing::Test {
protected:
    // dir is declared before runner and so exists when ConfigIn reads it; keep that order. The
    // null backend factory means nothing is drawn, which is why the screenshot case below expects
    // "this run draws nothing".
    ScriptTest() : runner(ConfigIn(dir), nullptr) {
        RegisterBuiltinCommands(commands);
        RegisterAdsCommands(commands, runner);
        test::Recorder::Attach(runner.GetEngine(), recording);
    }
    // The log switch is global, so a test that fails between "log off" and "log on" would
    // otherwise silence the tests after it.
    ~ScriptTest() override { engine::Log::SetEnabled(true); }

    // Can be called several times in a test: the game goes on from where the last script left it,
    // and output is added to what out and err already hold.
    ScriptEnd Run(const std::string& script) {
        std::istringstream in(script);
        ScriptInterpreter interpreter(commands, runner, out, err);
        return interpreter.Run(in);
    }
    int Frame() { return runner.GetEngine().GetTime().frameCount; }
    const std::vector<std::string>& Events() const { return recording->events; }

    engine::LogCapture quietLog;
    testsupport::ScratchDir dir;
    Runner runner;
    CommandTable commands;
    std::shared_ptr<test::Recording> recording = std::make_shared<test::Recording>();
    std::ostringstream out, err;
};

// Builds the expected line with the JSON library, so quotes inside a message are escaped as in the
// real output: unknown command "jump" has \"jump\" in the printed text.
std::string ErrorLine(const std::string& message) {
    return nlohmann::ordered_json{{"error", message}}.dump() + "\n";
}

TEST_F(ScriptTest, BadLinesPrintOneErrorAndEndTheScriptThere) {
    struct Case {
        const char* script;
        const char* error;
        int framesRun;  // by the lines before the bad one; nothing after it runs
    };
    const Case cases[] = {
        {"jump", "line 1: unknown command \"jump\"", 0},
        {"frames 2\n\n# a comment\njump 1 2\nframes 5", "line 4: unknown command \"jump\"", 2},
        {"Frames 1", "line 1: unknown command \"Frames\"", 0},
        {"frames", "line 1: frames: expected 1 argument (N), got 0", 0},
        {"frames 1 2", "line 1: frames: expected 1 argument (N), got 2", 0},
        {"frames ten", "line 1: frames: N must be a whole number of 0 or more, got \"ten\"", 0},
        {"frames -1", "line 1: frames: N must be a whole number of 0 or more, got \"-1\"", 0},
        {"frames 1.5", "line 1: frames: N must be a whole number of 0 or more, got \"1.5\"", 0},
        {"wait -1", "line 1: wait: S must be a number of seconds of 0 or more, got \"-1\"", 0},
        {"wait 1e30", "line 1: wait: S is too long, got \"1e30\"", 0},
        {"press 10", "line 1: press: expected 2 arguments (X Y), got 1", 0},
        {"move 1 2 3", "line 1: move: expected 2 arguments (X Y), got 3", 0},
        {"release 10 nan", "line 1: release: Y must be a number, got \"nan\"", 0},
        {"tap x 1", "line 1: tap: X must be a number, got \"x\"", 0},
        {"swipe 1 2 3", "line 1: swipe: expected 4 arguments (X1 Y1 X2 Y2), got 3", 0},
        {"pause now", "line 1: pause: expected no arguments, got 1", 0},
        {"focus maybe", "line 1: focus: expected on or off, got \"maybe\"", 0},
        {"log", "line 1: log: expected 1 argument (on|off), got 0", 0},
        {"clock", "line 1: clock: expected 1 argument (ISO-TIME|+SECONDS), got 0", 0},
        {"clock 2026-02-30T00:00:00",
         "line 1: clock: bad time \"2026-02-30T00:00:00\" (expected YYYY-MM-DDTHH:MM:SS or +SECONDS)", 0},
        {"clock 12/18/2026",
         "line 1: clock: bad time \"12/18/2026\" (expected YYYY-MM-DDTHH:MM:SS or +SECONDS)", 0},
        {"clock +abc", "line 1: clock: bad time \"+abc\" (expected YYYY-MM-DDTHH:MM:SS or +SECONDS)", 0},
        {"clock +-5", "line 1: clock: bad time \"+-5\" (expected YYYY-MM-DDTHH:MM:SS or +SECONDS)", 0},
        {"clock +1e300", "line 1: clock: bad time \"+1e300\" (expected YYYY-MM-DDTHH:MM:SS or +SECONDS)", 0},
        {"frames 3\nstate extra\nstate", "line 2: state: expected no arguments, got 1", 3},
        {"quit now", "line 1: quit: expected no arguments, got 1", 0},
        {"key Tab",
         "line 1: key: unknown key \"Tab\" (Left, Right, Up, Down, Space, Return, Escape, F11 or a letter)",
         0},
        {"screenshot", "line 1: screenshot: expected 1 argument (PATH), got 0", 0},
        {"click btn_Nowhere", "line 1: click: no visible button named \"btn_Nowhere\"", 0},
        {"ads fill maybe", "line 1: ads: expected on or off, got \"maybe\"", 0},
        {"ads latency -1", "line 1: ads: SECONDS must be a number of 0 or more, got \"-1\"", 0},
        {"ads fail network", "line 1: ads: expected load or display, got \"network\"", 0},
        {"ads show popup", "line 1: ads: expected inter, reward or banner, got \"popup\"", 0},
        {"screenshot /tmp/x.png", "line 1: screenshot: cannot write \"/tmp/x.png\": this run draws nothing",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        out.str("");
        err.str("");
        // The game is shared by all cases and its frame count keeps growing, so only the
        // difference belongs to this script.
        const int before = Frame();
        EXPECT_EQ(Run(c.script), ScriptEnd::Error);
        // The same line goes to both streams: out for a program reading the answers, err for a
        // person watching.
        EXPECT_EQ(out.str(), ErrorLine(c.error));
        EXPECT_EQ(err.str(), ErrorLine(c.error));
        EXPECT_EQ(Frame() - before, c.framesRun);
    }
}

TEST_F(ScriptTest, LinesThatAreFinePrintNothing) {
    struct Case {
        const char* script;
        int frames;
    };
    // Waits are turned into frames of 1/60 second and rounded up: 0.1 gives 6, 0.01 gives 1, and
    // 0.5 and 1 give 30 + 60 = 90. A tap takes one frame for the press and one for the release; a
    // swipe adds a frame for each move between them. Press, move, release and the notifications
    // take no frame by themselves.
    const Case cases[] = {
        {"", 0},
        {"\n\n   \n\t\n", 0},
        {"# frames 5\n   # indented comment\n#\n", 0},
        {"frames 2\r\nframes 1\r\n", 3},
        {"   frames    2   ", 2},
        {"frames 0\nwait 0", 0},
        {"wait 0.1", 6},
        {"wait 0.5\nwait 1", 90},
        {"wait 0.01", 1},
        {"press 1 2\nmove 3 4\nrelease 3 4\npause\nresume\nfocus off\nfocus on\nclock +5", 0},
        {"clock 2026-05-01T10:00:00\nlog on", 0},
        {"tap 5 5", 2},
        {"swipe 0 0 10 10", SWIPE_MOVES + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const int before = Frame();
        EXPECT_EQ(Run(c.script), ScriptEnd::EndOfInput);
        EXPECT_EQ(Frame() - before, c.frames);
    }
    // out and err are not cleared in the loop, so these two checks cover all the cases together.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptTest, ErrorLinesStayValidJsonForAnyBytes) {
    // The first two bytes are not valid UTF-8, which the JSON library refuses to write by default,
    // so the interpreter has to deal with them before or while printing. The quotes and the
    // backslash test the escaping.
    EXPECT_EQ(Run("\xff\xfe \"quoted\"\\"), ScriptEnd::Error);
    // With false as the third argument a bad text gives a discarded value instead of an exception,
    // so the check below can show the output.
    const auto line = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_FALSE(line.is_discarded()) << out.str();
    EXPECT_TRUE(line["error"].get<std::string>().starts_with("line 1: unknown command")) << out.str();
}

TEST_F(ScriptTest, StateReportsFrameTimeSceneAndBootInOrder) {
    // Added after the built-in providers, so its key is expected at the end of the list.
    runner.State().AddStateProvider("extra", [] { return nlohmann::ordered_json{{"n", 1}}; });
    ASSERT_EQ(Run("frames 10\nstate"), ScriptEnd::EndOfInput);
    // ordered_json keeps the keys as they were printed; plain json would sort them and hide a
    // change of order.
    const auto line = nlohmann::ordered_json::parse(out.str());
    ASSERT_TRUE(line.contains("state")) << out.str();
    const auto& state = line["state"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "scene", "boot", "frames", "music", "player",
                                              "pages", "ads", "extra"}));
    EXPECT_TRUE(state["player"].is_object()) << "the record exists once the data manager has booted";
    EXPECT_EQ(state["frame"], 10);
    // Ten frames of 1/60 second make about 0.1667; the tolerance leaves room for rounding as the
    // steps are added up.
    EXPECT_NEAR(state["time"].get<double>(), 10.0 / 60, 1e-5);
    EXPECT_EQ(state["scene"], game::FIRST_SCENE);
    EXPECT_EQ(state["boot"], game::BootStateName());
    EXPECT_EQ(state["extra"]["n"], 1);
    // The first newline is the last character, so the answer is a single line that a reader can
    // take one at a time.
    EXPECT_EQ(out.str().find('\n'), out.str().size() - 1) << "one compact line";
}

TEST_F(ScriptTest, TapAndSwipeDeliverPointerEventsFrameByFrame) {
    // An event is stamped with the number of frames completed before it, so the first one carries
    // f itself.
    const int f = Frame();
    ASSERT_EQ(Run("tap 100 200\nswipe 0 0 50 -100"), ScriptEnd::EndOfInput);
    // The tap fills frames f and f + 1, and the swipe starts at f + 2. Its way from (0, 0) to (50,
    // -100) is cut into five equal moves of (10, -20), one a frame, and the release at the end
    // point has a frame to itself.
    const std::vector<std::string> expected = {
        fmt::format("down 100 200@{}", f),    fmt::format("up 100 200@{}", f + 1),
        fmt::format("down 0 0@{}", f + 2),    fmt::format("move 10 -20@{}", f + 3),
        fmt::format("move 20 -40@{}", f + 4), fmt::format("move 30 -60@{}", f + 5),
        fmt::format("move 40 -80@{}", f + 6), fmt::format("move 50 -100@{}", f + 7),
        fmt::format("up 50 -100@{}", f + 8),
    };
    EXPECT_EQ(Events(), expected);
}

TEST_F(ScriptTest, PressMoveReleaseWaitForTheNextFrame) {
    const int f = Frame();
    ASSERT_EQ(Run("press 1 2\nmove 3 4\nframes 1\nrelease 3 4\nframes 1"), ScriptEnd::EndOfInput);
    // Press and move come before the first frames line and arrive in that same frame, in the order
    // written. The release waits for the second one, hence f + 1. Without a frames line after it,
    // it would not have arrived.
    const std::vector<std::string> expected = {fmt::format("down 1 2@{}", f), fmt::format("move 3 4@{}", f),
                                               fmt::format("up 3 4@{}", f + 1)};
    EXPECT_EQ(Events(), expected);
}

TEST_F(ScriptTest, AppNotificationsReachComponents) {
    const int f = Frame();
    // There is no frames line: unlike pointer events, these notifications are delivered at once,
    // so all four carry the same frame.
    ASSERT_EQ(Run("pause\nresume\nfocus off\nfocus on"), ScriptEnd::EndOfInput);
    const std::vector<std::string> expected = {
        fmt::format("pause true@{}", f), fmt::format("pause false@{}", f), fmt::format("focus false@{}", f),
        fmt::format("focus true@{}", f)};
    EXPECT_EQ(Events(), expected);
}

TEST_F(ScriptTest, ClockIsSetAndMovedOn) {
    engine::Clock& clock = runner.GetEngine().GetPlatform().GetClock();
    // A full time sets the clock, while a leading plus moves it on from where it stands.
    ASSERT_EQ(Run("clock 2026-03-04T05:06:07"), ScriptEnd::EndOfInput);
    EXPECT_EQ(clock.Now().ToIso(), "2026-03-04T05:06:07");
    ASSERT_EQ(Run("clock +3600\nclock +0.5\nclock +0.5"), ScriptEnd::EndOfInput);
    // 05:06:07 plus 3600 seconds is 06:06:07, and the two halves add one more second. Were each
    // half cut to whole seconds, the result would still end in 07.
    EXPECT_EQ(clock.Now().ToIso(), "2026-03-04T06:06:08");
}

TEST_F(ScriptTest, LogOffSilencesTheLog) {
    ASSERT_EQ(Run("log off"), ScriptEnd::EndOfInput);
    // Asked between two scripts, because the switch has to outlast the script that set it.
    EXPECT_FALSE(engine::Log::IsEnabled());
    ASSERT_EQ(Run("log on"), ScriptEnd::EndOfInput);
    EXPECT_TRUE(engine::Log::IsEnabled());
}

TEST_F(ScriptTest, QuitEndsTheScriptAndTheRestIsNotRead) {
    // "jump" is no command, so reading past quit would end in Error; the frame count of 1 shows
    // that "frames 5" did not run either.
    EXPECT_EQ(Run("frames 1\nquit\nframes 5\njump"), ScriptEnd::Quit);
    EXPECT_EQ(Frame(), 1);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptTest, AQuitRequestOfTheGameStopsTheScript) {
    // The fields are name, usage, check and run. The null check is allowed: the command then goes
    // straight to run.
    ScriptCommand request{"request-quit", "", nullptr,
                          [](ScriptContext& ctx, const Arguments&) -> CommandError {
                              ctx.GetRunner().GetEngine().RequestQuit();
                              return std::nullopt;
                          }};
    commands.Add(request);
    // The command itself succeeds, but the engine now wants to quit, so the interpreter ends
    // before the next line. Stopped keeps this apart from Quit, which is the script's own command.
    EXPECT_EQ(Run("frames 2\nrequest-quit\nframes 5\nstate"), ScriptEnd::Stopped);
    EXPECT_EQ(Frame(), 2);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptTest, RegisteredCommandsAreCheckedAndRun) {
    std::vector<std::string> clicked;
    ScriptCommand click;
    click.name = "click";
    click.usage = "NAME";
    click.check = [](const Arguments& args) -> CommandError {
        // The count has to be checked first: with no argument there is no word 0 for the next line
        // to read.
        if (auto error = CheckArguments({{"NAME", ArgKind::Word}}, args)) return error;
        if (!args.Word(0).starts_with("btn_")) return "no button \"" + args.Word(0) + "\"";
        return std::nullopt;
    };
    click.run = [&clicked](ScriptContext& ctx, const Arguments& args) -> CommandError {
        // Refused before anything is recorded, so a failed click leaves the list as it was.
        if (args.Word(0) == "btn_Gone") return std::string("btn_Gone is not active");
        clicked.push_back(args.Word(0));
        ctx.Print({{"clicked", args.Word(0)}});
        return std::nullopt;
    };
    // The table already has a built-in "click"; adding one of the same name takes its place.
    commands.Add(click);

    EXPECT_EQ(Run("click btn_Play\nclick btn_Shop"), ScriptEnd::EndOfInput);
    EXPECT_EQ(clicked, (std::vector<std::string>{"btn_Play", "btn_Shop"}));
    EXPECT_EQ(out.str(), "{\"clicked\":\"btn_Play\"}\n{\"clicked\":\"btn_Shop\"}\n");

    struct Case {
        const char* script;
        const char* error;
    };
    // The first two are stopped by check, for a missing word and a wrong prefix. "btn_Gone" passes
    // check and is refused by run.
    const Case cases[] = {
        {"click", "line 1: click: expected 1 argument (NAME), got 0"},
        {"click Play", "line 1: click: no button \"Play\""},
        {"click btn_Gone", "line 1: click: btn_Gone is not active"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_EQ(Run(c.script), ScriptEnd::Error) << c.script;
        EXPECT_EQ(out.str(), ErrorLine(c.error));
    }
    // Still the two clicks of the good script: none of the failing lines added a third.
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ScriptTest, ALaterCommandReplacesOneOfTheSameName) {
    int calls = 0;
    // The lambda prints nothing, so the empty output below shows that the built-in "state" did not
    // run as well.
    commands.Add("state", {}, [&calls](ScriptContext&, const Arguments&) -> CommandError {
        ++calls;
        return std::nullopt;
    });
    EXPECT_EQ(Run("state\nstate"), ScriptEnd::EndOfInput);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(out.str(), "");
}

TEST(ScriptExitStatusTest, OnlyABadLineFails) {
    EXPECT_EQ(ExitStatus(ScriptEnd::EndOfInput), 0);
    EXPECT_EQ(ExitStatus(ScriptEnd::Quit), 0);
    // A game that asks to quit ends its script early, but that counts as a success.
    EXPECT_EQ(ExitStatus(ScriptEnd::Stopped), 0);
    EXPECT_EQ(ExitStatus(ScriptEnd::Error), 2);
}

}  // namespace
}  // namespace app
