/*
 * Calls RunGame with options set by hand and checks its exit status, its output and the
 * notifications that components receive. The fixture's Run passes a setup callback that attaches a
 * recorder to the new engine, so the recording shows at which frame a run ended. A run is driven
 * either by options.frames or by a script, from a file or from the input text. The fixture keeps
 * its options, streams and recording between runs, so a test that runs the game several times
 * clears what it compares.
 */
#include "app/App.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.hpp"
#include "app/Runner.hpp"
#include "engine/platform/Log.hpp"
#include "game/ui/GameFrameCheat.hpp"
#include "tests/app/Recorder.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

/// Runs the game in this process as the binary would, with a recorder attached before the first frame.
class RunGameTest : public ::testing::Test {
protected:
    // Neither frames nor script is set here; a test chooses what ends its run.
    RunGameTest() {
        options.headless = true;
        options.dataDir = dir / "data";
        options.fakeNow = "2026-01-01T00:00:00";
    }
    // The input text stands in for stdin and matters only when options.script is "-". Output is
    // appended to out and err, which are not cleared here.
    int Run(const std::string& input = {}) {
        std::istringstream in(input);
        return RunGame(options, in, out, err, [this](Runner& runner, CommandTable&) {
            setupCalls++;
            test::Recorder::Attach(runner.GetEngine(), recording);
        });
    }
    const std::vector<std::string>& Events() const { return recording->events; }

    engine::LogCapture quietLog;
    testsupport::ScratchDir dir;
    Options options;
    // Shared with the recorder inside the engine, so the events, the quit notification among them,
    // can still be read after RunGame has returned.
    std::shared_ptr<test::Recording> recording = std::make_shared<test::Recording>();
    std::ostringstream out, err;
    // Counts how often RunGame got as far as calling setup; it stays 0 when a run fails before
    // that.
    int setupCalls = 0;
};

TEST_F(RunGameTest, EveryEndingSendsTheQuitNotificationOnce) {
    struct Case {
        const char* script;
        int status;
        const char* lastEvent;
    };
    // The number after "quit@" is the count of frames run before the end. In the third case "jump"
    // is no command, so the run ends at frame 4 with status 2 and the last line is not reached.
    const Case cases[] = {
        {"frames 3", 0, "quit@3"},
        {"frames 2\nquit\nframes 5", 0, "quit@2"},
        {"frames 4\njump\nframes 5", 2, "quit@4"},
        {"", 0, "quit@0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        recording->events.clear();
        options.script = "-";
        EXPECT_EQ(Run(c.script), c.status);
        // Comparing the whole list, not just its last entry, is what catches a second quit
        // notification.
        EXPECT_EQ(Events(), std::vector<std::string>{c.lastEvent});
    }
}

TEST_F(RunGameTest, FramesRunsThatManyFramesThenQuits) {
    options.frames = 7;
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(Events(), std::vector<std::string>{"quit@7"});
    EXPECT_EQ(out.str(), "");
}

TEST_F(RunGameTest, AScriptFileRunsLikeStdin) {
    const auto file = dir / "run.txt";
    std::ofstream(file) << "# boot\nframes 2\nstate\n";
    options.script = file.string();
    // The input asks for 100 frames, but the state line reports frame 2: with a script file given,
    // stdin is not used.
    EXPECT_EQ(Run("frames 100"), 0);
    EXPECT_NE(out.str().find("\"frame\":2"), std::string::npos) << out.str();
}

TEST_F(RunGameTest, ARunWhoseSavesCannotReachTheDiskFails) {
    // A folder where the player record belongs cannot be read: it is kept, and nothing is saved over it.
    std::filesystem::create_directories(options.dataDir / "GameData.dat");
    options.assetsDir = ZAVROK_SOURCE_DIR "/assets";
    options.frames = 30;
    // Status 1 marks a run that played but lost a save; command lines and scripts that are wrong
    // give 2.
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(err.str().find("a save failed in this run"), std::string::npos) << err.str();
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir / "GameData.dat"));
}

TEST_F(RunGameTest, DataFolderIsCreatedWhereAsked) {
    // Two levels are missing, "nested" and "data", so the parents have to be created too.
    options.dataDir = dir / "nested" / "data";
    options.frames = 1;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(options.dataDir));
}

TEST_F(RunGameTest, UnusableFilesFailBeforeTheGameStarts) {
    // A plain file where a parent folder would have to be makes the data folder impossible to
    // create, whatever rights the user has.
    std::ofstream(dir / "plain") << "x";
    struct Case {
        const char* what;
        std::filesystem::path dataDir;
        std::optional<std::string> script;
        const char* message;
    };
    const Case cases[] = {
        {"data folder under a file", dir / "plain" / "data", std::nullopt, "cannot use the data folder"},
        {"script gone", dir / "data", (dir / "gone.txt").string(), "cannot read the script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        err.str("");
        options.dataDir = c.dataDir;
        // Assigned in each case, so nullopt also clears a script left by an earlier one.
        options.script = c.script;
        EXPECT_EQ(Run(), 2);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
    }
    // The recorder is attached in setup, so an empty recording alone could not tell a run that
    // never started from one that was never recorded.
    EXPECT_EQ(setupCalls, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(RunGameTest, OnlyARunWithCheatsOffersTheTestersPanel) {
    options.script = "-";
    options.startScene = "Game";
    // The play screen's template, wherever the test runs.
    options.assetsDir = ZAVROK_SOURCE_DIR "/assets";
    const std::string script =
        "ads fill off\nuntil-idle\nclick btn_Cheat\nclick btn_Next\nuntil-idle\nexpect level.level 1\n";
    for (const bool cheats : {false, true}) {
        SCOPED_TRACE(cheats ? "--cheats" : "no --cheats");
        options.cheats = cheats;
        // Separate folders keep the progress saved by one run out of the other.
        options.dataDir = dir / (cheats ? "with" : "without");
        out.str("");
        EXPECT_EQ(Run(script), cheats ? 0 : 2) << out.str();
        if (!cheats)
            EXPECT_NE(out.str().find("line 3: click: no visible button named"), std::string::npos)
                << out.str();
    }
    // Allowed() is static and outlasts a run. The loop ended with cheats on, so this run shows
    // that the flag is set again each time and not just switched on.
    options.cheats = false;
    options.frames = 1;
    options.script.reset();
    EXPECT_EQ(Run(), 0) << "a later run without the flag leaves the panel out again";
    EXPECT_FALSE(game::GameFrameCheat::Allowed());
}

}  // namespace
}  // namespace app
