#pragma once
// SpanFill: convex shapes as runs of whole pixel rows, for a backend that fills rectangles far faster than it
// rasterises triangles (the software renderer walks each triangle's whole bounding box).

#include <span>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/render/RenderTypes.hpp"

namespace engine {

/// Scan-converts convex polygons into rectangles on whole pixels: a pixel is covered when its centre lies in
/// the polygon, left and top edges included, right and bottom edges not, so polygons that share an edge
/// never cover a pixel twice. Rows with the same span merge into one taller rectangle. A concave polygon
/// comes out as the union of its rows' extents, never unsafe. The buffers are reused: no allocation once
/// they have grown.
class SpanFill {
public:
    /// Appends the rectangles of `polygon` within `bounds` to `out`. Non-finite points draw nothing.
    void Convex(std::span<const Vec2> polygon, const RectI& bounds, std::vector<Rect>& out);

private:
    std::vector<float> left_, right_;
};

}  // namespace engine
