#pragma once
// LevelFile: a level template read from its JSON file the way the game reads it, and written back in the one
// layout the shipped files use: a row of cells a line, a cell a line, a room a line, room points only where
// they differ from a one-cell room's. So a template that is loaded and saved unchanged is the same file, byte
// for byte, and an edit shows in a diff as the lines it changed.

#include <filesystem>
#include <optional>
#include <string>

#include "game/rules/LevelGameTemplate.hpp"

namespace leveledit {

/// The template in `file`; none with `error` ("FILE: why") when it cannot be read or is no level template.
/// What lenient reading had to default or drop goes to `notes`, one line each.
std::optional<game::LevelGameTemplate> LoadLevel(const std::filesystem::path& file, std::string* error,
                                                 std::string* notes = nullptr);

/// The file's text.
std::string LevelText(const game::LevelGameTemplate& level);

/// Writes the text atomically; false with `error` when the file cannot be written.
bool SaveLevel(const game::LevelGameTemplate& level, const std::filesystem::path& file, std::string* error);

}  // namespace leveledit
