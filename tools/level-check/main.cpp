// level-check: validates every level template and catalogue of an assets folder; one line per problem.
// Exit status 0 with a one-line summary when all is fine, 1 when anything is wrong.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "engine/platform/Log.hpp"
#include "game/data/LevelValidator.hpp"
#include "tools/level-solve/Campaign.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    CLI::App app{
        "Checks the level templates and the item, character and quest catalogues of an assets folder."};
    std::string assets;
    app.add_option("--assets", assets, "the assets folder (default: beside the binary, ../assets, ./assets)");
    CLI11_PARSE(app, argc, argv);

    // Every problem is printed below with its file; the loader's own log lines would only repeat them.
    engine::Log::SetEnabled(false);
    const fs::path dir = assets.empty() ? levelsolve::DefaultAssetsDir() : fs::path(assets);
    game::AssetCheck result = game::ValidateAssets(dir);
    // A level that is fine but cannot be won fails too: the solver proves each one winnable.
    if (result.Ok()) {
        const levelsolve::Assets campaign(dir);
        for (const levelsolve::LevelReport& report : levelsolve::SolveCampaign(campaign)) {
            if (const auto problem = levelsolve::Problem(report))
                result.problems.push_back((dir / *problem).string());
        }
    }
    for (const auto& line : result.problems) std::cout << line << '\n';
    if (!result.Ok()) {
        std::cout << "level-check: " << result.problems.size() << " problem"
                  << (result.problems.size() == 1 ? "" : "s") << " in " << dir.string() << '\n';
        return 1;
    }
    std::cout << "level-check: " << dir.string() << ": " << result.Summary() << '\n';
    return 0;
}
