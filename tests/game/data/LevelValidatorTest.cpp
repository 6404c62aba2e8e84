/*
 * Runs the asset validator over the shipped assets, over scratch copies with files broken on
 * purpose, and over a template changed in memory, and compares the problem lines it reports.
 * Level, Room and Cell put together the JSON text of a level, which Write stores over a file in
 * the copy. Problems then validates the whole copy again, and File gives the path that a line
 * about that file starts with. Most expectations compare whole lines and their order, so a change
 * to the validator's wording or to the order of its checks shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "game/data/AssetIssues.hpp"
#include "game/data/LevelValidator.hpp"
#include "tests/game/data/DataTestSupport.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

// The catalogue counts are exact, so adding or removing an item, character or quest means changing
// them here. Levels only have a lower bound, so new ones can be added freely.
TEST(LevelValidator, EveryShippedLevelAndCatalogueIsFine) {
    engine::LogCapture log;
    const AssetCheck result = ValidateAssets(test::SourceAssets());
    // One failure per problem line, so a single run lists everything that is wrong in the assets.
    for (const auto& line : result.problems) ADD_FAILURE() << line;
    EXPECT_GE(result.levels, 5);
    EXPECT_EQ(result.items, 15);
    EXPECT_EQ(result.chars, 40);
    EXPECT_EQ(result.quests, 12);
}

// Small JSON builders for level fixtures.
std::string Cell(const char* type, std::vector<std::pair<std::string, int>> chars = {}) {
    // Entries are joined with a comma before each one but the first, which keeps the list valid
    // JSON. With no characters it stays empty and gives "lstCharData": [].
    std::string list;
    for (const auto& [id, power] : chars) {
        // An id that starts with a digit is written as a bare JSON number, so {"29", 3} becomes
        // {"charID": 29, "power": 3} and takes the numeric path. Other ids, the empty one
        // included, are quoted as names.
        const bool number = !id.empty() && std::isdigit(static_cast<unsigned char>(id[0]));
        list += (list.empty() ? "" : ", ") + std::string("{\"charID\": ") + (number ? id : "\"" + id + "\"") +
                ", \"power\": " + std::to_string(power) + "}";
    }
    return std::string("{\"type\": \"") + type + "\", \"lstCharData\": [" + list + "]}";
}
// x is the column and y the row, the same order as in the "cell (x, y)" of the problem lines:
// Room(0, 2) is bound to the first cell of the third row. The default points of the room apply,
// since none are written here.
std::string Room(int x, int y, const char* type = "NORMAL") {
    return "{\"indexRoom\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           "}, \"type\": \"" + type + "\"}";
}
// rows[y][x] becomes cell (x, y), so {{HERO, ENEMY}} puts the hero in cell (0, 0) and the enemy in
// cell (1, 0). The level number is independent of the file the text is written to, which the
// numbering tests rely on. Rows may differ in length, and rooms are written in the order given, so
// both rules can be broken from here.
std::string Level(int level, const std::vector<std::vector<std::string>>& rows,
                  const std::vector<std::string>& rooms) {
    std::string r;
    for (const auto& row : rows) {
        std::string cells;
        for (const auto& c : row) cells += (cells.empty() ? "" : ", ") + c;
        r += (r.empty() ? "" : ", ") + std::string("{\"lstCellLevel\": [") + cells + "]}";
    }
    std::string list;
    for (const auto& room : rooms) list += (list.empty() ? "" : ", ") + room;
    return "{\"level\": " + std::to_string(level) + ", \"levelData\": {\"codition\": \"KILLALLENEMY\", " +
           "\"lstLevelRow\": [" + r + "]}, \"lstRoom\": [" + list + "]}";
}

// The hero and enemy cells satisfy the cell rules by themselves, so a case built from them fails
// only for what it adds or leaves out.
const std::string HERO = Cell("NORMAL", {{"HERO", 5}});
const std::string ENEMY = Cell("NORMAL", {{"ENEMY0_0", 3}});
const std::string HOLE = Cell("NONE");

// A copy of the shipped assets in a scratch folder, where a test breaks one file.
class BrokenAssets : public ::testing::Test {
protected:
    // Each test gets its own full copy, so what one test breaks can't reach another or the source
    // folder. The scratch folder is a member and therefore exists before this body runs.
    BrokenAssets() {
        for (const char* folder : {"Items", "Chars", "Quests", "LevelGames"}) {
            fs::copy(test::SourceAssets() / folder, dir / folder, fs::copy_options::recursive);
        }
    }
    // Replaces the file if it exists and creates it otherwise. The temporary stream closes at the
    // end of the statement, so the text is on disk before Problems reads it.
    void Write(const fs::path& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // Validates from scratch at every call, so a test may write, check, and write again. The
    // capture lives only as long as the call.
    std::vector<std::string> Problems() {
        engine::LogCapture log;
        return ValidateAssets(dir.Root()).problems;
    }
    std::string File(const char* name) const { return (dir / name).string(); }

    testsupport::ScratchDir dir;
};

// The baseline for the cases below: a level 3 with one hero, one enemy and a room for each raises
// nothing. A line reported for a variation of it therefore comes from the variation.
TEST_F(BrokenAssets, TheValidFixtureHasNoProblem) {
    Write("LevelGames/Level_003.json", Level(3, {{HERO, ENEMY}}, {Room(0, 0), Room(1, 0)}));
    EXPECT_TRUE(Problems().empty());
}

TEST_F(BrokenAssets, EachBrokenLevelRuleGivesItsLine) {
    // Each case breaks one rule and must give exactly one line, so the rest of its level has to
    // stay valid. The levels keep number 3, the number of the file they replace, or the numbering
    // rules would add lines of their own. In the two-by-two case, for instance, the BIG_BR cell
    // (1, 1) holds the characters and its room, while cell (0, 0) is a hole where BIG_TL belongs.
    struct Case {
        const char* rule;
        std::string json;
        std::string line;  // the whole problem line after the file name
    } cases[] = {
        {"two heroes", Level(3, {{HERO, Cell("NORMAL", {{"HERO", 3}})}}, {Room(0, 0), Room(1, 0)}),
         "2 hero entries (cell (0, 0), cell (1, 0)): exactly one is allowed"},
        {"no hero", Level(3, {{ENEMY, ENEMY}}, {Room(0, 0), Room(1, 0)}),
         "no hero: exactly one cell must hold a HERO entry"},
        {"character in a hole",
         Level(3, {{HERO, ENEMY, Cell("NONE", {{"ENEMY0_1", 2}})}}, {Room(0, 0), Room(1, 0)}),
         "cell (2, 0): characters in a NONE cell are never shown (only NORMAL and BIG_BR cells hold "
         "characters)"},
        {"unknown name", Level(3, {{HERO, Cell("NORMAL", {{"ENEMY9_9", 3}})}}, {Room(0, 0), Room(1, 0)}),
         "cell (1, 0): unknown charID \"ENEMY9_9\""},
        {"unknown number", Level(3, {{HERO, Cell("NORMAL", {{"29", 3}})}}, {Room(0, 0), Room(1, 0)}),
         "cell (1, 0): charID 29 names no character"},
        {"multiply by 0",
         Level(3, {{HERO, Cell("NORMAL", {{"HARMFUL_MUTIPLE", 0}}), ENEMY}},
               {Room(0, 0), Room(1, 0), Room(2, 0)}),
         "cell (1, 0): multiply object HARMFUL_MUTIPLE with power 0 (it would divide by zero)"},
        {"rooms out of row order", Level(3, {{HERO, ENEMY}}, {Room(1, 0), Room(0, 0)}),
         "room 1 at cell (0, 0) comes after room 0 at cell (1, 0): rooms must be listed in row order of "
         "their cells"},
        {"a room cell without a room", Level(3, {{HERO, ENEMY}}, {Room(0, 0)}),
         "cell (1, 0): no room is bound to this NORMAL cell"},
        {"a room on a hole", Level(3, {{HERO, ENEMY, HOLE}}, {Room(0, 0), Room(1, 0), Room(2, 0)}),
         "room 2: bound to cell (2, 0), which is a NONE cell, not a room cell"},
        {"a big room on a one-cell room", Level(3, {{HERO, ENEMY}}, {Room(0, 0), Room(1, 0, "BIG")}),
         "room 1 at cell (1, 0): a BIG room does not fit a NORMAL cell"},
        {"an incomplete two-by-two room",
         Level(3, {{HOLE, Cell("BIG_TR")}, {Cell("BIG_BL"), Cell("BIG_BR", {{"ENEMY0_0", 3}})}, {HERO, HOLE}},
               {Room(1, 1, "BIG"), Room(0, 2)}),
         "cell (1, 1): the two-by-two room is incomplete: cell (0, 0) should be BIG_TL"},
        {"a stray quarter", Level(3, {{HERO, Cell("BIG_TL")}}, {Room(0, 0)}),
         "cell (1, 0): BIG_TL belongs to no two-by-two room (cell (2, 1) is not BIG_BR)"},
        {"a short row", Level(3, {{HERO, ENEMY}, {HOLE}}, {Room(0, 0), Room(1, 0)}),
         "row 1 has 1 cells, row 0 has 2"},
        {"a negative hero", Level(3, {{Cell("NORMAL", {{"HERO", -5}}), ENEMY}}, {Room(0, 0), Room(1, 0)}),
         "cell (0, 0): the hero's power -5 is negative; 0 kept"},
        {"a power without a negation",
         Level(3, {{HERO, Cell("NORMAL", {{"ENEMY0_0", INT_MIN}})}}, {Room(0, 0), Room(1, 0)}),
         "cell (1, 0): power is below -2147483647; 0 kept"},
        {"a power beyond 32 bits",
         Level(3, {{HERO, R"({"type": "NORMAL", "lstCharData": [{"charID": "ENEMY0_0", "power": -1e12}]})"}},
               {Room(0, 0), Room(1, 0)}),
         "cell (1, 0): power should be a whole number; 0 kept"},
        {"a floor far below the room",
         Level(3, {{HERO, ENEMY}},
               {Room(0, 0), R"({"indexRoom": {"x": 1, "y": 0}, "posHero": {"x": 0, "y": -1e38}})"}),
         "room 1: posHero lies outside the room; the default points are kept"},
        {"a door beyond the wall",
         Level(3, {{HERO, ENEMY}},
               {R"({"indexRoom": {"x": 0, "y": 0}, "posOpenRight": [2.6, -1.5]})", Room(1, 0)}),
         "room 0: posOpenRight lies outside the room; the default points are kept"},
        {"a step longer than the room",
         Level(3, {{HERO, ENEMY}}, {Room(0, 0), R"({"indexRoom": {"x": 1, "y": 0}, "posSpace": [6, 0]})"}),
         "room 1: posSpace lies outside the room; the default points are kept"},
        {"a mistyped power",
         R"({"level": 3, "levelData": {"lstLevelRow": [{"lstCellLevel": [{"type": "NORMAL", "lstCharData":
            [{"charID": "HERO", "power": "five"}]}]}]}, "lstRoom": [{"indexRoom": {"x": 0, "y": 0}}]})",
         "cell (0, 0): power should be a whole number; 0 kept"},
    };
    for (const auto& c : cases) {
        Write("LevelGames/Level_003.json", c.json);
        const auto problems = Problems();
        // Has to be an ASSERT: front() below needs a line to exist. On a mismatch the first
        // problem is printed along with the rule.
        ASSERT_EQ(problems.size(), 1u) << c.rule << (problems.empty() ? "" : ": " + problems.front());
        EXPECT_EQ(problems.front(), File("LevelGames/Level_003.json") + ": " + c.line) << c.rule;
    }
}

// A level beyond the caps is refused whole (so the level list misses it too); the line names the cap.
TEST_F(BrokenAssets, ALevelBeyondTheCapsIsRefusedWithItsLine) {
    // Each size is one past its cap: 65 cells or rows against 64, 33 characters against 32, and
    // 4097 rooms against 4096.
    const std::vector<std::string> wideRow(65, HOLE);
    const std::vector<std::vector<std::string>> tallGrid(65, std::vector<std::string>{HOLE});
    std::vector<std::pair<std::string, int>> crowd(33, {"ENEMY0_0", 1});
    // The hero takes the place of one enemy, so the crowd stays at 33 and the level still has its
    // hero.
    crowd.front() = {"HERO", 5};
    std::vector<std::string> rooms(4097, Room(0, 0));
    struct Case {
        const char* rule;
        std::string json;
        std::string line;
    } cases[] = {
        {"rows", Level(3, tallGrid, {}), "levelData: 65 rows; a level holds at most 64; skipped"},
        {"cells", Level(3, {{HERO}, wideRow}, {Room(0, 0)}),
         "row 1: 65 cells; a level holds at most 64; skipped"},
        {"characters", Level(3, {{Cell("NORMAL", crowd)}}, {Room(0, 0)}),
         "cell (0, 0): 33 characters; a level holds at most 32; skipped"},
        {"rooms", Level(3, {{HERO}}, rooms), "lstRoom: 4097 rooms; a level holds at most 4096; skipped"},
    };
    for (const auto& c : cases) {
        Write("LevelGames/Level_003.json", c.json);
        const auto problems = Problems();
        // Searches for the line instead of comparing the whole list, because a refused level also
        // leaves its number without a template and so brings further lines.
        EXPECT_NE(
            std::find(problems.begin(), problems.end(), File("LevelGames/Level_003.json") + ": " + c.line),
            problems.end())
            << c.rule << (problems.empty() ? "" : ": " + problems.front());
    }
}

// A giant file is named and never read: the checker and the game stay within their memory.
TEST_F(BrokenAssets, AFileLargerThanAnAssetMayBeIsNamedUnread) {
    std::string huge = Level(3, {{HERO, ENEMY}}, {Room(0, 0), Room(1, 0)});
    // Trailing spaces are legal JSON, so the text remains a valid level and its size is the only
    // thing to object to. The total is the level text plus the full limit, which is over the limit
    // whatever the level's length.
    huge.append(engine::Resources::MAX_ASSET_BYTES, ' ');
    Write("LevelGames/Level_003.json", huge);
    const auto problems = Problems();
    const std::string line = File("LevelGames/Level_003.json") + ": " + std::to_string(huge.size()) +
                             " bytes; an asset file holds at most " +
                             std::to_string(engine::Resources::MAX_ASSET_BYTES);
    EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end())
        << (problems.empty() ? "" : problems.front());
}

// Templates built in code (an authoring tool, a test) get the same limits from the validator.
TEST(LevelValidator, LimitsHoldForTemplatesBuiltInCode) {
    engine::Resources resources;
    const Catalogue catalogue = test::LoadShipped(resources);
    // A copy, so the edits below leave the template in the catalogue as it was loaded.
    LevelGameTemplate level = *catalogue.GetLevelGameByLevel(1);
    // The problem lines use this name with ".json" added, although no such file exists.
    level.name = "LevelGames/Built";
    // Row 2, column 0 is reported as cell (0, 2). INT_MIN has no positive counterpart in an int,
    // whose largest value is 2147483647, and it is negative as well, so this one value gives two
    // lines.
    level.levelData.lstLevelRow[2].lstCellLevel[0].lstCharData = {CharData(CharID::HERO, INT_MIN)};
    level.lstRoom[0].posHero.y = -1e38f;
    AssetIssues issues;
    ValidateLevel(level, catalogue, issues);
    // These lines lack the "0 kept" and "the default points are kept" of the file cases: nothing
    // is read from JSON here, so no value is replaced.
    const std::vector<std::string> expected = {
        "LevelGames/Built.json: cell (0, 2): power -2147483648 has no negation",
        "LevelGames/Built.json: cell (0, 2): the hero's power -2147483648 is negative",
        "LevelGames/Built.json: room 0: posHero lies outside the room",
    };
    EXPECT_EQ(issues.Lines(), expected);
}

TEST_F(BrokenAssets, AnIdWithoutATemplateIsNamedInTheLevelAndTheCatalogue) {
    fs::remove(dir / "Chars/Enemy/ENEMY4_0.json");
    Write("LevelGames/Level_003.json",
          Level(3, {{HERO, Cell("NORMAL", {{"ENEMY4_0", 3}})}}, {Room(0, 0), Room(1, 0)}));
    // One missing template is reported twice, first for the catalogue folder and then for the cell
    // that uses it.
    const std::vector<std::string> expected = {
        File("Chars") + ": no character template for ENEMY4_0",
        File("LevelGames/Level_003.json") + ": cell (1, 0): no character template for ENEMY4_0",
    };
    EXPECT_EQ(Problems(), expected);
}

// The loop below stops at the first number without a file, where fs::remove returns false. It
// builds the name from tens and units, so n = 12 gives Level_012.json.
TEST_F(BrokenAssets, LevelsMustBeNumberedWithoutGapsAndBeAtLeastFive) {
    // The five levels the expectations below speak of: the shipped templates past level 4 are left out.
    for (int n = 5;
         fs::remove(dir / ("LevelGames/Level_0" + std::to_string(n / 10) + std::to_string(n % 10) + ".json"));
         ++n) {
    }
    Write("LevelGames/Level_003.json", Level(7, {{HERO, ENEMY}}, {Room(0, 0), Room(1, 0)}));
    // Five files mean the numbers 0 to 4. Writing 7 into the file of level 3 breaks that twice: 7
    // is out of range, and nothing is left with number 3.
    std::vector<std::string> expected = {
        File("LevelGames/Level_003.json") + ": level 7 is outside 0 to 4: levels are numbered without gaps",
        File("LevelGames") + ": no template is numbered 3 (levels are numbered 0 to 4)",
    };
    EXPECT_EQ(Problems(), expected);

    // Number 4 now occurs in two files, and the line goes to the later one, Level_004.json, naming
    // the earlier. The other problem is only counted.
    Write("LevelGames/Level_003.json", Level(4, {{HERO, ENEMY}}, {Room(0, 0), Room(1, 0)}));
    const auto twice = Problems();
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0], File("LevelGames/Level_004.json") +
                            ": level 4 is also the number of LevelGames/Level_003.json");

    // Levels 0, 1 and 2 remain. They have no gap, so the one line left is about the minimum of
    // five.
    fs::remove(dir / "LevelGames/Level_003.json");
    fs::remove(dir / "LevelGames/Level_004.json");
    EXPECT_EQ(Problems(),
              std::vector<std::string>{File("LevelGames") + ": 3 level templates, at least 5 are needed"});
}

TEST_F(BrokenAssets, AFileThatIsNotJsonIsNamed) {
    // The object is never closed. As an extra file it takes no quest definition away, so the parse
    // error stays the only problem.
    Write("Quests/09_EXTRA.json", "{\"questID\": \"SPIN\",");
    const auto problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 tests for a prefix; the parser's own message follows it and is not
    // pinned down.
    EXPECT_EQ(problems[0].rfind(File("Quests/09_EXTRA.json") + ": not valid JSON: ", 0), 0u) << problems[0];
}

TEST_F(BrokenAssets, TheTutorialAndIntroLayoutsAreChecked) {
    // Level 0 without the tutorial's last room (2, 0), and with its hero moved to (1, 1).
    Write("LevelGames/Level_000.json",
          Level(0, {{HOLE, Cell("NORMAL", {{"WEAPON01_0", 5}}), HOLE}, {ENEMY, HERO, HOLE}},
                {Room(1, 0), Room(0, 1), Room(1, 1)}));
    // The grid is otherwise valid: its three NORMAL cells have three rooms, listed in row order as
    // (1, 0), (0, 1), (1, 1). Only the two layout rules of level 0 are left to complain.
    const std::vector<std::string> expected = {
        File("LevelGames/Level_000.json") + ": the first tutorial needs a room at cell (2, 0)",
        File("LevelGames/Level_000.json") +
            ": the first tutorial needs the hero in cell (0, 1), not in cell (1, 1)",
    };
    EXPECT_EQ(Problems(), expected);
}

TEST_F(BrokenAssets, CatalogueRulesGiveTheirLines) {
    fs::remove(dir / "Quests/03_KILL.json");
    Write("Items/Skin_03.json", R"({"class": "ItemData", "itemID": "Skin_03"})");
    Write("Chars/Weapon/WEAPON01_2.json", R"({"class": "WeaponBase", "charID": "WEAPON01_2",
        "skinWeapon": "weapon/weapon01_2", "itemID": "Weapon_1_0"})");
    // Three independent faults in three folders give one line each, in the order Items, Chars,
    // Quests. The weapon's JSON has no lstNameIdle at all, which is reported as an empty list.
    const std::vector<std::string> expected = {
        File("Items/Skin_03.json") + ": Skin_03 needs the class SkinItemData, not ItemData",
        File("Chars/Weapon/WEAPON01_2.json") + ": lstNameIdle is empty",
        File("Quests") + ": no definition for KILL",
    };
    EXPECT_EQ(Problems(), expected);
}

}  // namespace
}  // namespace game
