/*
 * Works out cell positions from a cell or a room index. Only RoomCellOf consults the layout; the
 * other functions just add offsets to the index, so their results are not checked against the grid
 * here.
 */
#include "game/rules/Grid.hpp"

#include "game/rules/CellStep.hpp"

namespace game::rules {
namespace {

struct Step {
    int dx;
    int dy;
};

constexpr std::array kAroundNormal{Step{0, -1}, Step{0, 1}, Step{1, 0}, Step{-1, 0}};
// Offsets count from the bottom-right cell, so the block spans -1 to 0 both ways: for index (3, 3)
// the first entry is (2, 1), above the left half.
constexpr std::array kAroundBig{Step{-1, -2}, Step{0, -2}, Step{-1, 1},  Step{0, 1},
                                Step{1, -1},  Step{1, 0},  Step{-2, -1}, Step{-2, 0}};

template <size_t N>
CellList Around(CellIndex index, const std::array<Step, N>& steps) {
    CellList list;
    // The count doubles as the write position, so a step table must not exceed the eight slots of
    // CellList.
    for (const Step& s : steps) list.cells[static_cast<size_t>(list.count++)] = CellStep(index, s.dx, s.dy);
    return list;
}

}  // namespace

std::optional<CellIndex> RoomCellOf(const LevelGameData& layout, CellIndex cell) {
    const CellData* data = layout.GetCellDataByXY(cell.x, cell.y);
    if (!data) return std::nullopt;
    // The lookup succeeded, so x and y are inside the grid and the +1 cannot overflow.
    switch (data->type) {
        case CellDataType::BIG_TL:
            return CellIndex{cell.x + 1, cell.y + 1};
        case CellDataType::BIG_TR:
            return CellIndex{cell.x, cell.y + 1};
        case CellDataType::BIG_BL:
            return CellIndex{cell.x + 1, cell.y};
        // BIG_BR lands here too, being the index cell of its block already.
        default:
            return cell;
    }
}

CellIndex NeighbourCell(RoomType type, CellIndex index, Direction direction, bool leftHalf) {
    const bool big = type == RoomType::BIG;
    // Only TOP and BOT use this column shift.
    const int col = big && leftHalf ? -1 : 0;
    switch (direction) {
        case Direction::TOP:
            return CellStep(index, col, big ? -2 : -1);
        case Direction::BOT:
            return CellStep(index, col, 1);
        case Direction::RIGHT:
            return CellStep(index, 1, 0);
        case Direction::LEFT:
            return CellStep(index, big ? -2 : -1, 0);
        case Direction::NONE:
            break;
    }
    return {-1, -1};
}

CellList UnlockCells(RoomType type, CellIndex index) {
    if (type == RoomType::NORMAL) return Around(index, kAroundNormal);
    if (type == RoomType::BIG) return Around(index, kAroundBig);
    return {};
}

}  // namespace game::rules
