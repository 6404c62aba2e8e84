#include "game/rules/LevelGameData.hpp"

#include <algorithm>

namespace game {

int LevelGameData::AmountCol() const {
    return lstLevelRow.empty() ? 0 : static_cast<int>(lstLevelRow.front().lstCellLevel.size());
}

const CellData* LevelGameData::GetCellDataByXY(int x, int y) const {
    if (x < 0 || y < 0 || x >= AmountCol() || y >= AmountRow()) return nullptr;
    const auto& cells = lstLevelRow[static_cast<size_t>(y)].lstCellLevel;
    // Rows are authored equally long; a shorter row from a damaged asset must not be read past its end.
    if (static_cast<size_t>(x) >= cells.size()) return nullptr;
    return &cells[static_cast<size_t>(x)];
}

CellData* LevelGameData::GetCellDataByXY(int x, int y) {
    return const_cast<CellData*>(static_cast<const LevelGameData&>(*this).GetCellDataByXY(x, y));
}

void LevelGameData::UpdateRow(int row, int col) {
    // A negative count means no rows; new rows get no cells for a negative column count.
    const size_t target = static_cast<size_t>(std::max(row, 0));
    if (target <= lstLevelRow.size()) {
        lstLevelRow.resize(target);
        return;
    }
    const size_t cols = static_cast<size_t>(std::max(col, 0));
    while (lstLevelRow.size() < target) {
        lstLevelRow.push_back(RowData{std::vector<CellData>(cols)});
    }
}

void LevelGameData::UpdateCol(int /*row*/, int col) {
    const int n = AmountCol();
    const int target = std::max(col, 0);
    if (target == n) return;
    for (auto& r : lstLevelRow) {
        auto& cells = r.lstCellLevel;
        if (target > n) {
            cells.resize(cells.size() + static_cast<size_t>(target - n));
        } else {
            // n - target cells come off every row; a row that is already shorter just ends up empty.
            const size_t cut = std::min(cells.size(), static_cast<size_t>(n - target));
            cells.resize(cells.size() - cut);
        }
    }
}

}  // namespace game
