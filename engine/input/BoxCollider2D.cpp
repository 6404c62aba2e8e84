/*
 * Tests a world point against boxes computed afresh from each object's transform, so no cached
 * bounds need updating when an object moves. RaycastPoint walks the active objects, filters by
 * layer first and then asks each usable collider; without a current engine it finds nothing.
 */
#include "engine/input/BoxCollider2D.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/SceneWalk.hpp"

namespace engine {

bool BoxCollider2D::OverlapPoint(engine::Vec2 world) const {
    const engine::Vec3 scale = transform().LossyScale();
    const engine::Vec3 origin = transform().Position();
    const engine::Vec2 centre{origin.x + offset.x * scale.x, origin.y + offset.y * scale.y};
    // A mirrored object has a negative scale; without fabs its half-width would be negative and no
    // point could match.
    const float halfW = std::fabs(size.x * scale.x) * 0.5f;
    const float halfH = std::fabs(size.y * scale.y) * 0.5f;
    return std::fabs(world.x - centre.x) <= halfW && std::fabs(world.y - centre.y) <= halfH;
}

BoxCollider2D* RaycastPoint(engine::Vec2 point, std::uint32_t layerMask) {
    if (!engine::Engine::HasCurrent()) return nullptr;
    BoxCollider2D* hit = nullptr;
    engine::ForEachActiveObject(engine::Engine::Current().Scenes(), [&](engine::GameObject& go) {
        // The range check must come first, because shifting a 32-bit mask by a negative amount or
        // by 32 or more is undefined.
        if (go.layer < 0 || go.layer > 31 || ((layerMask >> go.layer) & 1u) == 0) return false;
        for (const auto& c : go.Components()) {
            auto* box = dynamic_cast<BoxCollider2D*>(c.get());
            if (box && box->IsActiveAndEnabled() && !box->IsDestroyRequested() && box->OverlapPoint(point)) {
                hit = box;
                return true;
            }
        }
        return false;
    });
    return hit;
}

}  // namespace engine
