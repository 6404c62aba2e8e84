#pragma once
// RoomLook: the drawn room: walls, floor, doors, frame, glow, lock overlay and the decorations to pick from.

namespace game {

class Room;

/// Vector shapes in world units, built once per room as children of the room's object.
struct RoomLook {
    /// Draws `room` one cell (5.025 x 3.05) or, with `twoByTwo`, two by two cells large, and fills its
    /// `glow` (hidden), `border`, `objLock` and `lstObjDeco`.
    static void Build(Room& room, bool twoByTwo);
};

}  // namespace game
