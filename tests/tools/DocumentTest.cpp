// Editing a level: two-by-two rooms made and split, cells, characters and their powers, the grid's size;
// every edit leaves a template the level checker accepts.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/data/AssetIssues.hpp"
#include "game/data/LevelValidator.hpp"
#include "tools/level-edit/Document.hpp"
#include "tools/level-solve/Campaign.hpp"

namespace leveledit {
namespace {

using game::CellDataType;
using game::CellIndex;
using game::CharData;
using game::CharID;
using T = CellDataType;

// Loads the shipped assets on the first call and keeps them for the rest of the run. Rules and
// Problems both read this one catalogue, so the document and the level checker judge a character
// by the same rules.
const levelsolve::Assets& Shipped() {
    static const levelsolve::Assets assets(std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets");
    return assets;
}

// The lambda captures nothing and goes through Shipped on each call, so a Document may keep the
// rules for as long as it lives.
RuleOf Rules() {
    return [](CharID id) { return Shipped().catalogue.GetCharRule(id); };
}

// A grid of one-cell rooms, the hero in the top-left one.
Document Plain(int cols, int rows) {
    // The document starts from an empty template, so the grid has to be sized before a cell can be
    // picked, and AddChar puts the hero in whichever cell is picked at that moment.
    Document doc({}, Rules());
    doc.SetLevelNumber(7);  // no tutorial or intro asks for its rooms
    doc.Resize(cols, rows);
    doc.Pick({0, 0});
    doc.AddChar(Palette::HERO);
    return doc;
}

// Runs the level checker and returns its complaints as lines; an empty list means the level is
// accepted. The name goes on a copy, so the document's own template stays as it is.
std::vector<std::string> Problems(const game::LevelGameTemplate& level) {
    game::AssetIssues issues;
    game::LevelGameTemplate named = level;
    named.name = "LevelGames/Edited";
    game::ValidateLevel(named, Shipped().catalogue, issues);
    return issues.Lines();
}

// Flattens the grid row by row from the top, so cell (x, y) is element y * columns + x: in a grid
// three wide, cell (2, 1) is element 5.
std::vector<T> Types(const Document& doc) {
    std::vector<T> out;
    for (const auto& row : doc.Level().levelData.lstLevelRow)
        for (const auto& cell : row.lstCellLevel) out.push_back(cell.type);
    return out;
}

TEST(Document, AHallTakesOverThreeCellsAndTheirCharacters) {
    Document doc = Plain(3, 3);
    doc.Pick({1, 0});
    doc.AddChar(Palette::ENEMY);
    doc.Pick({2, 1});
    doc.AddChar(Palette::WEAPON);
    doc.ToggleLock();
    // MakeHall takes the picked cell as the bottom-right quarter, so it needs a column to the left
    // and a row above. Column 0 is refused, and the test goes on from an unchanged grid.
    doc.Pick({0, 2});
    EXPECT_FALSE(doc.MakeHall()) << "the left column has no cell to its left";
    doc.Pick({2, 1});
    ASSERT_TRUE(doc.MakeHall());
    // The hall built from (2, 1) covers (1, 0), (2, 0), (1, 1) and (2, 1).
    EXPECT_EQ(Types(doc), (std::vector<T>{T::NORMAL, T::BIG_TL, T::BIG_TR, T::NORMAL, T::BIG_BL, T::BIG_BR,
                                          T::NORMAL, T::NORMAL, T::NORMAL}));
    // Row 1, column 2 is the bottom-right quarter, which holds the characters of the whole hall;
    // the enemy was placed in (1, 0), now the top-left quarter.
    const auto& chars = doc.Level().levelData.lstLevelRow[1].lstCellLevel[2].lstCharData;
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[0].charID, CharID::WEAPON01_0) << "its own character first";
    EXPECT_EQ(chars[1].charID, CharID::ENEMY0_0);
    EXPECT_EQ(Problems(doc.Level()), std::vector<std::string>{});
    const game::RoomTemplate* hall = doc.Level().GetRoomByIndex({2, 1});
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->type, game::RoomType::BIG);
    EXPECT_TRUE(hall->isUnLock) << "the cell keeps its lock";

