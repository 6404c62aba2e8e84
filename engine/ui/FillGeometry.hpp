#pragma once
// FillGeometry: the part of a convex outline that a fill amount leaves visible.

#include <span>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/ui/UIMatrix.hpp"

namespace engine {

/// Keeps the part of the convex polygon `in` where dot(normal, p) >= offset, in `out` (emptied first).
void ClipHalfPlane(std::span<const Vec2> in, Vec2 normal, float offset, std::vector<Vec2>& out);

/// A sector of a rectangle's centre, cut into wedges of at most a quarter turn so that each is convex.
/// Angles are turns of the rectangle's own proportions: a quarter turn from the top always ends at the
/// middle of the right side, and an eighth at the top-right corner.
class RadialSweep {
public:
    /// `amount` of a full turn (clamped to [0, 1]) from `startDegrees` (90: the top), clockwise on screen or
    /// not.
    RadialSweep(const UIRect& rect, float startDegrees, float amount, bool clockwise);
    int WedgeCount() const { return wedges_; }
    /// The part of the convex `outline` inside wedge `index`, in `out`; `scratch` is a working buffer.
    void ClipWedge(int index, std::span<const Vec2> outline, std::vector<Vec2>& scratch,
                   std::vector<Vec2>& out) const;
    /// Points along the ellipse inscribed in the rectangle, inset by `inset`, over the whole sweep.
    void ArcPoints(float inset, int segmentsPerTurn, std::vector<Vec2>& out) const;

private:
    Vec2 Direction(float degrees) const;

    Vec2 centre_;
    Vec2 half_;
    float from_ = 0;  // the sweep runs counter-clockwise (in the y-up space) from `from_` over `span_`
    float span_ = 0;
    int wedges_ = 0;
};

}  // namespace engine
