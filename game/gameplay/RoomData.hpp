#pragma once
// RoomData: a castle room the player can own, with its price. No play logic reads it.

#include "game/data/Price.hpp"

namespace game {

/// An ownable castle room: its id (kept in the player record when owned) and what it costs.
struct RoomData {
    int id = 0;
    Price price;
};

}  // namespace game
