#pragma once
// PlayLauncher: opens a level in the game: a copy of the assets with the level in its place, a player record
// at that level in a fresh data folder, and the game binary started on them (no shell in between), so a
// designer plays what they edit without touching the shipped files or their own saves.

#include <filesystem>
#include <optional>
#include <string>

#include "game/rules/LevelGameTemplate.hpp"

namespace leveledit {

struct Launch {
    int pid = -1;
    std::filesystem::path folder;  // holds "assets" and "data"
};

/// Prepares the folders and starts `game` on them; none with `error` when a folder cannot be written or the
/// game cannot be started. The level keeps its number when the assets have a level of that number, and
/// becomes the next one after the last otherwise (the catalogue wants them without gaps).
std::optional<Launch> PlayInGame(const game::LevelGameTemplate& level, const std::filesystem::path& assets,
                                 const std::filesystem::path& game, std::string* error);

/// The game binary beside the running tool, or none.
std::optional<std::filesystem::path> GameBesideMe();

}  // namespace leveledit
