#include "game/rules/View.hpp"

#include <optional>

#include "game/rules/CellStep.hpp"

namespace game::rules {
namespace {

using T = CellDataType;

bool BottomHalf(T t) {
    return t == T::BIG_BL || t == T::BIG_BR;
}
bool TopHalf(T t) {
    return t == T::BIG_TL || t == T::BIG_TR;
}
bool LeftHalf(T t) {
    return t == T::BIG_TL || t == T::BIG_BL;
}
bool RightHalf(T t) {
    return t == T::BIG_TR || t == T::BIG_BR;
}
bool OneCell(T t) {
    return t == T::NORMAL || t == T::INACTIVE || t == T::NONE;
}

}  // namespace

bool CellRect::HoldsCentreOf(CellIndex index, bool twoByTwo) const {
    // In half cells, so that a two-by-two room's centre (between its cells) is a whole number too.
    const long long cx = 2LL * index.x - (twoByTwo ? 1 : 0);
    const long long cy = 2LL * index.y - (twoByTwo ? 1 : 0);
    return cx >= 2LL * left - 1 && cx <= 2LL * right + 1 && cy >= 2LL * top - 1 && cy <= 2LL * bottom + 1;
}

CellRect FramedCells(const LevelGameData& layout, RoomType type, CellIndex index) {
    auto cell = [&](int dx, int dy) -> std::optional<T> {
        const CellIndex at = CellStep(index, dx, dy);
        const CellData* c = layout.GetCellDataByXY(at.x, at.y);
        return c ? std::optional<T>(c->type) : std::nullopt;
    };
    int up = 0, down = 0, left = 0, right = 0, own = 1;
    if (type == RoomType::NORMAL) {
        // A one-cell neighbour (a hole too) counts one, a half of a two-by-two room two.
        auto side = [](std::optional<T> t, bool (*half)(T)) {
            if (!t) return 0;
            return half(*t) ? 2 : OneCell(*t) ? 1 : 0;
        };
        up = side(cell(0, -1), BottomHalf);
        down = side(cell(0, 1), TopHalf);
        right = side(cell(1, 0), LeftHalf);
        left = side(cell(-1, 0), RightHalf);
        if (cell(1, -1) == T::BIG_BL) right = up = 2;
        if (cell(1, 1) == T::BIG_TL) right = down = 2;
        if (cell(-1, -1) == T::BIG_BR) left = up = 2;
        if (cell(-1, 1) == T::BIG_TR) left = down = 2;
    } else if (type == RoomType::BIG) {
        own = 2;
        // The two cells along each side; none when the first is off the grid.
        auto side = [](std::optional<T> first, std::optional<T> second, bool (*half)(T)) {
            if (!first) return 0;
            return half(*first) || (second && half(*second)) ? 2 : 1;
        };
        up = side(cell(-1, -2), cell(0, -2), BottomHalf);
        down = side(cell(-1, 1), cell(0, 1), TopHalf);
        right = side(cell(1, -1), cell(1, 0), LeftHalf);
        left = side(cell(-2, -1), cell(-2, 0), RightHalf);
    }
    // The room's own cells: a two-by-two room's index is its bottom-right cell.
    const CellIndex topLeft = CellStep(index, 1 - own, 1 - own);
    return {CellStep(topLeft, -left, 0).x, CellStep(topLeft, 0, -up).y, CellStep(index, right, 0).x,
            CellStep(index, 0, down).y};
}

}  // namespace game::rules
