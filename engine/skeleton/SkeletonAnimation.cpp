/*
 * Advances a skeleton's animation, poses it and draws it through whichever camera asks. Each step
 * moves the animation state on and then writes its result into the skeleton, which the bone
 * queries and drawing read afterwards. Drawing goes through two caches: world shapes keyed by a
 * digest of the pose, then screen points keyed by that digest plus the camera's mapping. The
 * second key is built from the first, so the shapes must be current before the points are
 * requested.
 */
#include "engine/skeleton/SkeletonAnimation.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/render/Fingerprint.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/time/Time.hpp"

namespace engine {

// The state takes its data from the finished skeleton, not from the argument, so both share one
// data object; this relies on skeleton_ being declared before state_.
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
    // The angle is read from the combined map because a mirror makes adding angles wrong: a bone
    // at 30 degrees under an object that flips x gives (-0.87, 0.5), which is 150 degrees.
    return (SkeletonToWorld() * b->world).RotationDegrees();
}

void SkeletonAnimation::BuildDrawList(std::vector<SkeletonDrawItem>& out) const {
    BuildSkeletonDrawList(skeleton_, SkeletonToWorld(), out);
}

std::uint64_t SkeletonAnimation::PoseFingerprint(const Matrix2D& skeletonToWorld) const {
    // Everything BuildSkeletonDrawList reads that can change; the attachments themselves are the data's.
    Fingerprint f;
    f.Add(skeletonToWorld);
    f.Add(skeleton_.Alpha());
    const std::vector<Bone>& bones = skeleton_.Bones();
    for (const Slot& slot : skeleton_.Slots()) {
        f.Add(slot.attachment);
        // A hidden slot adds only its negative index, so recolouring it or moving its bone does
        // not force a rebuild.
        if (slot.attachment < 0) continue;
        f.Add(slot.color);
        f.Add(bones[static_cast<size_t>(slot.data->bone)].world);
    }
    return f.Value();
}

void SkeletonAnimation::Draw(RenderContext& context) {
    if (skeleton_.Alpha() <= 0) return;
    // A standing character, or the same one in a second camera, keeps the world shapes it built.
    const Matrix2D toWorld = SkeletonToWorld();
    const std::uint64_t pose = PoseFingerprint(toWorld);
    if (!drawListBuilt_ || pose != drawListPose_) {
        // Without trimming, drawList_ may hold leftover items past drawCount_, so loops must stop
        // at the count, not at the vector's size.
        drawCount_ = BuildSkeletonDrawList(skeleton_, toWorld, drawList_, false);
        drawListPose_ = pose;
        drawListBuilt_ = true;
    }
    const std::vector<Vec2>& screen = ScreenPoints(context);
    RenderDevice& device = context.Device();
    const float ppu = context.PixelsPerUnit();
    // Walks the flat point array in the order ScreenPoints filled it: a circle takes one entry,
    // other shapes take all their points. A circle followed by a four-point polygon reads 0, then
    // 1 to 4.
    size_t at = 0;
    for (size_t i = 0; i < drawCount_; ++i) {
        const SkeletonDrawItem& item = drawList_[i];
        // The renderer's alpha is applied here and is not in the digest, so fading it reuses the
        // kept shapes.
        const Color color = Multiply(item.color, Color::White(), alpha);
        if (item.shape == SkeletonDrawShape::Circle) {
            device.FillCircle(screen[at++], item.radius * ppu, color);
            continue;
        }
        const std::span<const Vec2> points(screen.data() + at, item.points.size());
        at += item.points.size();
        if (item.shape == SkeletonDrawShape::Polygon) {
            device.FillPolygon(points, color);
        } else if (item.closed) {
            device.OutlinePolygon(points, item.width * ppu, color);
        } else {
            device.DrawPolyline(points, item.width * ppu, color);
        }
    }
}

const std::vector<Vec2>& SkeletonAnimation::ScreenPoints(const RenderContext& context) {
    // The draw list's points in this camera's pixels; kept for the last two views (the play camera and the
    // minimap) while the list and the view's mapping stay.
    Fingerprint view;
    view.Add(drawListPose_);
    context.AddMapping(view);
    const std::uint64_t key = view.Value();
    ++screenUses_;
    ScreenShapes* shapes = nullptr;
    for (ScreenShapes& s : screens_)
        if (s.valid && s.key == key) shapes = &s;
    if (!shapes) {
        // Overwrites the view used longest ago: with last uses 5 and 8, the first is replaced.
        shapes = screens_[0].lastUse <= screens_[1].lastUse ? &screens_[0] : &screens_[1];
        shapes->points.clear();
        for (size_t i = 0; i < drawCount_; ++i) {
            const SkeletonDrawItem& item = drawList_[i];
            if (item.shape == SkeletonDrawShape::Circle) {
                shapes->points.push_back(context.ToScreen(Vec3(item.centre)));
                continue;
            }
            for (Vec2 p : item.points) shapes->points.push_back(context.ToScreen(Vec3(p)));
        }
        shapes->key = key;
        shapes->valid = true;
    }
    shapes->lastUse = screenUses_;
    return shapes->points;
}

}  // namespace engine
