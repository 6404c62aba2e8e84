#pragma once
// CellIndex: the (column, row) of a layout cell; rows are counted from the top.

namespace game {

/// A cell of the grid: x is the column from the left, y the row from the top.
struct CellIndex {
    int x = 0;
    int y = 0;

    bool operator==(const CellIndex&) const = default;
};

}  // namespace game
