/*
 * Checks how a level layout answers cell lookups, changes size and places its rooms. Most tests
 * start from Numbered, whose powers spell out each cell's coordinates, so a cell that is lost or
 * moved by UpdateRow or UpdateCol shows up as a wrong number. The argument orders differ:
 * GetCellDataByXY takes column then row, while both resize calls take rows then columns. The last
 * test places rooms in the world, where the origin is the middle of the layout.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/rules/LevelGameData.hpp"
#include "game/rules/LevelGameTemplate.hpp"
#include "game/rules/RoomInfo.hpp"

namespace game {
namespace {

// A layout of `rows` x `cols` cells whose cell (x, y) holds one character of power 10 * y + x, so every cell
// can be recognised after a resize.
LevelGameData Numbered(int rows, int cols) {
    LevelGameData data;
    for (int y = 0; y < rows; ++y) {
        RowData row;
        for (int x = 0; x < cols; ++x) {
            CellData cell;
            // Powers are unique only up to ten columns: with eleven, cells (10, 0) and (0, 1)
            // would both hold 10.
            cell.Add(CharData(CharID::ENEMY0_0, 10 * y + x));
            row.lstCellLevel.push_back(cell);
        }
        data.lstLevelRow.push_back(row);
    }
    return data;
}

TEST(LevelGameData, EmptyLevelHasNoRowsNoColumnsAndNoCells) {
    LevelGameData data;
    EXPECT_EQ(data.AmountRow(), 0);
    EXPECT_EQ(data.AmountCol(), 0);
    EXPECT_EQ(data.GetCellDataByXY(0, 0), nullptr);
}

TEST(LevelGameData, CellLookupStopsAtEveryEdge) {
    const LevelGameData data = Numbered(3, 4);
    // With 3 rows and 4 columns the last cell is (3, 2), so x = 4 and y = 3 are the first misses.
    // The INT_MIN and INT_MAX cases take the lookup to the ends of the int range.
    struct Case {
        int x, y;
        bool found;
    } cases[] = {{-1, 0, false},      {0, -1, false},      {4, 0, false}, {0, 3, false},
                 {INT_MIN, 0, false}, {0, INT_MAX, false}, {0, 0, true},  {3, 2, true}};
    for (const auto& c : cases) {
        const CellData* cell = data.GetCellDataByXY(c.x, c.y);
        EXPECT_EQ(cell != nullptr, c.found) << "(" << c.x << ", " << c.y << ")";
        if (cell) {
            EXPECT_EQ(cell->lstCharData.front().power, 10 * c.y + c.x);
        }
    }
}

TEST(LevelGameData, CellLookupDoesNotReadPastAShortRow) {
    LevelGameData data = Numbered(2, 3);
    data.lstLevelRow[1].lstCellLevel.resize(1);  // a damaged asset: row 1 is shorter than row 0
    EXPECT_NE(data.GetCellDataByXY(0, 1), nullptr);
    // Column 2 exists in row 0 but not in the shortened row, so checking x against the first row
    // alone would read past the end of row 1.
    EXPECT_EQ(data.GetCellDataByXY(2, 1), nullptr);
}

TEST(LevelGameData, ResizingToTheCurrentSizeChangesNothing) {
    LevelGameData data = Numbered(3, 4);
    const LevelGameData before = data;
    data.UpdateRow(3, 4);
    data.UpdateCol(3, 4);
    EXPECT_EQ(data.lstLevelRow, before.lstLevelRow);
}

TEST(LevelGameData, GrowingThenShrinkingLeavesExactlyTheOldCells) {
    // The cases grow only the rows, only the columns, then both.
    struct Case {
        int rows, cols;
    } cases[] = {{5, 4}, {3, 7}, {6, 9}};
    for (const auto& c : cases) {
        LevelGameData data = Numbered(3, 4);
        const LevelGameData before = data;
        data.UpdateRow(c.rows, data.AmountCol());
        // The row count is read back after UpdateRow, so both calls agree on the new height.
        data.UpdateCol(data.AmountRow(), c.cols);
        EXPECT_EQ(data.AmountRow(), c.rows);
        EXPECT_EQ(data.AmountCol(), c.cols);
        data.UpdateCol(data.AmountRow(), 4);
        data.UpdateRow(3, 4);
        EXPECT_EQ(data.lstLevelRow, before.lstLevelRow) << c.rows << " x " << c.cols;
    }
}

TEST(LevelGameData, NewCellsAreEmptyNormalCells) {
    LevelGameData data = Numbered(1, 2);
    data.UpdateRow(3, 2);
    data.UpdateCol(3, 5);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Only (0, 0) and (1, 0) come from Numbered(1, 2); the other 13 of the 15 cells were
            // added by the resizes.
            const bool old = y == 0 && x < 2;
            const CellData* cell = data.GetCellDataByXY(x, y);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->type, CellDataType::NORMAL);
            EXPECT_EQ(cell->lstCharData.empty(), !old) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(LevelGameData, ShrinkingCutsTheLastRowsAndTheRightCells) {
    LevelGameData data = Numbered(4, 4);
    data.UpdateRow(2, 4);
    data.UpdateCol(2, 1);
    ASSERT_EQ(data.AmountRow(), 2);
    ASSERT_EQ(data.AmountCol(), 1);
    // Power 10 means column 0 of the old row 1. Cutting the first rows instead would leave 30
    // here, and cutting the left cells would leave 13.
    EXPECT_EQ(data.GetCellDataByXY(0, 1)->lstCharData.front().power, 10);
}

TEST(LevelGameData, NegativeSizesEmptyTheLayoutInsteadOfLooping) {
    LevelGameData data = Numbered(3, 3);
    data.UpdateCol(3, -2);
    EXPECT_EQ(data.AmountRow(), 3);
    EXPECT_EQ(data.AmountCol(), 0);
    data.UpdateRow(-1, 3);
    EXPECT_EQ(data.AmountRow(), 0);
    // A negative width still adds the rows asked for, each without cells.
    data.UpdateRow(2, -5);
    EXPECT_EQ(data.AmountRow(), 2);
    EXPECT_EQ(data.AmountCol(), 0);
}

TEST(LevelGameTemplate, RoomsAreLaidOutCentredOnTheOriginInCellSteps) {
    LevelGameTemplate tpl;
    tpl.levelData = Numbered(2, 3);  // 3 columns, 2 rows
    auto& cells = tpl.levelData.lstLevelRow;
    cells[0].lstCellLevel[1].type = CellDataType::BIG_TL;
    cells[0].lstCellLevel[2].type = CellDataType::BIG_TR;
    cells[1].lstCellLevel[1].type = CellDataType::BIG_BL;
    cells[1].lstCellLevel[2].type = CellDataType::BIG_BR;
    const float w = RoomInfo::WIDTH_ROOM, h = RoomInfo::HIGH_ROOM;

    RoomTemplate topLeft;
    topLeft.indexRoom = {0, 0};
    // Three columns have their centres at -w, 0 and w, and two rows at h/2 and -h/2. Row indexes
    // grow downwards while world y grows upwards.
    EXPECT_TRUE(engine::NearlyEqual(engine::Vec3(tpl.RoomPosition(topLeft)), engine::Vec3(-w, h / 2)));
    RoomTemplate bottomLeft;
    bottomLeft.indexRoom = {0, 1};
    EXPECT_TRUE(engine::NearlyEqual(engine::Vec3(tpl.RoomPosition(bottomLeft)), engine::Vec3(-w, -h / 2)));
    // The two-by-two room on columns 1-2 is centred on its four cells: half a cell right of the origin.
    RoomTemplate big;
    // A big room is indexed by its bottom-right cell. Its columns are centred at 0 and w, which
    // gives w/2, and its two rows cancel out to 0.
    big.indexRoom = {2, 1};
    big.type = RoomType::BIG;
    EXPECT_TRUE(engine::NearlyEqual(engine::Vec3(tpl.RoomPosition(big)), engine::Vec3(w / 2, 0)));
}

}  // namespace
}  // namespace game
