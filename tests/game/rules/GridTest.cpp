// Rooms on the grid: the room covering a cell, the cell beside a room, and what entering a room unlocks.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/rules/Grid.hpp"

namespace game::rules {
namespace {

// Copies the list into a vector so that it compares with a literal and is printed in full on a
// mismatch.
std::vector<CellIndex> Cells(const CellList& list) {
    return {list.begin(), list.end()};
}

TEST(Grid, EveryQuarterOfATwoByTwoRoomIsThatRoom) {
    // y0: NORMAL BIG_TL BIG_TR
    // y1: NONE   BIG_BL BIG_BR
    using T = CellDataType;
    LevelGameData layout;
    for (const auto& types :
         {std::vector<T>{T::NORMAL, T::BIG_TL, T::BIG_TR}, std::vector<T>{T::NONE, T::BIG_BL, T::BIG_BR}}) {
        RowData row;
        for (T t : types) row.lstCellLevel.push_back(CellData{t, {}});
        layout.lstLevelRow.push_back(row);
    }
    // All four quarters answer with the bottom right cell, the index under which the room is
    // listed.
    for (CellIndex quarter : {CellIndex{1, 0}, CellIndex{2, 0}, CellIndex{1, 1}, CellIndex{2, 1}})
        EXPECT_EQ(RoomCellOf(layout, quarter), (CellIndex{2, 1})) << quarter.x << ", " << quarter.y;
    EXPECT_EQ(RoomCellOf(layout, {0, 0}), (CellIndex{0, 0}));
    EXPECT_EQ(RoomCellOf(layout, {0, 1}), (CellIndex{0, 1}))
        << "a hole maps to itself; no room is bound there";
    // The layout has three columns and two rows; each of these cells lies one step over a
    // different edge and gives nullopt instead of a clamped cell.
    for (CellIndex outside : {CellIndex{-1, 0}, CellIndex{0, -1}, CellIndex{3, 0}, CellIndex{0, 2}})
        EXPECT_EQ(RoomCellOf(layout, outside), std::nullopt);
}

TEST(Grid, NeighboursOfOneCellAndTwoByTwoRooms) {
    struct Case {
        RoomType type;
        Direction direction;
        bool leftHalf;
        CellIndex expected;
    };
    // For a BIG room this is the bottom right cell, so the block covers (2, 3) to (3, 4). Going up
    // or left must clear two cells, to y = 2 or x = 1, while down and right clear one. The left
    // half flag shifts the column for up and down only, and direction NONE gives (-1, -1).
    const CellIndex at{3, 4};
    const Case cases[] = {
        {RoomType::NORMAL, Direction::TOP, false, {3, 3}},
        {RoomType::NORMAL, Direction::BOT, true, {3, 5}},
        {RoomType::NORMAL, Direction::RIGHT, false, {4, 4}},
        {RoomType::NORMAL, Direction::LEFT, false, {2, 4}},
        {RoomType::INACTIVE, Direction::TOP, true, {3, 3}},
        {RoomType::BIG_NOBORDER, Direction::LEFT, true, {2, 4}},
        {RoomType::BIG, Direction::TOP, false, {3, 2}},
        {RoomType::BIG, Direction::TOP, true, {2, 2}},
        {RoomType::BIG, Direction::BOT, false, {3, 5}},
        {RoomType::BIG, Direction::BOT, true, {2, 5}},
        {RoomType::BIG, Direction::RIGHT, true, {4, 4}},  // sideways: beside the bottom row
        {RoomType::BIG, Direction::LEFT, false, {1, 4}},
        {RoomType::NORMAL, Direction::NONE, false, {-1, -1}},
        {RoomType::BIG, Direction::NONE, true, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NeighbourCell(c.type, at, c.direction, c.leftHalf), c.expected)
            << ToString(c.type) << " " << ToString(c.direction) << (c.leftHalf ? " left" : "");
    }
    // INT_MAX + 1 would overflow, so x stays at its limit; y takes no part in a step to the right.
    EXPECT_EQ(NeighbourCell(RoomType::NORMAL, {INT_MAX, INT_MIN}, Direction::RIGHT, false),
              (CellIndex{INT_MAX, INT_MIN}))
        << "held at the int range";
}

// The order is top, bottom, right, left, and for a block left before right and upper before lower
// within a side. UnlockCells is given no layout, so its cells may lie outside the grid and the
// caller has to check them.
TEST(Grid, EnteringUnlocksAroundInOrderAndOnlyFromNormalAndBigRooms) {
    EXPECT_EQ(Cells(UnlockCells(RoomType::NORMAL, {3, 4})),
              (std::vector<CellIndex>{{3, 3}, {3, 5}, {4, 4}, {2, 4}}));
    EXPECT_EQ(Cells(UnlockCells(RoomType::BIG, {3, 4})),
              (std::vector<CellIndex>{{2, 2}, {3, 2}, {2, 5}, {3, 5}, {4, 3}, {4, 4}, {1, 3}, {1, 4}}));
    for (RoomType type : {RoomType::NONE, RoomType::INACTIVE, RoomType::BIG_NOBORDER})
        EXPECT_TRUE(Cells(UnlockCells(type, {3, 4})).empty()) << ToString(type);
}

}  // namespace
}  // namespace game::rules
