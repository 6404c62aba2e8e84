#pragma once
// PlayLayers: the object layers the play field's point casts look at.

#include <cstdint>

namespace game {

/// Rooms carry their floor collider on LAYER_FLOOR, the hero its own on LAYER_HERO; the masks select them.
struct PlayLayers {
    static constexpr int LAYER_FLOOR = 8;
    static constexpr int LAYER_HERO = 9;
    static constexpr std::uint32_t MASK_FLOOR = 1u << LAYER_FLOOR;
    static constexpr std::uint32_t MASK_HERO = 1u << LAYER_HERO;
};

}  // namespace game
