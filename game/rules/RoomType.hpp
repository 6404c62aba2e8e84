#pragma once
// RoomType: how an authored room finds its neighbours and what it unlocks when the hero enters.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The authored kind of a room; only NORMAL and BIG rooms unlock their neighbours.
enum class RoomType : int {
    NONE = 0,          // one-cell neighbours; unlocks nothing
    NORMAL = 1,        // one-cell room: unlocks its four neighbours, can be walked from
    BIG = 2,           // two-by-two room: neighbours and unlocking around all four cells
    INACTIVE = 3,      // one-cell neighbours; unlocks nothing
    BIG_NOBORDER = 4,  // one-cell neighbours; unlocks nothing
};

std::string ToString(RoomType type);
std::optional<RoomType> ParseRoomType(std::string_view name);
bool IsDefined(RoomType type);

}  // namespace game