    // The second argument is an index into the characters of the whole room, so 1 means the enemy
    // even though the pressed quarter holds none itself.
    doc.Pick({1, 0}, 1);
    EXPECT_EQ(doc.RoomCell(), (CellIndex{2, 1})) << "a quarter is the room";
    EXPECT_EQ(doc.PickedCell()->lstCharData[static_cast<std::size_t>(doc.PickedChar())].charID,
              CharID::ENEMY0_0);
    // SetCell acts on the quarter that was picked, not on the bottom-right cell that stands for
    // the room: (1, 1) becomes the hole and the other three quarters turn back into normal cells.
    doc.Pick({1, 1});
    doc.SetCell(T::NONE);
    EXPECT_EQ(Types(doc), (std::vector<T>{T::NORMAL, T::NORMAL, T::NORMAL, T::NORMAL, T::NONE, T::NORMAL,
                                          T::NORMAL, T::NORMAL, T::NORMAL}))
        << "a hole in a hall splits it";
    EXPECT_EQ(doc.Level().levelData.lstLevelRow[1].lstCellLevel[2].lstCharData.size(), 2u)
        << "the characters stay with the bottom-right cell";
    EXPECT_EQ(Problems(doc.Level()), std::vector<std::string>{});
}

TEST(Document, RoomsKeepTheirLocksAndTypesAndResizingSplitsTheHallsItCuts) {
    Document doc = Plain(4, 3);
    doc.Pick({3, 0});
    doc.ToggleLock();
    doc.Pick({2, 0});
    doc.CycleRoomType();
    EXPECT_EQ(doc.Level().GetRoomByIndex({2, 0})->type, game::RoomType::INACTIVE);
    doc.Pick({3, 2});
    ASSERT_TRUE(doc.MakeHall());
    doc.Pick({1, 1});
    doc.SetCell(T::INACTIVE);
    EXPECT_TRUE(doc.Level().GetRoomByIndex({3, 0})->isUnLock);
    // An inactive cell has no entry in the room list, unlike the room at (2, 0), which is inactive
    // only by its room type and keeps its entry.
    EXPECT_EQ(doc.Level().GetRoomByIndex({1, 1}), nullptr);

    // Cell (2, 1) is the top-left quarter of the hall made at (3, 2), so cycling the type here has
    // to change the room listed under (3, 2).
    doc.Pick({2, 1});
    doc.CycleRoomType();
    doc.Pick({0, 2});
    doc.SetCell(T::NONE);  // the room list is made again
    // Types chosen before the list was made again must be carried over to the new entries, for the
    // hall as well as for the plain room.
    EXPECT_EQ(doc.Level().GetRoomByIndex({3, 2})->type, game::RoomType::BIG_NOBORDER);
    EXPECT_EQ(doc.Level().GetRoomByIndex({2, 0})->type, game::RoomType::INACTIVE);
    EXPECT_EQ(Problems(doc.Level()), std::vector<std::string>{});

    // Dropping column 3 and row 2 leaves only the quarter at (2, 1), which must become a normal
    // cell because a lone quarter is no hall. Of the six cells left, the inactive one has no room,
    // which gives five.
    doc.Resize(3, 2);
    EXPECT_EQ(Types(doc),
              (std::vector<T>{T::NORMAL, T::NORMAL, T::NORMAL, T::NORMAL, T::INACTIVE, T::NORMAL}));
    EXPECT_EQ(doc.Level().lstRoom.size(), 5u);
    EXPECT_EQ(Problems(doc.Level()), std::vector<std::string>{});
    // Sizes below one are raised to one, and the pick is pulled back inside the grid that remains.
    doc.Resize(0, -3);
    EXPECT_EQ(doc.Level().levelData.AmountCol(), 1);
    EXPECT_EQ(doc.Level().levelData.AmountRow(), 1);
    EXPECT_EQ(doc.Picked(), (CellIndex{0, 0}));
}

TEST(Document, CharactersComeFromThePaletteAndKeepTheirKind) {
    Document doc = Plain(2, 1);
    doc.Pick({1, 0});
    ASSERT_TRUE(doc.AddChar(Palette::DIVIDE));
    doc.ChangePower(1);
    EXPECT_EQ(doc.PickedCell()->lstCharData.back(), (CharData{CharID::HARMFUL_MUTIPLE, -1}));
    // A divide is a multiply with a negative power. From -1 a step of 1 would land on 0, so the
    // change skips on to 1.
    doc.ChangePower(1);
    EXPECT_EQ(doc.PickedCell()->lstCharData.back().power, 1) << "a multiply never has power 0";
    ASSERT_TRUE(doc.AddChar(Palette::TRAP));
    EXPECT_EQ(doc.PickedCell()->lstCharData.back(), (CharData{CharID::HARMFUL_TRAP1, -5}));
    doc.CycleChar(1);
    EXPECT_EQ(doc.PickedCell()->lstCharData.back().charID, CharID::HARMFUL_TRAP2);
    // Two steps back from the second trap pass the first and wrap round to the third, so cycling
    // stays within the kind.
    doc.CycleChar(-2);
    EXPECT_EQ(doc.PickedCell()->lstCharData.back().charID, CharID::HARMFUL_TRAP3) << "round the traps";
    ASSERT_TRUE(doc.AddChar(Palette::BOSS));
    // A step as large as an int can hold must stop at that limit instead of overflowing.
    doc.ChangePower(2147483647);
    EXPECT_EQ(doc.PickedCell()->lstCharData.back().power, 2147483647);
    // The boss is the last of three characters. A move past the front stops at index 0 and the
    // selection goes with the character, so RemoveChar then takes out the boss and leaves two.
    doc.MoveChar(-5);
    EXPECT_EQ(doc.PickedChar(), 0);
    EXPECT_EQ(doc.PickedCell()->lstCharData.front().charID, CharID::ENEMY0_3);
    doc.RemoveChar();
    EXPECT_EQ(doc.PickedCell()->lstCharData.size(), 2u);

    // Plain already put the hero in (0, 0), so adding it here has to take it out of there.
    ASSERT_TRUE(doc.AddChar(Palette::HERO));
    int heroes = 0;
    for (const auto& row : doc.Level().levelData.lstLevelRow)
        for (const auto& cell : row.lstCellLevel)
            for (const auto& ch : cell.lstCharData) heroes += ch.charID == CharID::HERO;
    EXPECT_EQ(heroes, 1) << "the hero moved";
    doc.SetCell(T::NONE);
    EXPECT_FALSE(doc.AddChar(Palette::ENEMY)) << "a hole holds nobody";
    EXPECT_TRUE(doc.Dirty());
}

TEST(Document, AnyRunOfEditsLeavesALevelTheCheckerAccepts) {
    // A fixed seed makes the run repeatable, so the edit number in a failure leads back to the
    // same sequence.
    std::mt19937 rng(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Document doc = Plain(4, 4);
    for (int i = 0; i < 3000; ++i) {
        // The grid starts four by four and changes size, so some picks fall outside it and some
        // character indexes match nobody. The results of the edits are ignored, since a refused
        // edit must leave a valid level too.
        doc.Pick({pick(0, 6), pick(0, 6)}, pick(-1, 3));
        switch (pick(0, 9)) {
            case 0:
                doc.SetCell(static_cast<T>(pick(0, 2)));
                break;
            case 1:
                doc.MakeHall();
                break;
            case 2:
                doc.AddChar(static_cast<Palette>(pick(1, 8)));
                break;
            case 3:
                doc.ChangePower(pick(-20, 20));
                break;
            case 4:
                doc.RemoveChar();
                break;
            case 5:
                doc.MoveChar(pick(-2, 2));
                break;
            case 6:
                doc.CycleChar(pick(-3, 3));
                break;
            case 7:
                doc.ToggleLock();
                break;
            case 8:
                // One edit in ten gets here and one in 21 of those resizes, about 14 times in 3000
                // edits, which leaves long stretches for halls and characters to build up between
                // cuts.
                if (pick(0, 20) == 0) doc.Resize(pick(1, 7), pick(1, 7));
                break;
            default:
                doc.ToggleCondition();
                break;
        }
        for (const std::string& line : Problems(doc.Level())) {
            // The hero may well have been removed by the edits; nothing else may break.
            if (line.find("hero") == std::string::npos) ADD_FAILURE() << "edit " << i << ": " << line;
        }
        // Later edits would report the same damage again, so the run ends at the first edit that
        // broke the level.
        if (HasFailure()) break;
    }
}

}  // namespace
}  // namespace leveledit
