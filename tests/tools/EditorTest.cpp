// The level editor as a designer uses it: in its window (offscreen here) a press picks a cell, the buttons
// edit and save, "Solve" shows the win; and headless, a loaded level saved again is the same file byte for
// byte.

#include <gtest/gtest.h>

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/ui/UISystem.hpp"
#include "tests/support/ScratchDir.hpp"
#include "tools/level-edit/Editor.hpp"
#include "tools/level-edit/GridView.hpp"
#include "tools/level-edit/LevelFile.hpp"
#include "tools/level-edit/PlayLauncher.hpp"

// POSIX leaves it to the program to declare this variable. RunEditor passes it on so that the
// editor starts with the environment of the test.
extern char** environ;

namespace leveledit {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(ZAVROK_SOURCE_DIR) / "assets";

// The editor binary's exit status, or -1 when it did not end normally.
int RunEditor(std::vector<std::string> args) {
    // By convention the first argument is the program's own path. The vector was taken by value,
    // so the caller's list is not changed.
    args.insert(args.begin(), ZAVROK_LEVEL_EDIT);
    // These pointers lead into the strings of args, which must not be changed or resized until the
    // spawn has returned. The null at the end is how posix_spawn finds the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns an error number and zero on success, so any other value means that no
    // child was started.
    if (::posix_spawn(&pid, ZAVROK_LEVEL_EDIT, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // Waiting also reaps the child. An editor killed by a signal gives -1, which cannot be
    // mistaken for an exit status, as those run from 0 to 255.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(LevelEdit, ALoadedLevelSavedHeadlessIsTheSameFile) {
    testsupport::ScratchDir dir;
    for (const char* level : {"Level_000.json", "Level_028.json", "Level_049.json"}) {
        const fs::path out = dir / level;
        ASSERT_EQ(RunEditor({"--headless", "--assets", ASSETS.string(),
                             (ASSETS / "LevelGames" / level).string(), "--save", out.string()}),
                  0)
            << level;
        EXPECT_EQ(engine::ReadFile(out), engine::ReadFile(ASSETS / "LevelGames" / level)) << level;
    }
    // A level that cannot be loaded must end with status 1 and must not leave a file at the save
    // path.
    EXPECT_EQ(RunEditor({"--headless", (dir / "none.json").string(), "--save", (dir / "x.json").string()}),
              1);
    EXPECT_FALSE(fs::exists(dir / "x.json"));
}

TEST(LevelEdit, PlayOpensTheLevelInACopyOfTheAssetsWithAPlayerAtIt) {
    std::string error;
    auto level = LoadLevel(ASSETS / "LevelGames" / "Level_012.json", &error);
    ASSERT_TRUE(level) << error;
    // The bytes are kept from before the launches, to show afterwards that playing did not write
    // to the shipped level.
    const std::optional<std::string> shipped = engine::ReadFile(ASSETS / "LevelGames" / "Level_012.json");
    // This edit exists only in memory. Finding the first cell empty in the launched copy proves
    // that the game gets the edited level and not the one on disk.
    level->levelData.lstLevelRow[0].lstCellLevel[0].lstCharData.clear();
    struct Case {
        int number;
        int played;  // a number past the campaign's becomes the next one after it
    };
    for (const Case c : {Case{12, 12}, Case{80, 50}}) {
        level->level = c.number;
        // A stand-in for the game that ends at once: what matters is what it is started on.
        const std::optional<Launch> launch = PlayInGame(*level, ASSETS, "/bin/true", &error);
        ASSERT_TRUE(launch) << error;
        // The launch hands over a running child, so the test has to wait for it before it looks at
        // the folder and removes it.
        int status = -1;
        ASSERT_EQ(::waitpid(launch->pid, &status, 0), launch->pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        char name[32];
        // The number is padded to three digits, as in the shipped names: 12 gives Level_012.json.
        std::snprintf(name, sizeof name, "Level_%03d.json", c.played);
        const auto played = LoadLevel(launch->folder / "assets" / "LevelGames" / name, &error);
        ASSERT_TRUE(played) << error;
        EXPECT_EQ(played->level, c.played);
        EXPECT_TRUE(played->levelData.lstLevelRow[0].lstCellLevel[0].lstCharData.empty())
            << "the edited level";
        // The player's save in the copy names the level, so the game opens at the edited one.
        EXPECT_EQ(engine::ReadFile(launch->folder / "data" / "GameData.dat"),
                  "{\"Level\": " + std::to_string(c.played) + "}\n");
        EXPECT_EQ(engine::ReadFile(ASSETS / "LevelGames" / "Level_012.json"), shipped)
            << "the shipped file stays";
        fs::remove_all(launch->folder);
    }
}

// Drives a real editor frame by frame without a display. Open starts it on a file, Press goes
// through the input queue as a pointer would, and Click finds a button by its name.
class LevelEditWindow : public ::testing::Test {
protected:
    // SDL reads this variable when its video starts, so it is set before the first test of the
    // suite opens a window. The last argument replaces a value already set outside.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // A failed open is recorded here and gives null, so each test asserts on the result before
    // using it.
    std::unique_ptr<Editor> Open(const fs::path& file) {
        EditorOptions options;
        options.assets = ASSETS;
        options.file = file;
        options.screen = EditorOptions::Screen::Offscreen;
        options.width = 360;
        options.height = 640;
        std::string error;
        std::unique_ptr<Editor> editor = Editor::Open(options, &error);
        EXPECT_TRUE(editor) << error;
        if (editor) editor->Run(2);
        return editor;
    }
    // Down and up are queued in separate frames, so the editor sees the pointer held for a frame.
    // Both are at the same point, which keeps the press from being a drag.
    void Press(Editor& editor, engine::Vec2 at) {
        editor.Engine().GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Down, at, 0});
        editor.Run(1);
        editor.Engine().GetInput().Queue(engine::PointerEvent{engine::PointerPhase::Up, at, 0});
        editor.Run(1);
    }
    // A failed assertion leaves only this helper, not the test that called it, so the test goes on
    // with the button not pressed.
    void Click(Editor& editor, const char* button) {
        std::string error;
        ASSERT_TRUE(editor.Ui().ClickByName(button, &error)) << error;
        editor.Run(2);
    }

    testsupport::ScratchDir dir;
};

TEST_F(LevelEditWindow, APressPicksTheButtonsEditAndSaveAndSolveShowsTheWin) {
    // The test works on a copy, because the Save button writes back to the file that was opened.
    // The folder is made first, since copy_file does not create it.
    const fs::path file = dir / "LevelGames" / "Level_003.json";
    fs::create_directories(file.parent_path());
    fs::copy_file(ASSETS / "LevelGames" / "Level_003.json", file);
    std::unique_ptr<Editor> editor = Open(file);
    ASSERT_TRUE(editor);

    // Level 3 is 4 x 3 cells: a press in the middle of cell (3, 2) picks it.
    const GridView view(editor->Doc().Level(), editor->GridRect());
    // The point is computed from the editor's own level and grid rectangle, so the test does not
    // depend on pixel positions.
    Press(*editor, view.CellRect({3, 2}).Center());
    EXPECT_EQ(editor->Doc().Picked(), (game::CellIndex{3, 2}));
    Click(*editor, "btn_Room");
    Click(*editor, "btn_Enemy");
    Click(*editor, "btn_+10");
    const game::CellData* cell = editor->Doc().PickedCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->type, game::CellDataType::NORMAL);
    ASSERT_EQ(cell->lstCharData.size(), 1u);
    // The enemy comes from the palette with power 5, and the button adds 10.
    EXPECT_EQ(cell->lstCharData[0].power, 15);
    EXPECT_TRUE(editor->Doc().Dirty());

    Click(*editor, "btn_Save");
    EXPECT_FALSE(editor->Doc().Dirty());
    std::string error;
    const auto saved = LoadLevel(file, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(LevelText(*saved), LevelText(editor->Doc().Level()));

    Click(*editor, "btn_Solve");
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the status and leaves the number of moves open.
    EXPECT_EQ(editor->Status().rfind("won in ", 0), 0u) << editor->Status();
    EXPECT_TRUE(editor->Screenshot(dir / "editor.png", &error)) << error;
    EXPECT_TRUE(fs::exists(dir / "editor.png"));
}

TEST_F(LevelEditWindow, LeavingALevelWithEditsAsksFirst) {
    const fs::path file = dir / "LevelGames" / "Level_003.json";
    fs::create_directories(file.parent_path());
    fs::copy_file(ASSETS / "LevelGames" / "Level_003.json", file);
    std::unique_ptr<Editor> editor = Open(file);
    ASSERT_TRUE(editor);
    // Making a hole is the edit that leaves unsaved work; the level button warns only because of
    // it.
    Click(*editor, "btn_Hole");
    Click(*editor, "btn_Level >");
    EXPECT_EQ(editor->Doc().Level().level, 3) << "the first press only warns";
    EXPECT_NE(editor->Status().find("unsaved"), std::string::npos) << editor->Status();
    Click(*editor, "btn_Level >");
    EXPECT_EQ(editor->Doc().Level().level, 4) << "the second leaves the edits";
    EXPECT_FALSE(editor->Doc().Dirty());
}

}  // namespace
}  // namespace leveledit
