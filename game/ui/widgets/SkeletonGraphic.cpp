/*
 * Animates a skeleton and draws it in a UI rectangle. Update picks the clock and Step advances the
 * animation state and writes its pose into the skeleton; Draw later reads that pose, maps it to
 * screen pixels and sends circles, polygons and strokes to the render device. The draw list is a
 * member, so its storage carries over from one frame to the next.
 */
#include "game/ui/widgets/SkeletonGraphic.hpp"

#include "engine/render/RenderDevice.hpp"
#include "engine/skeleton/Matrix2D.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/UIDrawContext.hpp"

namespace game {

namespace {

// Multiplies channel by channel, alpha included: white changes nothing, and alpha 0.5 under a tint
// of 0.5 gives 0.25.
engine::Color Tinted(engine::Color c, engine::Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace

// The state is built from the skeleton's data, so `skeleton` must stay declared before `state` in
// the class: members are initialised in declaration order, whatever this list says.
SkeletonGraphic::SkeletonGraphic(engine::SkeletonDataPtr data)
    : skeleton(data), state(skeleton.DataPtr()), hasData(data != nullptr) {
    raycastTarget = false;
    // Drawn in its setup pose until the first step.
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
}

void SkeletonGraphic::Update() {
    Step(unscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime());
}

void SkeletonGraphic::Step(float delta) {
    // Time moves first, so the pose applied is that of the new moment and not of the previous
    // frame.
    state.Update(delta);
    state.Apply(skeleton);
}

void SkeletonGraphic::Draw(engine::UIDrawContext& context) {
    if (!hasData || skeleton.Alpha() <= 0) return;
    const engine::Color tint = DrawColor();
    if (tint.a <= 0) return;
    const engine::UIRect& rect = context.LocalRect();
    // With min.x 10, width 200 and origin.x 0.5 the skeleton's zero point lies at x = 110.
    const engine::Vec2 at{rect.min.x + rect.size.x * origin.x, rect.min.y + rect.size.y * origin.y};
    const engine::UIMatrix& ui = context.Matrix();
    // Skeleton space -> the graphic's space -> screen pixels, in one map: the draw list comes out in pixels.
    const engine::Matrix2D toLocal{skeletonScale, 0, 0, skeletonScale, at.x, at.y};
    // The right-hand map applies first: with scale 100 and `at` (110, 0), skeleton point (1, 2)
    // becomes (210, 200) in the graphic's space, and only then goes through the UI matrix.
    const engine::Matrix2D toScreen = engine::Matrix2D{ui.a, ui.b, ui.c, ui.d, ui.t.x, ui.t.y} * toLocal;
    // The loop must stop at this count and not at drawList.size(), as the reused list may hold
    // older items beyond it.
    const size_t count = engine::BuildSkeletonDrawList(skeleton, toScreen, drawList, false);
    engine::RenderDevice& device = context.Device();
    for (size_t i = 0; i < count; ++i) {
        const engine::SkeletonDrawItem& item = drawList[i];
        const engine::Color color = Tinted(item.color, tint);
        switch (item.shape) {
            case engine::SkeletonDrawShape::Circle:
                device.FillCircle(item.centre, item.radius, color);
                break;
            case engine::SkeletonDrawShape::Polygon:
                device.FillPolygon(item.points, color);
                break;
            case engine::SkeletonDrawShape::Stroke:
                if (item.closed) {
                    device.OutlinePolygon(item.points, item.width, color);
                } else {
                    device.DrawPolyline(item.points, item.width, color);
                }
                break;
        }
    }
}

}  // namespace game
