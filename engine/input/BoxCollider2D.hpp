#pragma once
// BoxCollider2D: an axis-aligned box on its object's layer, and the zero-length 2D cast that finds it.

#include <cstdint>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"

namespace engine {

/// A box of `size` centred `offset` from its object's origin (both scaled with the object), in world units.
/// Rotation is ignored: the play field's boxes stand upright (a hero mirrored about y keeps its box).
class BoxCollider2D : public Component {
public:
    Vec2 offset;
    Vec2 size{1, 1};

    /// Whether the world point lies in the box, edges included.
    bool OverlapPoint(Vec2 world) const;
};

/// The first enabled collider of an active object whose layer is in `layerMask` that contains `point`,
/// searched depth-first through the loaded scenes; null when nothing is hit.
BoxCollider2D* RaycastPoint(Vec2 point, std::uint32_t layerMask);

}  // namespace engine
