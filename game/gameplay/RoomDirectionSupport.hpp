#pragma once
// RoomDirectionSupport: the cell size the camera frames rooms with, and how two rooms touch.

#include "game/gameplay/RoomDirection.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/RoomInfo.hpp"
#include "game/rules/RoomType.hpp"

namespace game {

class Room;

/// Static helpers about the grid of rooms.
struct RoomDirectionSupport {
    static constexpr float HIGH_CELL = RoomInfo::HIGH_ROOM;
    static constexpr float WIDTH_CELL = RoomInfo::WIDTH_ROOM;

    /// How `room` touches `roomOther`. Only a one-cell (NORMAL) room walks anywhere: from any other room, and
    /// to a target that is neither NORMAL nor BIG, the answer is NONE (the move is a teleport).
    static RoomDirection GetDirectionOtherRoom(const Room& room, const Room& roomOther);
    /// The same rule on bare room types and indices.
    static RoomDirection GetDirection(RoomType type, CellIndex index, RoomType otherType,
                                      CellIndex otherIndex);
};

}  // namespace game
