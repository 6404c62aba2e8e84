#pragma once
// FloorItemLook: how weapons and harmful objects lying in a room are drawn when their template names no
// skeleton.

#include <string_view>

#include "game/core/CharID.hpp"

namespace engine {
class ShapeRenderer;
}

namespace game {

/// Small vector pictures, about one world unit tall, standing on the object's origin (the floor).
struct FloorItemLook {
    /// A weapon of fight family `animW` ("weapon01" sword, "weapon02" spear, "weapon03" hammer, "weapon04"
    /// gun, anything else a fist); the variant of `id` picks the metal's colour.
    static void Weapon(engine::ShapeRenderer& r, game::CharID id, std::string_view animW);
    /// The add potion, magic circle, spikes, poison and fire objects.
    static void Harmful(engine::ShapeRenderer& r, game::CharID id);
};

}  // namespace game
