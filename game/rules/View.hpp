#pragma once
// View: the cells the camera always has on screen when it frames a room, whatever the screen's shape: the
// room and, on each side, the cells up to the next room (two cells where that side meets a two-by-two room;
// none at the edge of the grid). A tap reaches a room only when its centre is in view, so the rooms a player
// can send the hero to are the unlocked rooms in the view of the hero's room.

#include "game/rules/CellIndex.hpp"
#include "game/rules/LevelGameData.hpp"
#include "game/rules/RoomType.hpp"

namespace game::rules {

/// Columns left … right and rows top … bottom of the grid, both ends included.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    /// The centre of the room indexed `index` lies inside the rectangle, its edge included; a room bound to a
    /// BIG_BR cell (`twoByTwo`) has its centre where its four cells meet.
    bool HoldsCentreOf(CellIndex index, bool twoByTwo) const;
    bool operator==(const CellRect&) const = default;
};

/// What the camera fits on screen when it frames the room of `type` indexed `index`: for a NORMAL room one or
/// two cells on each side (two beside a half of a two-by-two room, also one touching only at a corner), for a
/// BIG room one or two beside each side of its block; any other type frames only its own cell.
CellRect FramedCells(const LevelGameData& layout, RoomType type, CellIndex index);

}  // namespace game::rules
