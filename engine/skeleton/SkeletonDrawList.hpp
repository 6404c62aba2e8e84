#pragma once
// SkeletonDrawList: what a skeleton draws this frame, as world-space shapes in draw order.

#include <cstddef>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/skeleton/Matrix2D.hpp"

namespace engine {

class Skeleton;

/// The three things a skeleton asks of a renderer.
enum class SkeletonDrawShape {
    Polygon,  // a convex polygon: fill it as a triangle fan from points[0]
    Circle,   // a filled disc at centre with radius
    Stroke,   // a band `width` wide along points, joined back to the start when `closed`
};

/// One shape in world coordinates, its colour already multiplied by the slot's colour and the skeleton's
/// alpha. Items are reused from frame to frame: `points` keeps its capacity.
struct SkeletonDrawItem {
    SkeletonDrawShape shape = SkeletonDrawShape::Polygon;
    Color color;
    std::vector<Vec2> points;
    Vec2 centre;
    float radius = 0;
    float width = 0;
    bool closed = false;
    int slot = -1;  // the slot it belongs to
};

/// Fills `out` with the skeleton's shapes, slot by slot in draw order, and answers how many there are. Each
/// attachment gives its fill and then its outline on top; a line's outline is a wider stroke beneath the
/// line. Circles stay discs under maps that keep them round and become polygons otherwise; widths scale by
/// the map's average scale. Items already in `out` are reused. With `trim`, `out` ends with exactly the items
/// of this frame; without, items past the count are left for later frames, so a skeleton whose attachments
/// come and go (a weapon shown at the hit) still allocates nothing once it has drawn its largest frame.
size_t BuildSkeletonDrawList(const Skeleton& skeleton, const Matrix2D& skeletonToWorld,
                             std::vector<SkeletonDrawItem>& out, bool trim = true);

}  // namespace engine
