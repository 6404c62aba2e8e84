#pragma once
// RowData: one row of a level layout, left cell first.

#include <vector>

#include "game/rules/CellData.hpp"

namespace game {

/// A layout row: its cells from the left.
struct RowData {
    std::vector<CellData> lstCellLevel;

    bool operator==(const RowData&) const = default;
};

}  // namespace game
