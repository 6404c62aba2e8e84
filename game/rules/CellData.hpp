#pragma once
// CellData: one cell of a level layout, with the characters that start in it.

#include <vector>

#include "game/rules/CellDataType.hpp"
#include "game/rules/CharData.hpp"

namespace game {

/// A layout cell: its type and its characters in the order the room shows and resolves them.
struct CellData {
    CellDataType type = CellDataType::NORMAL;
    std::vector<CharData> lstCharData;

    /// Appends one character at the back of the cell.
    void Add(CharData charD) { lstCharData.push_back(charD); }
    bool operator==(const CellData&) const = default;
};

}  // namespace game
