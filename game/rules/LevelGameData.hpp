#pragma once
// LevelGameData: the authored layout of one level, a rectangular grid of cells stored as rows.

#include <vector>

#include "game/rules/CellData.hpp"
#include "game/rules/LevelWinCodition.hpp"
#include "game/rules/RowData.hpp"

namespace game {

/// A level layout: the victory condition and the rows, top row first. Play only reads it; the resize
/// operations are for authoring tools.
struct LevelGameData {
    LevelWinCodition codition = LevelWinCodition::KILLALLENEMY;
    std::vector<RowData> lstLevelRow;

    int AmountRow() const { return static_cast<int>(lstLevelRow.size()); }
    /// The length of row 0; 0 without rows.
    int AmountCol() const;
    /// The cell at column x of row y, or none outside the grid (also where a damaged row is too short).
    const CellData* GetCellDataByXY(int x, int y) const;
    CellData* GetCellDataByXY(int x, int y);

    /// Authoring: keeps the first `row` rows, or appends rows of `col` new NORMAL cells up to `row` rows.
    void UpdateRow(int row, int col);
    /// Authoring: gives every row `col` cells, cutting or appending NORMAL cells at the right (`row` is
    /// unused).
    void UpdateCol(int row, int col);
};

}  // namespace game
