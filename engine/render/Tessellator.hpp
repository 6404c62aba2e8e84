#pragma once
// Tessellator: turns polygons, strokes and quads into triangles for SDL_RenderGeometry.

#include <span>
#include <vector>

#include "engine/render/RenderTypes.hpp"
#include "engine/render/ShapeMemo.hpp"

namespace engine {

/// Builds an indexed triangle list in buffers that are reused from call to call, so steady drawing does not
/// allocate. Degenerate input (too few points, zero width, NaN) adds nothing rather than garbage triangles.
/// A stroke asked for again with the same points and width, bit for bit, reuses the sides it got before.
class Tessellator {
public:
    /// Miter joins longer than this many half-widths are cut short, so a sharp corner cannot spike.
    static constexpr float MITER_LIMIT = 4.0f;

    void Clear();
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

    /// A convex polygon as a fan from its first point (n points give n - 2 triangles).
    void AddConvex(std::span<const Vec2> points, Color8 color);
    /// A band `width` wide centred on the polyline; `closed` also joins the last point to the first.
    void AddStroke(std::span<const Vec2> points, bool closed, float width, Color8 color);
    /// A textured quad; corners and uvs in the order top-left, top-right, bottom-right, bottom-left.
    void AddQuad(std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs, Color8 color);

    /// `segments` points on a circle, appended to `out`.
    static void CirclePoints(std::vector<Vec2>& out, Vec2 centre, float radius, int segments);
    /// The outline of a rectangle with round corners (radius clamped to half the shorter side), clockwise on
    /// screen from the top-left corner, appended to `out`.
    static void RoundedRectPoints(std::vector<Vec2>& out, Rect rect, float radius, int segmentsPerCorner);
    /// Enough segments for a circle of that radius in pixels to look round, within [12, 128].
    static int CircleSegments(float radiusPixels);

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    /// The two sides of a stroke (point i's at 2i and 2i + 1) into `sides_`; empty for nothing to draw.
    void BuildStroke(std::span<const Vec2> points, bool closed, float width);
    void AppendStroke(std::span<const Vec2> sides, bool closed, Color8 color);

    std::vector<Vec2> clean_;  // the stroke's points without repeats
    std::vector<Vec2> sides_;
    // Strokes by their exact points, width and closing: an unchanged outline is not worked out again.
    ShapeMemo<Vec2> strokes_;
};

}  // namespace engine
