// level-edit: the level editor. In the game's window by default; --headless runs without one, to save a level
// again (--save) or draw it (--screenshot), as tests and documentation do.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "tools/level-edit/Editor.hpp"
#include "tools/level-edit/LevelFile.hpp"
#include "tools/level-solve/Campaign.hpp"

namespace fs = std::filesystem;

// Settles on one file, opens an editor on it and then does one job: save, screenshot or
// interactive run. Returns 2 when no level was named and 1 when a later step fails.
int main(int argc, char** argv) {
    CLI::App app{"Edits a level template: the grid, rooms, characters and powers; solves it and plays it."};
    std::string assetsDir, file, save, screenshot;
    // -1 stands for "not given"; 0 is a valid level number.
    int level = -1;
    bool headless = false, solve = false;
    int width = 720, height = 1280;
    app.add_option("FILE", file, "the level template (a new file starts as a small castle)");
    app.add_option("--level", level, "the shipped level of that number (instead of FILE)");
    app.add_option("--assets", assetsDir,
                   "the assets folder (default: beside the binary, ../assets, ./assets)");
    app.add_flag("--headless", headless, "no window");
    app.add_option("--save", save, "save the level as FILE and quit (headless)");
    app.add_flag("--solve", solve, "show the shortest win at once");
    app.add_option("--screenshot", screenshot, "draw one frame into this PNG and quit");
    app.add_option("--width", width, "window width in pixels")->check(CLI::Range(200, 4000));
    app.add_option("--height", height, "window height in pixels")->check(CLI::Range(200, 4000));
    // The macro returns from main by itself after --help or a bad option, such as a width outside
    // 200 to 4000.
    CLI11_PARSE(app, argc, argv);

    const fs::path assets = assetsDir.empty() ? levelsolve::DefaultAssetsDir() : fs::path(assetsDir);
    // FILE wins when both are given. --level 7 becomes LevelGames/Level_007.json under the assets
    // folder.
    if (file.empty() && level >= 0)
        file = (assets / "LevelGames" / fmt::format("Level_{:03}.json", level)).string();
    if (file.empty()) {
        std::cerr << "level-edit: name a level FILE or --level N\n";
        return 2;
    }
    // Checked before the editor opens, because a missing file would start as a new small castle
    // and that would be saved instead.
    if (!save.empty() && !fs::exists(file)) {
        std::cerr << "level-edit: " << file << ": no such file to save again\n";
        return 1;
    }
    engine::Log::SetEnabled(false);

    leveledit::EditorOptions options;
    options.assets = assets;
    options.file = file;
    options.width = width;
    options.height = height;
    // A screenshot still has to be rendered, so with --headless it gets an offscreen target, while
    // --headless alone gets no screen. --save plays no part in this choice; add --headless to save
    // without a window.
    options.screen = !screenshot.empty() ? (headless ? leveledit::EditorOptions::Screen::Offscreen
                                                     : leveledit::EditorOptions::Screen::Window)
                     : headless          ? leveledit::EditorOptions::Screen::None
                                         : leveledit::EditorOptions::Screen::Window;
    std::string error;
    std::unique_ptr<leveledit::Editor> editor = leveledit::Editor::Open(options, &error);
    if (!editor) {
        std::cerr << "level-edit: " << error << '\n';
        return 1;
    }
    // Comes before the screenshot, so that the win is already worked out when the frame is drawn.
    if (solve) editor->Solve();
    // Saving returns at once, so with both options given no screenshot is made. The text goes to
    // the path after --save, which may differ from the file that was opened.
    if (!save.empty()) {
        if (!leveledit::SaveLevel(editor->Doc().Level(), save, &error)) {
            std::cerr << "level-edit: " << error << '\n';
            return 1;
        }
        return 0;
    }
    if (!screenshot.empty()) {
        if (!editor->Screenshot(screenshot, &error)) {
            std::cerr << "level-edit: " << error << '\n';
            return 1;
        }
        std::cout << editor->Status() << '\n';
        return 0;
    }
    // With neither job asked for, a headless run just opens the level, and its exit code tells
    // whether that worked.
    if (headless) return 0;
    editor->Run();
    return 0;
}
