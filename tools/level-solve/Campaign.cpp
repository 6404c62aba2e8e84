/*
 * Loads the level and character templates of a folder, builds a castle from each level asked for,
 * and runs the solver and the greedy player on it. Each level gives one report, which is then
 * turned into a failure line or into nothing. A report points into the catalogue it came from, so
 * the assets must outlive it.
 */
#include "tools/level-solve/Campaign.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace levelsolve {

Assets::Assets(const std::filesystem::path& dir) {
    resources.SetRoot(dir);
    catalogue.LoadLevelGame(resources);
    catalogue.LoadChars(resources);
}

game::rules::Castle::RuleOf Assets::Rules() const {
    // The function captures `this`, so it must not be called once these assets are gone.
    return [this](game::CharID id) { return catalogue.GetCharRule(id); };
}

std::optional<game::rules::Castle> Assets::Build(const game::LevelGameTemplate& level,
                                                 std::string* error) const {
    return game::rules::Castle::Build(level, Rules(), error);
}

std::vector<LevelReport> SolveCampaign(const Assets& assets, const std::vector<int>& only,
                                       const Limits& limits) {
    std::vector<const game::LevelGameTemplate*> levels;
    for (const auto& tpl : assets.catalogue.LstLevelGame()) {
        if (only.empty() || std::find(only.begin(), only.end(), tpl->level) != only.end())
            levels.push_back(tpl.get());
    }
    // Levels that share a number keep their catalogue order.
    std::stable_sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->level < b->level; });
    std::vector<LevelReport> reports;
    for (const game::LevelGameTemplate* tpl : levels) {
        LevelReport report;
        report.level = tpl->level;
        report.name = tpl->name;
        report.tpl = tpl;
        // A failed build still yields a report, with `error` filled and no search run.
        if (const std::optional<game::rules::Castle> castle = assets.Build(*tpl, &report.error)) {
            report.solution = Solve(*castle, limits);
            report.greedy = PlayGreedy(*castle);
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

std::optional<std::string> Problem(const LevelReport& report) {
    const std::string file = report.name + ".json";
    // Checked first: without a castle nothing was solved, so the verdict means nothing.
    if (!report.error.empty()) return fmt::format("{}: the rules cannot build it: {}", file, report.error);
    switch (report.solution.verdict) {
        case Verdict::WON:
            return std::nullopt;
        case Verdict::NO_WIN:
            return fmt::format("{}: cannot be won (the solver searched all {} states a player can reach)",
                               file, report.solution.states);
        case Verdict::TOO_LARGE:
            break;
    }
    return fmt::format("{}: not proven winnable: the solver stopped after {} states", file,
                       report.solution.states);
}

std::filesystem::path DefaultAssetsDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // For a binary at /x/build/tool this tries /x/build/assets, then /x/assets.
        for (const fs::path& candidate :
             {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
            if (fs::is_directory(candidate, ec)) return candidate;
        }
    }
    // Returned without a check, so the folder may not exist.
    return fs::current_path(ec) / "assets";
}

}  // namespace levelsolve
