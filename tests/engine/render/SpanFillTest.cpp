// Convex shapes as whole-pixel rows: which pixels are covered, that shapes sharing an edge cover each pixel
// once, that far-off or broken shapes cost nothing, and that equal rows merge.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/render/SpanFill.hpp"

namespace engine {
namespace {

constexpr RectI SCREEN{0, 0, 64, 64};

// How often each pixel of the screen is covered by `rects`.
std::vector<int> Coverage(const std::vector<Rect>& rects) {
    std::vector<int> count(static_cast<size_t>(SCREEN.w * SCREEN.h), 0);
    for (const Rect& r : rects)
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x)
                ++count[static_cast<size_t>(y * SCREEN.w + x)];
    return count;
}

TEST(SpanFillTest, APixelIsCoveredWhenItsCentreIsInside) {
    SpanFill fill;
    const struct {
        std::vector<Vec2> polygon;
        std::vector<Rect> rects;
    } cases[] = {
        // Centres 2.5 … 5.5 across, 1.5 and 2.5 down: the upright box on whole pixels is one rectangle.
        {{{2, 1}, {6, 1}, {6, 3}, {2, 3}}, {{2, 1, 4, 2}}},
        // Edges through pixel centres: left and top included, right and bottom not.
        {{{2.5f, 1.5f}, {5.5f, 1.5f}, {5.5f, 3.5f}, {2.5f, 3.5f}}, {{2, 1, 3, 2}}},
        // Thinner than a pixel between two centres: nothing.
        {{{2.6f, 1}, {3.4f, 1}, {3.4f, 5}, {2.6f, 5}}, {}},
        // A right triangle: rows grow by one pixel each.
        {{{0, 0}, {4, 4}, {0, 4}}, {{0, 1, 1, 1}, {0, 2, 2, 1}, {0, 3, 3, 1}}},
    };
    for (const auto& c : cases) {
        std::vector<Rect> out;
        fill.Convex(c.polygon, SCREEN, out);
        EXPECT_EQ(out, c.rects) << c.polygon.size() << " points starting at " << c.polygon[0].x;
    }
}

TEST(SpanFillTest, ShapesSharingAnEdgeCoverEveryPixelOnce) {
    SpanFill fill;
    std::vector<Rect> out;
    // A quad split along a slanted diagonal, and a fan of slices around a centre.
    fill.Convex(std::vector<Vec2>{{3.3f, 2.7f}, {40.2f, 5.1f}, {20.6f, 50.9f}}, SCREEN, out);
    fill.Convex(std::vector<Vec2>{{40.2f, 5.1f}, {58.8f, 44.4f}, {20.6f, 50.9f}}, SCREEN, out);
    const Vec2 centre{32.25f, 31.7f};
    for (int i = 0; i < 7; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / 7;
        const float b = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / 7;
        fill.Convex(std::vector<Vec2>{centre,
                                      {centre.x + 9 * std::cos(a), centre.y + 9 * std::sin(a)},
                                      {centre.x + 9 * std::cos(b), centre.y + 9 * std::sin(b)}},
                    SCREEN, out);
    }
    std::vector<Rect> quad;
    fill.Convex(std::vector<Vec2>{{3.3f, 2.7f}, {40.2f, 5.1f}, {58.8f, 44.4f}, {20.6f, 50.9f}}, SCREEN, quad);
    const std::vector<int> parts = Coverage(out);
    const std::vector<int> whole = Coverage(quad);
    int inFan = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The fan lies inside the quad: those pixels are covered twice, once by the quad's halves.
        ASSERT_LE(parts[i], 2) << "pixel " << i;
        if (parts[i] == 2) ++inFan;
        EXPECT_EQ(parts[i] > 0, whole[i] > 0) << "pixel " << i;
    }
    EXPECT_NEAR(inFan, 3.5 * 81 * std::sin(2 * std::numbers::pi / 7), 12) << "about the heptagon's area";
}

TEST(SpanFillTest, ARingIsTheOuterShapeLessTheInnerOneAndConvexityIsToldApart) {
    SpanFill fill;
    const std::vector<Vec2> outer{{10.3f, 4.2f}, {50.6f, 9.1f}, {44.2f, 55.7f}, {6.1f, 40.4f}};
    const std::vector<Vec2> inner{{14.1f, 9.3f}, {45.2f, 13.3f}, {40.4f, 50.2f}, {11.3f, 37.1f}};
    std::vector<Rect> ring, whole, hole;
    fill.ConvexRing(outer, inner, SCREEN, ring);
    fill.Convex(outer, SCREEN, whole);
    fill.Convex(inner, SCREEN, hole);
    const std::vector<int> r = Coverage(ring), w = Coverage(whole), h = Coverage(hole);
    for (size_t i = 0; i < r.size(); ++i) ASSERT_EQ(r[i], w[i] - h[i]) << "pixel " << i;

    const struct {
        std::vector<Vec2> polygon;
        bool convex;
        float twiceArea;
    } cases[] = {
        {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, true, 16},
        {{{0, 0}, {0, 2}, {4, 2}, {4, 0}}, true, -16},         // the other way round
        {{{0, 0}, {2, 0}, {4, 0}, {4, 2}, {0, 2}}, true, 16},  // a point on a side
        {{{0, 0}, {4, 0}, {2, 1}, {4, 2}, {0, 2}}, false, 0},  // a notch
        {{{0, 0}, {4, 0}, {8, 0}}, false, 0},                  // all on one line
    };
    for (const auto& c : cases) {
        float area = -1;
        EXPECT_EQ(SpanFill::IsConvex(c.polygon, area), c.convex) << c.polygon.size();
        if (c.convex) {
            EXPECT_FLOAT_EQ(area, c.twiceArea) << c.polygon.size();
        }
    }
}

TEST(SpanFillTest, FarOffOrBrokenShapesDrawNothingAndClipToTheBounds) {
    SpanFill fill;
    std::vector<Rect> out;
    const float inf = std::numeric_limits<float>::infinity();
    fill.Convex(std::vector<Vec2>{{0, 0}, {1e30f, 0}, {0, 1e30f}}, SCREEN, out);
    EXPECT_EQ(out, (std::vector<Rect>{{0, 0, 64, 64}})) << "a huge shape fills only the screen, in one piece";
    out.clear();
    fill.Convex(std::vector<Vec2>{{0, -1e9f}, {10, -1e9f}, {10, -5e8f}}, SCREEN, out);
    fill.Convex(std::vector<Vec2>{{0, 0}, {inf, 0}, {0, 10}}, SCREEN, out);
    fill.Convex(std::vector<Vec2>{{0, 0}, {std::nanf(""), 0}, {0, 10}}, SCREEN, out);
    fill.Convex(std::vector<Vec2>{{0, 0}, {10, 0}}, SCREEN, out);
    fill.Convex(std::vector<Vec2>{{0, 0}, {10, 0}, {0, 10}}, RectI{5, 5, 0, 0}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine
