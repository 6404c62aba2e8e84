#pragma once
// LevelGameReader: reads the level template assets of "LevelGames" (layout and rooms) leniently.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/rules/LevelGameData.hpp"
#include "game/rules/LevelGameTemplate.hpp"

namespace engine {
struct Asset;
class AuthoredValues;
}  // namespace engine

namespace game {

class AssetIssues;

/// What a level template may hold; the reader refuses a template beyond these (assets/LevelGames/README.md).
/// Well above the largest planned castle, small enough that a damaged file cannot take the memory.
struct LevelCaps {
    static constexpr int MAX_ROWS = 64;
    static constexpr int MAX_COLS = 64;
    static constexpr int MAX_CHARS_PER_CELL = 32;
    static constexpr int MAX_ROOMS = MAX_ROWS * MAX_COLS;
};

/// The name of the first point of `room` (posHero, posNormal, posOpenRight, posOpenLeft) that lies outside
/// a room of one cell (or of two by two), or whose step (posSpace) is longer than the room; none when all
/// fit. Points are local to the room's centre; the edge itself is inside.
std::optional<std::string_view> PointOutsideRoom(const RoomTemplate& room, bool twoByTwo);

/// Builds a level template from its asset: {"level", "levelData": {"codition", "lstLevelRow":
/// [{"lstCellLevel":
/// [{"type", "lstCharData": [{"charID", "power"}]}]}]}, "lstRoom": [{"indexRoom": {"x", "y"}, "type",
/// "isUnLock", "posHero", ...}]}. Enumerations are names or integers. A character entry whose charID names
/// nothing known is dropped (and noted); so are a negative hero power and a power of INT_MIN (0 kept) and a
/// room point outside its room (default kept). None, with `unusable` saying why, when the asset is not an
/// object or holds more rows, cells, characters or rooms than LevelCaps allows.
std::unique_ptr<LevelGameTemplate> ReadLevelGameTemplate(const engine::Asset& asset, AssetIssues* issues,
                                                         std::string& unusable);

/// The layout part alone (`levelData` of a template); empty (and noted) beyond LevelCaps.
LevelGameData ReadLevelGameData(const engine::AuthoredValues& values, std::string_view asset,
                                AssetIssues* issues);

}  // namespace game
