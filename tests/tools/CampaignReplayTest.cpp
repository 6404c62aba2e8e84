// Every shipped level's shortest win, as the solver finds it on the rules model, played in the real game
// (headless, through the script interface) from a fresh start: each tap must land, each room and power must
// be what the model says, and the level must end in victory. So the solver and the live rules never disagree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/Subprocess.hpp"
#include "tests/support/ScratchDir.hpp"
#include "tools/level-solve/Campaign.hpp"
#include "tools/level-solve/Script.hpp"

namespace levelsolve {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(ZAVROK_SOURCE_DIR) / "assets";

const Assets& Shipped() {
    static const Assets assets(ASSETS);
    return assets;
}

std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& level : Shipped().catalogue.LstLevelGame()) levels.push_back(level->level);
    return levels;
}

class CampaignReplay : public ::testing::TestWithParam<int> {
protected:
    testsupport::ScratchDir data;
    testsupport::ScratchDir elsewhere;
};

TEST_P(CampaignReplay, TheSolversWinWinsTheGame) {
    const std::vector<LevelReport> reports = SolveCampaign(Shipped(), {GetParam()});
    ASSERT_EQ(reports.size(), 1u);
    const LevelReport& r = reports.front();
    ASSERT_TRUE(r.Winnable()) << Problem(r).value_or("");
    const std::optional<game::rules::Castle> castle = Shipped().Build(*r.tpl, nullptr);
    ASSERT_TRUE(castle);
    const std::string script = ReplayScript(*castle, r.level, r.solution.moves);
    ASSERT_FALSE(script.empty());

    // A player record at this level; the game fills in the rest of a fresh record.
    std::ofstream(data.Root() / "GameData.dat") << "{\"Level\": " << r.level << "}\n";
    const app::test::ProcessResult run = app::test::Subprocess::Run(
        {"--headless", "--data-dir", data.Root().string(), "--fake-now", "2026-06-01T10:00:00",
         "--start-scene", "Game", "--script", "-"},
        script, {"XDG_DATA_HOME=" + elsewhere.Root().string(), "HOME=" + elsewhere.Root().string()});
    ASSERT_TRUE(run.exited) << "killed or timed out\n" << run.err;
    EXPECT_EQ(run.status, 0) << run.out << "\nthe script:\n" << script;
    EXPECT_EQ(run.out.find("\"error\""), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignReplay, ::testing::ValuesIn(Levels()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace levelsolve
