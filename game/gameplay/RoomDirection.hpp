#pragma once
// RoomDirection: how the hero's one-cell room touches a neighbouring room, named by the walk between them.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The touch between a one-cell room and a target, with (dx, dy) = target index - own index. For a two-by-two
/// target, column 0/1 is its left/right column and row 0/1 its top/bottom row.
enum class RoomDirection : int {
    NONE = 0,              // not beside the target, or no walk exists
    NOR_NOR_TOP = 1,       // one-cell target above: (0, -1)
    NOR_NOR_BOT = 2,       // one-cell target below: (0, 1)
    NOR_NOR_RIGHT = 3,     // one-cell target to the right: (1, 0)
    NOR_NOR_LEFT = 4,      // one-cell target to the left: (-1, 0)
    NOR_BIG_TOP_0 = 5,     // own room above the target's column 0: (1, 2)
    NOR_BIG_TOP_1 = 6,     // above its column 1: (0, 2)
    NOR_BIG_BOT_0 = 7,     // below its column 0: (1, -1)
    NOR_BIG_BOT_1 = 8,     // below its column 1: (0, -1)
    NOR_BIG_RIGHT_0 = 9,   // right of its row 0: (-1, 1)
    NOR_BIG_RIGHT_1 = 10,  // right of its row 1: (-1, 0)
    NOR_BIG_LEFT_0 = 11,   // left of its row 0: (2, 1)
    NOR_BIG_LEFT_1 = 12,   // left of its row 1: (2, 0)
};

std::string ToString(RoomDirection direction);
std::optional<RoomDirection> ParseRoomDirection(std::string_view name);

}  // namespace game
