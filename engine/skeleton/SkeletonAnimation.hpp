#pragma once
// SkeletonAnimation: the component that plays a skeleton on a game object and says what it draws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonDrawList.hpp"

namespace engine {

/// A Skeleton and its AnimationState, stepped every Update by the frame's scaled delta (or the unscaled one
/// when `unscaledTime` is set). Skeleton space is the object's local space, so the object's transform places,
/// turns, scales and mirrors the skeleton (a y rotation of 180 faces it the other way). As a Renderer it
/// draws in the world pass by `sortingLayer` and `sortingOrder`; the renderer's `alpha` multiplies on top of
/// the skeleton's own.
class SkeletonAnimation : public Renderer {
public:
    /// Null data gives an empty skeleton that knows no animations (each name logs and completes at once).
    explicit SkeletonAnimation(SkeletonDataPtr data = nullptr);

    bool unscaledTime = false;

    Skeleton& GetSkeleton() { return skeleton_; }
    const Skeleton& GetSkeleton() const { return skeleton_; }
    AnimationState& GetAnimationState() { return state_; }
    const AnimationState& GetAnimationState() const { return state_; }
    const SkeletonData& Data() const { return skeleton_.Data(); }

    /// The skeleton's alpha (0..1): multiplies everything it draws.
    float Alpha() const { return skeleton_.Alpha(); }
    void SetAlpha(float alpha) { skeleton_.SetAlpha(alpha); }

    /// Advances the animation by `delta` seconds and poses the skeleton now; Update does this every frame.
    /// Callbacks of the step run inside this call.
    void Step(float delta);

    Matrix2D SkeletonToWorld() const;
    /// A bone's world position (z: the object's), or none for an unknown bone. Valid for the pose of the last
    /// step, so a completion callback reads where the animation ended.
    std::optional<Vec3> BoneWorldPosition(std::string_view bone) const;
    /// The world angle, in degrees, of a bone's x axis.
    std::optional<float> BoneWorldRotation(std::string_view bone) const;

    /// What the skeleton draws now, in world coordinates and draw order (see BuildSkeletonDrawList).
    void BuildDrawList(std::vector<SkeletonDrawItem>& out) const;

    void Draw(RenderContext& context) override;
    /// The world shapes the last Draw drew. Kept while the pose, the attachments, the colours, the alpha
    /// and the object's transform stay the same (a digest of them), so a standing character and a second
    /// camera do not build them again.
    std::span<const SkeletonDrawItem> DrawnList() const { return {drawList_.data(), drawCount_}; }
    /// Drops the kept shapes and their screen points: the next Draw builds them anew (tests compare).
    void ForgetDrawn() {
        drawListBuilt_ = false;
        for (ScreenShapes& s : screens_) s.valid = false;
    }

protected:
    void Update() override;

private:
    Skeleton skeleton_;
    AnimationState state_;
    /// A digest of what the draw list is made of: the map into the world, alpha, and each shown slot's
    /// attachment, colour and bone map.
    std::uint64_t PoseFingerprint(const Matrix2D& skeletonToWorld) const;

    /// The draw list's points (a disc's centre) in the context's pixels, in item order.
    const std::vector<Vec2>& ScreenPoints(const RenderContext& context);

    struct ScreenShapes {
        std::uint64_t key = 0;  // the draw list's digest and the view's mapping
        std::uint64_t lastUse = 0;
        bool valid = false;
        std::vector<Vec2> points;
    };

    std::vector<SkeletonDrawItem> drawList_;  // reused by Draw every frame
    std::size_t drawCount_ = 0;               // the items of the pose below
    std::uint64_t drawListPose_ = 0;
    bool drawListBuilt_ = false;
    ScreenShapes screens_[2];
    std::uint64_t screenUses_ = 0;
};

}  // namespace engine
