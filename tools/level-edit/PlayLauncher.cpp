/*
 * Starts the game on a private copy of the assets. PlayInGame makes a new temporary folder, copies
 * the assets, saves the level and a matching player record into it, and then spawns the binary
 * with paths to both. It does not wait for the game: the caller gets the process id and the
 * folder, which has to stay while the game runs.
 */
#include "tools/level-edit/PlayLauncher.hpp"

#include <spawn.h>
#include <stdlib.h>

#include <fmt/format.h>

#include <system_error>
#include <vector>

#include "engine/platform/AtomicFile.hpp"
#include "tools/level-edit/LevelFile.hpp"

// POSIX leaves this declaration to the program. It is passed on so that the game inherits the
// editor's environment.
extern char** environ;

namespace leveledit {

namespace fs = std::filesystem;

std::optional<fs::path> GameBesideMe() {
    std::error_code ec;
    // On Linux this link names the running binary, whatever the working directory is.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    const fs::path game = exe.parent_path() / "zavrok";
    if (!fs::is_regular_file(game, ec)) return std::nullopt;
    return game;
}

std::optional<Launch> PlayInGame(const game::LevelGameTemplate& level, const fs::path& assets,
                                 const fs::path& game, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Launch> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::string folderTemplate = (fs::temp_directory_path() / "zavrok-play-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the string must be writable and holds the real
    // folder name afterwards.
    if (!::mkdtemp(folderTemplate.data()))
        return fail("cannot make a folder in " + fs::temp_directory_path().string());
    Launch launch;
    launch.folder = folderTemplate;
    const fs::path copy = launch.folder / "assets";
    std::error_code ec;
    // A copy, not links: the game finds assets by their place under its assets folder.
    fs::copy(assets, copy, fs::copy_options::recursive, ec);
    if (ec) return fail("cannot copy " + assets.string() + ": " + ec.message());
    int count = 0;
    // Counted before the level is saved, or a newly added file would count itself.
    for (const auto& entry : fs::directory_iterator(copy / "LevelGames", ec))
        count += entry.path().extension() == ".json";
    game::LevelGameTemplate played = level;
    // With 40 files, level 7 replaces Level_007.json, while 55 or -1 becomes 40. The player record
    // below uses the same number.
    if (played.level < 0 || played.level >= count) played.level = count;
    std::string writeError;
    if (!SaveLevel(played, copy / "LevelGames" / fmt::format("Level_{:03}.json", played.level), &writeError))
        return fail(writeError);
    if (!engine::WriteFileAtomic(launch.folder / "data" / "GameData.dat",
                                 fmt::format("{{\"Level\": {}}}\n", played.level), &writeError))
        return fail(writeError);

    std::vector<std::string> args = {
        game.string(),   "--assets", copy.string(), "--data-dir", (launch.folder / "data").string(),
        "--start-scene", "Game"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change until the spawn.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno.
    if (const int e = ::posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv.data(), environ); e != 0)
        return fail("cannot start " + game.string() + ": " +
                    std::error_code(e, std::generic_category()).message());
    launch.pid = pid;
    return launch;
}

}  // namespace leveledit
