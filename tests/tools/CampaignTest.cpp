// The shipped campaign as a whole: every level proven winnable, a greedy player beaten by most levels after
// the tenth, no two levels alike, castles that grow to eight by ten cells and still fit the screen, and a
// solver whose view of the castle is the camera's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "game/input/CameraMain.hpp"
#include "game/rules/RoomInfo.hpp"
#include "game/rules/View.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/ScratchDir.hpp"
#include "tools/level-solve/Campaign.hpp"

namespace levelsolve {
namespace {

const std::filesystem::path ASSETS = std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets";

// Solved once for the whole file: the shipped campaign takes well under a second.
const std::vector<LevelReport>& Reports() {
    static const Assets assets(ASSETS);
    static const std::vector<LevelReport> reports = SolveCampaign(assets);
    return reports;
}

TEST(Campaign, EveryLevelIsProvenWinnable) {
    ASSERT_GE(Reports().size(), 50u);
    for (std::size_t i = 0; i < Reports().size(); ++i) {
        const LevelReport& r = Reports()[i];
        EXPECT_EQ(r.level, static_cast<int>(i)) << r.name;
        EXPECT_TRUE(r.Winnable()) << Problem(r).value_or("");
        EXPECT_FALSE(r.solution.moves.empty()) << r.name;
    }
}

TEST(Campaign, AfterTheTenthLevelAGreedyPlayerLosesAtLeastHalf) {
    int played = 0, lost = 0;
    for (const LevelReport& r : Reports()) {
        if (r.level <= 10) continue;
        ++played;
        if (!r.greedy.won) ++lost;
    }
    ASSERT_GT(played, 0);
    EXPECT_GE(2 * lost, played) << lost << " of " << played;
}

TEST(Campaign, ALevelThatCannotBeWonIsNamedWithWhy) {
    testsupport::ScratchDir dir;
    std::filesystem::copy(ASSETS / "Chars", dir.Root() / "Chars", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(dir.Root() / "LevelGames");
    // The hero meets its equal: a tie is a defeat.
    std::ofstream(dir.Root() / "LevelGames" / "Level_000.json") << R"({"class": "LevelGame", "level": 0,
        "levelData": {"codition": "KILLALLENEMY", "lstLevelRow": [{"lstCellLevel": [
            {"type": "NORMAL", "lstCharData": [{"charID": "HERO", "power": 5}]},
            {"type": "NORMAL", "lstCharData": [{"charID": "ENEMY0_0", "power": 5}]}]}]},
        "lstRoom": [{"indexRoom": {"x": 0, "y": 0}, "type": "NORMAL"}, {"indexRoom": {"x": 1, "y": 0}, "type": "NORMAL"}]})";
    const Assets assets(dir.Root());
    const std::vector<LevelReport> reports = SolveCampaign(assets);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(
        Problem(reports.front()),
        "LevelGames/Level_000.json: cannot be won (the solver searched all 1 states a player can reach)");
}

// What makes two levels alike: the same grid, condition and kinds of character in the same rooms, whatever
// their powers.
std::string Shape(const game::LevelGameTemplate& level, const game::Catalogue& catalogue) {
    std::string shape = game::ToString(level.levelData.codition);
    for (const game::RowData& row : level.levelData.lstLevelRow) {
        shape += "|";
        for (const game::CellData& cell : row.lstCellLevel) {
            shape += " " + game::ToString(cell.type);
            for (const game::CharData& ch : cell.lstCharData) {
                const auto rule = catalogue.GetCharRule(ch.charID);
                shape += ch.charID == game::CharID::HERO ? "H"
                         : rule                          ? std::string(game::KindName(rule->kind))
                                                         : "?";
            }
        }
    }
    return shape;
}

TEST(Campaign, NoTwoLevelsAreAlike) {
    const Assets assets(ASSETS);
    std::set<std::string> shapes;
    for (const auto& level : assets.catalogue.LstLevelGame())
        EXPECT_TRUE(shapes.insert(Shape(*level, assets.catalogue)).second)
            << level->name << " repeats a level";
}

TEST(Campaign, CastlesGrowToEightByTenCellsAndEveryRoomShowsItsCharacters) {
    const Assets assets(ASSETS);
    int widest = 0, tallest = 0, largest = 0;
    for (const auto& level : assets.catalogue.LstLevelGame()) {
        const game::LevelGameData& data = level->levelData;
        widest = std::max(widest, data.AmountCol());
        tallest = std::max(tallest, data.AmountRow());
        largest = std::max(largest, data.AmountCol() * data.AmountRow());
        // The whole-castle view fits the width of a portrait screen: a cell stays a finger wide.
        EXPECT_LE(data.AmountCol(), 8) << level->name;
        EXPECT_LE(data.AmountRow(), 10) << level->name;
        // A room lines up its characters from two points, enemies from the hero's and the others from the
        // other one, a step apart: every label must stay inside the room and clear of the others.
        for (const game::RoomTemplate& room : level->lstRoom) {
            const game::CellData* cell = data.GetCellDataByXY(room.indexRoom.x, room.indexRoom.y);
            const float half =
                (cell->type == game::CellDataType::BIG_BR ? 2 : 1) * game::RoomInfo::WIDTH_ROOM / 2;
            std::vector<float> xs;
            for (const game::CharData& ch : cell->lstCharData) {
                if (ch.charID == game::CharID::HERO) continue;
                const auto rule = assets.catalogue.GetCharRule(ch.charID);
                const float start = rule && game::IsEnemy(rule->kind) ? room.posHero.x : room.posNormal.x;
                xs.push_back(start + room.posSpace.x * static_cast<float>(xs.size()));
            }
            for (std::size_t i = 0; i < xs.size(); ++i) {
                EXPECT_LE(std::abs(xs[i]), half - 0.3f)
                    << level->name << " room (" << room.indexRoom.x << ", " << room.indexRoom.y
                    << "): character " << i << " outside";
                for (std::size_t j = i + 1; j < xs.size(); ++j)
                    EXPECT_GE(std::abs(xs[i] - xs[j]), 0.9f)
                        << level->name << " room (" << room.indexRoom.x << ", " << room.indexRoom.y
                        << "): labels overlap";
            }
        }
    }
    EXPECT_GE(largest, 80) << "the campaign reaches a castle of eight by ten cells";
    EXPECT_EQ(widest, 8);
    EXPECT_EQ(tallest, 10);
}

// The solver sends the hero only to rooms in the camera's framing: the cells it counts in view are exactly
// the area the camera fits on screen around each room of every shipped level.
class CampaignView : public enginetest::EngineTest {};

TEST_F(CampaignView, TheSolversViewIsTheCamerasFraming) {
    engine::GameObject& go = engine::GameObject::Create("Main Camera");
    game::CameraMain& camera = go.AddComponent<game::CameraMain>();
    const Assets assets(ASSETS);
    constexpr float W = game::RoomInfo::WIDTH_ROOM;
    constexpr float H = game::RoomInfo::HIGH_ROOM;
    for (const auto& level : assets.catalogue.LstLevelGame()) {
        for (const game::RoomTemplate& room : level->lstRoom) {
            const engine::Vec2 at = level->RoomPosition(room);
            engine::Vec3 centre;
            float byHeight = 0, byWidth = 0;
            // A screen far wider than the area fits its height, one far narrower its width.
            camera.Framing(room.indexRoom, room.type, at, level->levelData, 1000.0f, centre, byHeight);
            camera.Framing(room.indexRoom, room.type, at, level->levelData, 0.001f, centre, byWidth);
            const float width = 2 * byWidth * 0.001f - game::CameraMain::MARGIN;
            const float height = 2 * byHeight - game::CameraMain::MARGIN;
            const game::rules::CellRect cells =
                game::rules::FramedCells(level->levelData, room.type, room.indexRoom);
            const engine::Vec2 first = level->CellPosition({cells.left, cells.top});
            const engine::Vec2 last = level->CellPosition({cells.right, cells.bottom});
            EXPECT_NEAR(width, (cells.right - cells.left + 1) * W, 1e-3f) << level->name;
            EXPECT_NEAR(height, (cells.bottom - cells.top + 1) * H, 1e-3f) << level->name;
            EXPECT_NEAR(centre.x, (first.x + last.x) / 2, 1e-3f) << level->name;
            EXPECT_NEAR(centre.y, (first.y + last.y) / 2, 1e-3f) << level->name;
        }
    }
}

}  // namespace
}  // namespace levelsolve
