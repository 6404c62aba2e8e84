#pragma once
// CellStep: a cell index moved by a small offset, held at the int range.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/rules/CellIndex.hpp"

namespace game {

/// index + (dx, dy), saturating: a step past the int range from an absurd authored index stays at the
/// limit, which no grid holds, instead of overflowing.
inline CellIndex CellStep(CellIndex index, int dx, int dy) {
    auto clamp = [](std::int64_t v) {
        return static_cast<int>(
            std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return {clamp(std::int64_t{index.x} + dx), clamp(std::int64_t{index.y} + dy)};
}

}  // namespace game
