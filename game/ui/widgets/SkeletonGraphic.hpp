#pragma once
// SkeletonGraphic: a skeleton drawn inside a UI rectangle (a hero on a screen, a decoration on a card).

#include <vector>

#include "engine/object/Math.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonDrawList.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

/// The UI's counterpart of the world's SkeletonAnimation: its own skeleton and animation state, stepped every
/// Update (on real time unless `unscaledTime` is off, as screens animate while the game is paused) and drawn
/// in the canvas's order. Skeleton space (y up) is placed at `origin` (fractions of the rectangle: (0.5, 0)
/// stands the skeleton on the bottom edge) with `skeletonScale` canvas units per skeleton unit. The
/// graphic's colour tints it. Drawing reuses its buffers: a steady skeleton allocates nothing.
class SkeletonGraphic : public engine::Graphic {
public:
    /// Null data gives an empty skeleton that knows no animations (each name logs and completes at once).
    explicit SkeletonGraphic(engine::SkeletonDataPtr data = nullptr);

    bool unscaledTime = true;
    float skeletonScale = 100;
    engine::Vec2 origin{0.5f, 0};

    engine::Skeleton& GetSkeleton() { return skeleton; }
    engine::AnimationState& GetAnimationState() { return state; }
    bool HasData() const { return hasData; }

    /// Advances the animation by `delta` seconds and poses the skeleton; Update does this every frame.
    void Step(float delta);
    void Draw(engine::UIDrawContext& context) override;
    /// Presses never stop at a drawn character.
    bool HitTest(engine::Vec2, const engine::UIRect&) const override { return false; }

protected:
    void Update() override;

private:
    engine::Skeleton skeleton;
    engine::AnimationState state;
    bool hasData;
    std::vector<engine::SkeletonDrawItem> drawList;
};

}  // namespace game
