/*
 * Drives a skeleton from frame time and draws it. Update picks the delta and hands it to Step,
 * which advances the animation state before applying it to the skeleton. The bone queries and both
 * drawing paths combine the bones' stored world maps with the object's transform, read afresh at
 * each call, so moving the object needs no new step.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/time/Time.hpp"

namespace engine {

// state_ takes its pointer from skeleton_ and not from `data`, so null data leaves both sharing
// the same empty skeleton. This needs skeleton_ declared before state_.
SkeletonAnimation::SkeletonAnimation(SkeletonDataPtr data) : skeleton_(data), state_(skeleton_.DataPtr()) {}

void SkeletonAnimation::Update() {
    Step(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void SkeletonAnimation::Step(float delta) {
    state_.Update(delta);
    state_.Apply(skeleton_);
}

Matrix2D SkeletonAnimation::SkeletonToWorld() const {
    return Matrix2D::FromAffine(transform().LocalToWorld());
}

std::optional<Vec3> SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    const Bone* b = skeleton_.FindBone(bone);
    if (!b) return std::nullopt;
    const Vec2 p = SkeletonToWorld().Apply(b->WorldPosition());
    return Vec3(p.x, p.y, transform().Position().z);
}

std::optional<float> SkeletonAnimation::BoneWorldRotation(std::string_view bone) const {
    const Bone* b = skeleton_.FindBone(bone);
    if (!b) return std::nullopt;
    return (SkeletonToWorld() * b->world).RotationDegrees();
}

void SkeletonAnimation::BuildDrawList(std::vector<SkeletonDrawItem>& out) const {
    BuildSkeletonDrawList(skeleton_, SkeletonToWorld(), out);
}

void SkeletonAnimation::Draw(RenderContext& context) {
    if (skeleton_.Alpha() <= 0) return;
    // Untrimmed, drawList_ may still hold items of a larger frame, so the loop must stop at count,
    // not at the vector's size.
    const size_t count = BuildSkeletonDrawList(skeleton_, SkeletonToWorld(), drawList_, false);
    RenderDevice& device = context.Device();
    const float ppu = context.PixelsPerUnit();
    for (size_t i = 0; i < count; ++i) {
        const SkeletonDrawItem& item = drawList_[i];
        // item.color already includes the skeleton's alpha; `alpha` is the renderer's own.
        const Color color = Multiply(item.color, Color::White(), alpha);
        if (item.shape == SkeletonDrawShape::Circle) {
            device.FillCircle(context.ToScreen(Vec3(item.centre)), item.radius * ppu, color);
            continue;
        }
        std::vector<Vec2>& points = context.Points();
        for (Vec2 p : item.points) points.push_back(context.ToScreen(Vec3(p)));
        if (item.shape == SkeletonDrawShape::Polygon) {
            device.FillPolygon(points, color);
        } else if (item.closed) {
            device.OutlinePolygon(points, item.width * ppu, color);
        } else {
            device.DrawPolyline(points, item.width * ppu, color);
        }
    }
}

}  // namespace engine
