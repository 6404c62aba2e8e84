#pragma once
// LevelGameReader: reads the level template assets of "LevelGames" (layout and rooms) leniently.

#include <memory>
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

/// Builds a level template from its asset: {"level", "levelData": {"codition", "lstLevelRow":
/// [{"lstCellLevel":
/// [{"type", "lstCharData": [{"charID", "power"}]}]}]}, "lstRoom": [{"indexRoom": {"x", "y"}, "type",
/// "isUnLock", "posHero", ...}]}. Enumerations are names or integers. A character entry whose charID names
/// nothing known is dropped (and noted). None, with `unusable` saying why, when the asset is not an object.
std::unique_ptr<LevelGameTemplate> ReadLevelGameTemplate(const engine::Asset& asset, AssetIssues* issues,
                                                         std::string& unusable);

/// The layout part alone (`levelData` of a template).
LevelGameData ReadLevelGameData(const engine::AuthoredValues& values, std::string_view asset,
                                AssetIssues* issues);

}  // namespace game
