#pragma once
// LevelValidator: the rules an authored level must keep, and the check of a whole assets folder (levels and
// catalogues, see CatalogueValidator) the way the game loads it. The level-check tool runs it; tests call the
// parts directly.

#include <filesystem>
#include <string>
#include <vector>

namespace game {

class AssetIssues;
class Catalogue;
struct LevelGameTemplate;

/// What checking an assets folder found.
struct AssetCheck {
    /// One line each, starting with the file ("DIR/LevelGames/X.json: cell (3, 4): ...").
    std::vector<std::string> problems;
    int levels = 0;
    int items = 0;
    int chars = 0;
    int quests = 0;

    bool Ok() const { return problems.empty(); }
    /// "5 levels, 15 items, 40 characters, 12 quests: all fine".
    std::string Summary() const;
};

/// Loads the four catalogues under `assetsDir` (files that are not valid JSON are problems too) and checks
/// them.
AssetCheck ValidateAssets(const std::filesystem::path& assetsDir);

/// One level: a rectangular grid; exactly one hero; characters only in NORMAL and BIG_BR cells; every
/// character known and with a template; no multiply object of power 0; complete two-by-two rooms; one room
/// per room cell, listed in row order with a matching type; and the rooms the tutorial (level 0) and the
/// intro (level 2) use.
void ValidateLevel(const LevelGameTemplate& level, const Catalogue& catalogue, AssetIssues& issues);
/// The level list: at least five templates, numbered 0 to n - 1 without gaps or repeats.
void ValidateLevelList(const Catalogue& catalogue, AssetIssues& issues);

}  // namespace game
