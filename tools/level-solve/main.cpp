// level-solve: the shortest win of every level template (or of the levels named), the difficulty figures, and
// with --script the win of one level as a script of the script interface, to replay in the game.
// Exit status 0 when every level solved is proven winnable, 1 when one is not, 2 for a bad command line.

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Log.hpp"
#include "tools/level-solve/Campaign.hpp"
#include "tools/level-solve/Script.hpp"

namespace fs = std::filesystem;

namespace {

// Text from Problem takes precedence; the win figures are formatted only when it returns nothing,
// so they are never shown for a level with a problem.
std::string Verdict(const levelsolve::LevelReport& r) {
    if (const auto problem = levelsolve::Problem(r)) return *problem;
    return fmt::format("won in {} moves, final power {}", r.solution.moves.size(), r.solution.finalPower);
}

std::string GreedyLine(const levelsolve::GreedyPlay& g) {
    if (g.won) return fmt::format("wins in {} moves (power {})", g.moves.size(), g.finalPower);
    return fmt::format("loses after {} moves ({})", g.moves.size(), g.end);
}

// The moves alone carry no outcome, so they are replayed on the castle to get steps that Describe
// can put into words. If the replay fails, the reason it left in `why` is printed in place of the
// steps.
void PrintSteps(const game::rules::Castle& castle, const std::vector<levelsolve::Move>& moves) {
    std::string why;
    game::rules::State end;
    const auto steps = levelsolve::Replay(castle, moves, &end, &why);
    // Testing `steps` in the loop condition keeps a failed replay from being dereferenced; an
    // empty list of moves prints nothing.
    for (std::size_t i = 0; steps && i < steps->size(); ++i) {
        const levelsolve::Step& s = (*steps)[i];
        // The widths pad but do not cut: a script line longer than 16 characters pushes its
        // description to the right.
        std::cout << fmt::format("  {:>3}. {:<16} {}\n", i + 1, levelsolve::ScriptLine(s.move),
                                 levelsolve::Describe(s));
    }
    if (!steps) std::cout << "  " << why << '\n';
}

void Print(const levelsolve::Assets& assets, const levelsolve::LevelReport& r, bool greedy) {
    std::cout << fmt::format("level {} ({}): {}\n", r.level, r.name, Verdict(r));
    // A report with an error ends after its heading, before r.tpl is dereferenced.
    if (!r.error.empty()) return;
    const std::optional<game::rules::Castle> castle = assets.Build(*r.tpl, nullptr);
    if (castle && r.Winnable()) PrintSteps(*castle, r.solution.moves);
    std::cout << fmt::format("  difficulty: {} moves, {} states searched, {} dead ends; greedy {}\n",
                             r.solution.moves.size(), r.solution.states, r.solution.deadEnds,
                             GreedyLine(r.greedy));
    // Unlike the shortest win, the greedy moves are printed whether that play won or lost.
    if (castle && greedy) {
        std::cout << "  the greedy player:\n";
        PrintSteps(*castle, r.greedy.moves);
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Finds the shortest win of each level template, or proves there is none."};
    std::string assetsDir;
    std::vector<int> levels;
    bool script = false;
    bool greedy = false;
    app.add_option("--assets", assetsDir,
                   "the assets folder (default: beside the binary, ../assets, ./assets)");
    app.add_flag("--script", script,
                 "print the win of the one level named as a script of the script interface");
    app.add_flag("--greedy", greedy, "also print the moves of the greedy player");
    app.add_option("LEVEL", levels, "level numbers (default: every level)");
    // The macro returns from main itself on --help or a parse error, so the code below sees only
    // options that parsed.
    CLI11_PARSE(app, argc, argv);
    if (script && levels.size() != 1) {
        std::cerr << "level-solve: --script needs exactly one LEVEL\n";
        return 2;
    }

    engine::Log::SetEnabled(false);
    const fs::path dir = assetsDir.empty() ? levelsolve::DefaultAssetsDir() : fs::path(assetsDir);
    const levelsolve::Assets assets(dir);
    // The clock starts after the assets object is built and stops before printing, so the seconds
    // cover SolveCampaign alone.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<levelsolve::LevelReport> reports = levelsolve::SolveCampaign(assets, levels);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // With no level named, only an empty result fails. Otherwise the counts must match: two levels
    // named and one report back ends the run with status 1, and the level that was solved is not
    // printed.
    if (reports.empty() || (!levels.empty() && reports.size() != levels.size())) {
        std::cerr << "level-solve: " << dir.string() << " has no level "
                  << (levels.empty() ? "" : "of those named") << '\n';
        return 1;
    }

    // The checks above leave exactly one report here. Problems go to stderr, so redirected output
    // holds nothing but the script.
    if (script) {
        const levelsolve::LevelReport& r = reports.front();
        if (const auto problem = levelsolve::Problem(r)) {
            std::cerr << *problem << '\n';
            return 1;
        }
        const auto castle = assets.Build(*r.tpl, nullptr);
        std::cout << levelsolve::ReplayScript(*castle, r.level, r.solution.moves);
        return 0;
    }

    // Only `unproven` decides the exit status; greedy losses are just reported.
    int unproven = 0, greedyLost = 0;
    for (const levelsolve::LevelReport& r : reports) {
        Print(assets, r, greedy);
        if (!r.Winnable()) ++unproven;
        if (!r.greedy.won) ++greedyLost;
    }
    // Three reports with one unproven and two greedy losses end in "3 levels in 1.25 s: 1 not
    // proven winnable; greedy loses 2".
    std::cout << fmt::format(
        "level-solve: {} level{} in {:.2f} s: {}; greedy loses {}\n", reports.size(),
        reports.size() == 1 ? "" : "s", seconds,
        unproven ? fmt::format("{} not proven winnable", unproven) : "every one winnable", greedyLost);
    return unproven ? 1 : 0;
}
