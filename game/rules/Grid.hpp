#pragma once
// Grid: how rooms sit on the castle's grid: which room covers a cell, the cell beside a room in a direction,
// and the cells a room unlocks when the hero enters it. Two-by-two rooms are indexed by their bottom-right
// cell.

#include <array>
#include <optional>

#include "game/rules/CellIndex.hpp"
#include "game/rules/Direction.hpp"
#include "game/rules/LevelGameData.hpp"
#include "game/rules/RoomType.hpp"

namespace game::rules {

/// The index of the room that covers `cell`: a quarter of a two-by-two room gives the block's bottom-right
/// cell, any other cell itself. None outside the grid.
std::optional<CellIndex> RoomCellOf(const LevelGameData& layout, CellIndex cell);

/// The cell beside the room of `type` indexed `index`; (-1, -1) for NONE. Above and below a BIG room the
/// column is the half the hero stands in (`leftHalf`, else the right one); sideways it is the bottom row's.
CellIndex NeighbourCell(RoomType type, CellIndex index, Direction direction, bool leftHalf);

/// Up to eight cells, in order.
struct CellList {
    std::array<CellIndex, 8> cells{};
    int count = 0;

    const CellIndex* begin() const { return cells.data(); }
    const CellIndex* end() const { return cells.data() + count; }
};

/// The cells whose rooms unlock when the hero enters a room: the four beside a NORMAL room (above, below,
/// right, left), the eight around a BIG block (two above, two below, two right, two left); none for the
/// other types.
CellList UnlockCells(RoomType type, CellIndex index);

}  // namespace game::rules
