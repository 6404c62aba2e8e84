#pragma once
// Campaign: every level template of an assets folder, solved. The level-solve tool prints it, level-check
// fails the build on a level it does not prove winnable, and the tests hold the campaign to its invariants.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Resources.hpp"
#include "game/data/Catalogue.hpp"
#include "game/rules/Castle.hpp"
#include "tools/level-solve/Greedy.hpp"
#include "tools/level-solve/Solver.hpp"

namespace levelsolve {

/// The level templates and character templates of an assets folder, as the game loads them.
struct Assets {
    engine::Resources resources;
    game::Catalogue catalogue;

    explicit Assets(const std::filesystem::path& dir);
    Assets(const Assets&) = delete;  // Rules() hands out a view of this catalogue
    Assets& operator=(const Assets&) = delete;
    /// What the rules know of each character, from the character templates.
    game::rules::Castle::RuleOf Rules() const;
    /// The castle of `level` as a fresh start builds it; none with `error` for a level the rules refuse.
    std::optional<game::rules::Castle> Build(const game::LevelGameTemplate& level, std::string* error) const;
};

/// One level, solved and played greedily.
struct LevelReport {
    int level = 0;
    std::string name;                              // "LevelGames/Level_007"
    const game::LevelGameTemplate* tpl = nullptr;  // in the catalogue of the assets solved
    std::string error;                             // the castle could not be built
    Solution solution;
    GreedyPlay greedy;

    bool Winnable() const { return error.empty() && solution.verdict == Verdict::WON; }
};

/// Every level of `assets` in level order, or only `only` when it is not empty.
std::vector<LevelReport> SolveCampaign(const Assets& assets, const std::vector<int>& only = {},
                                       const Limits& limits = {});

/// One line for a level that is not proven winnable ("LevelGames/Level_007.json: cannot be won ..."); none
/// when the solver finds its win.
std::optional<std::string> Problem(const LevelReport& report);

/// The tools' source assets when none are given: "assets" beside the binary, then ../assets from it (a build
/// folder in the source tree), then the working folder's.
std::filesystem::path DefaultAssetsDir();

}  // namespace levelsolve
