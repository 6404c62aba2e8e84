#pragma once
// Direction: a step from a cell to the cell beside it (rows are counted from the top).

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A step on the grid: TOP is the row above (y - 1), BOT the row below (y + 1).
enum class Direction : int {
    NONE = 0,
    TOP = 1,
    BOT = 2,
    RIGHT = 3,
    LEFT = 4,
};

std::string ToString(Direction direction);
std::optional<Direction> ParseDirection(std::string_view name);

}  // namespace game
