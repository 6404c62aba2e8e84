#pragma once
// WayInRoom: how the player chose the room the hero goes to.

namespace game {

/// The gesture behind a move: a drop of the dragged hero, a tap on a room, a swipe towards a neighbour.
enum class WayInRoom : int {
    NONE = 0,
    DRAG = 1,
    CLICK = 2,
    SWIPE = 3,
};

}  // namespace game
