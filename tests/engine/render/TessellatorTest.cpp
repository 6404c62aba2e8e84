/*
 * Tests the turning of outlines into triangles: filled convex polygons, strokes with mitred
 * corners, and the point lists for circles and rounded rectangles. A Tessellator gathers vertices
 * and indices over successive calls, so the tests check both the triangle count and that indices
 * stay within the vertices. The point makers are static and write into a vector supplied by the
 * caller. Many cases feed NaN, zero sizes or lines folding back, where normals or miters have no
 * proper value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Tessellator.hpp"

using namespace engine;

namespace {

constexpr Color8 RED{255, 0, 0, 255};

// A single NaN or infinite coordinate fails the whole mesh.
bool AllFinite(const Tessellator& t) {
    for (const Vertex& v : t.Vertices())
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
    return true;
}

bool IndicesInRange(const Tessellator& t) {
    for (int i : t.Indices())
        if (i < 0 || i >= static_cast<int>(t.Vertices().size())) return false;
    return true;
}

TEST(TessellatorTest, ConvexPolygonBecomesAFan) {
    Tessellator t;
    const std::vector<Vec2> hexagon = {{0, 0}, {2, 0}, {3, 1}, {2, 2}, {0, 2}, {-1, 1}};
    t.AddConvex(hexagon, RED);
    // A fan over n corners takes n - 2 triangles: 6 - 2 = 4.
    EXPECT_EQ(t.TriangleCount(), 4);
    EXPECT_EQ(t.Vertices().size(), 6u);
    EXPECT_TRUE(IndicesInRange(t));
    t.AddConvex(hexagon, RED);
    EXPECT_EQ(t.TriangleCount(), 8) << "a second shape appends after the first";
    // The second fan's indices have to start at 6, after the first one's vertices. The range check
    // catches indices that run past the end, while the count above shows that the first shape was
    // kept.
    EXPECT_TRUE(IndicesInRange(t));
}

TEST(TessellatorTest, StrokeOfASquareKeepsItsWidthAtTheCorners) {
    Tessellator t;
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    t.AddStroke(square, true, 2, RED);
    EXPECT_EQ(t.TriangleCount(), 8) << "two triangles per side";
    // A right-angle miter sits half a width out on both axes: the outer corner is (-1, -1).
    float minX = 1e9f, minY = 1e9f;
    for (const Vertex& v : t.Vertices()) {
        minX = std::min(minX, v.position.x);
        minY = std::min(minY, v.position.y);
    }
    EXPECT_NEAR(minX, -1, 1e-4);
    EXPECT_NEAR(minY, -1, 1e-4);
}

TEST(TessellatorTest, SharpCornerMiterIsCutAtTheLimit) {
    Tessellator t;
    const std::vector<Vec2> spike = {{0, 0}, {100, 1}, {0, 2}};  // turns back almost on itself
    t.AddStroke(spike, false, 2, RED);
    // The true miter reaches about 100 half-widths past the tip; the cut one MITER_LIMIT half-widths.
    float maxX = 0;
    for (const Vertex& v : t.Vertices()) maxX = std::max(maxX, v.position.x);
    // The half width is 1, so a tip ending at 101 or less would have lost its miter altogether.
    // The limit below can be added directly for the same reason: MITER_LIMIT half widths are as
    // many units.
    EXPECT_GT(maxX, 100 + 1);
    EXPECT_LE(maxX, 100 + Tessellator::MITER_LIMIT + 1e-3f);
}

TEST(TessellatorTest, DegenerateInputAddsNothing) {
    const float nan = std::nanf("");
    const struct {
        const char* what;
        std::vector<Vec2> points;
        bool stroke;
        float width;
    } cases[] = {
        {"two points cannot be filled", {{0, 0}, {1, 1}}, false, 0},
        {"a NaN corner", {{0, 0}, {nan, 1}, {1, 1}}, false, 0},
        {"one point cannot be stroked", {{3, 3}}, true, 1},
        {"repeated points are one point", {{3, 3}, {3, 3}, {3, 3}}, true, 1},
        {"zero width", {{0, 0}, {5, 0}}, true, 0},
        {"NaN width", {{0, 0}, {5, 0}}, true, nan},
        {"negative width", {{0, 0}, {5, 0}}, true, -2},
    };
    // The strokes are closed, so even the side from the last point back to the first must add
    // nothing.
    for (const auto& c : cases) {
        Tessellator t;
        if (c.stroke) {
            t.AddStroke(c.points, true, c.width, RED);
        } else {
            t.AddConvex(c.points, RED);
        }
        EXPECT_EQ(t.TriangleCount(), 0) << c.what;
        // Checked besides the triangles: vertices left behind by a rejected shape would be dead
        // weight in the mesh.
        EXPECT_TRUE(t.Vertices().empty()) << c.what;
    }
}

TEST(TessellatorTest, PolylineThatTurnsStraightBackStaysFinite) {
    Tessellator t;
    const std::vector<Vec2> back = {{0, 0}, {10, 0}, {0, 0}};
    // The two segments have opposite normals, which add up to zero, so a miter direction taken
    // from their sum would divide by zero. Each segment still gives its two triangles.
    t.AddStroke(back, false, 3, RED);
    EXPECT_EQ(t.TriangleCount(), 4);
    EXPECT_TRUE(AllFinite(t));
}

TEST(TessellatorTest, RoundedRectRadiusIsClampedToHalfTheShorterSide) {
    std::vector<Vec2> pts;
    // The radius 50 is cut to half of the height, 5. Four segments for each corner need five
    // points, hence 20.
    Tessellator::RoundedRectPoints(pts, {0, 0, 40, 10}, 50, 4);
    ASSERT_EQ(pts.size(), 20u) << "four arcs of five points";
    for (Vec2 p : pts) {
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 40 + 1e-4f);
        EXPECT_GE(p.y, -1e-4f);
        EXPECT_LE(p.y, 10 + 1e-4f);
    }
    EXPECT_NEAR(pts.front().x, 0, 1e-4) << "the top-left arc starts on the left edge";
    EXPECT_NEAR(pts.front().y, 5, 1e-4) << "at the clamped radius 5";

    // Emptied between calls so that the size counts the points of one shape.
    pts.clear();
    Tessellator::RoundedRectPoints(pts, {0, 0, 40, 10}, 0, 4);
    EXPECT_EQ(pts.size(), 4u) << "no radius: a plain rectangle";
    pts.clear();
    Tessellator::RoundedRectPoints(pts, {0, 0, 0, 10}, 2, 4);
    EXPECT_TRUE(pts.empty()) << "no width: nothing";
}

TEST(TessellatorTest, CircleSegmentsGrowWithRadiusWithinBounds) {
    EXPECT_EQ(Tessellator::CircleSegments(1), 12);
    // NaN gives the lower bound, so a caller still gets a usable number of segments.
    EXPECT_EQ(Tessellator::CircleSegments(std::nanf("")), 12);
    // The estimate for such a radius could not be held in an int; the upper bound keeps it at 128.
    EXPECT_EQ(Tessellator::CircleSegments(1e30f), 128);
    EXPECT_GT(Tessellator::CircleSegments(40), Tessellator::CircleSegments(10));
    std::vector<Vec2> pts;
    Tessellator::CirclePoints(pts, {5, 5}, 2, 16);
    ASSERT_EQ(pts.size(), 16u);
    for (Vec2 p : pts) EXPECT_NEAR((p - Vec2{5, 5}).Length(), 2, 1e-4);
}

}  // namespace

// Circles take their points from a table of unit circles: exactly the points of the sine and cosine of each
// angle, for every segment count, in and beyond the table's range.
TEST(TessellatorTest, CirclePointsAreTheSinesAndCosinesOfTheirAngles) {
    const Vec2 centre{123.25f, -7.5f};
    const float radius = 37.3f;
    // From the triangle, the smallest polygon, to past 128, the most that CircleSegments gave for
    // a huge radius above.
    for (int n = 3; n <= 140; ++n) {
        std::vector<Vec2> points;
        Tessellator::CirclePoints(points, centre, radius, n);
        ASSERT_EQ(points.size(), static_cast<size_t>(n));
        // The comparison below is exact, so the order of the float operations matters: the step is
        // rounded first and then multiplied by i. Working out 2 * pi * i / n instead could differ
        // in the last bit and fail.
        const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            const float a = step * static_cast<float>(i);
            EXPECT_EQ(points[static_cast<size_t>(i)],
                      (Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}))
                << n << " segments, point " << i;
        }
    }
}
