#pragma once
// RoomInfo: the size of one layout cell in world units; rooms, walks and the camera are measured in it.

namespace game {

/// Cell size of the castle grid (a two-by-two room is twice as wide and twice as high).
struct RoomInfo {
    static constexpr float HIGH_ROOM = 3.05f;
    static constexpr float WIDTH_ROOM = 5.025f;
    static constexpr float BORDER = 0.5f;
};

}  // namespace game
