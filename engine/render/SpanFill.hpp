#pragma once
// SpanFill: convex shapes as runs of whole pixel rows, for a backend that fills rectangles far faster than it
// rasterises triangles (the software renderer walks each triangle's whole bounding box).

#include <span>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/ShapeMemo.hpp"

namespace engine {

/// Scan-converts convex polygons into rectangles on whole pixels: a pixel is covered when its centre lies in
/// the polygon, left and top edges included, right and bottom edges not, so polygons that share an edge
/// never cover a pixel twice. Rows with the same span merge into one taller rectangle. A concave polygon
/// comes out as the union of its rows' extents, never unsafe. The buffers are reused: no allocation once
/// they have grown. A shape asked for again with the same points and bounds, bit for bit, gets the
/// rectangles it got before (a `ShapeMemo`): a standing character's shapes are mostly the last frame's.
class SpanFill {
public:
    /// Appends the rectangles of `polygon` within `bounds` to `out`. Non-finite points draw nothing.
    void Convex(std::span<const Vec2> polygon, const RectI& bounds, std::vector<Rect>& out);
    /// Appends the rectangles of the band between two convex polygons, `inner` inside `outer` (a thick
    /// outline): per row the parts of the outer span left and right of the inner one.
    void ConvexRing(std::span<const Vec2> outer, std::span<const Vec2> inner, const RectI& bounds,
                    std::vector<Rect>& out);

    /// Whether the polygon is convex (collinear points allowed); when it is, `twiceArea` is twice its signed
    /// area.
    static bool IsConvex(std::span<const Vec2> polygon, float& twiceArea);

private:
    void BuildConvex(std::span<const Vec2> polygon, const RectI& bounds, std::vector<Rect>& out);
    void BuildRing(std::span<const Vec2> outer, std::span<const Vec2> inner, const RectI& bounds,
                   std::vector<Rect>& out);
    /// Each row's extent of `polygon` from row `first` on (rows without it stay empty: left > right).
    /// False when the polygon has a non-finite point.
    bool Rows(std::span<const Vec2> polygon, int first, int end, float limitTop, float limitBottom,
              std::vector<float>& left, std::vector<float>& right);

    std::vector<float> left_, right_, innerLeft_, innerRight_;
    ShapeMemo<Rect> memo_;
};

}  // namespace engine
