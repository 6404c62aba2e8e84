/*
 * Checks how the render value types turn floats into ints and bytes: rounding, rectangle edges and
 * colour channels. The tests share no state; they pass literal values, many of them at the ends of
 * the int range or NaN, where a plain float-to-int conversion is undefined in C++. Two roundings
 * of rectangles are told apart: Enclosing grows outwards to whole pixels, while Covered floors
 * both edges so that neighbours tile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/RenderTypes.hpp"

using namespace engine;

namespace {

constexpr int MAX = std::numeric_limits<int>::max();
constexpr int MIN = std::numeric_limits<int>::min();

TEST(SaturatingRoundTest, SaturatesAtTheIntRangeAndMapsNanToZero) {
    const struct {
        float in;
        int out;
    } cases[] = {
        {0.4f, 0},
        {-2.6f, -3},
        {2147483520.0f, 2147483520},  // the largest float below 2^31
        {2147483648.0f, MAX},         // 2^31: one past INT_MAX
        {-2147483648.0f, MIN},
        {-3e9f, MIN},
        {3e9f, MAX},
        {std::numeric_limits<float>::infinity(), MAX},
        {-std::numeric_limits<float>::infinity(), MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturatingRound(c.in), c.out) << c.in;
}

TEST(RectITest, IntersectionOfHugeRectanglesDoesNotOverflow) {
    const RectI all{MIN / 2, MIN / 2, MAX, MAX};
    // The right edge, MAX - 10 + MAX, does not fit an int, so a sum in int would overflow.
    const RectI farRight{MAX - 10, 0, MAX, 20};
    EXPECT_EQ(RectI::Intersect(all, {10, 20, 30, 40}), (RectI{10, 20, 30, 40}));
    const RectI edge = RectI::Intersect(farRight, {MAX - 5, 5, 100, 5});
    EXPECT_EQ(edge, (RectI{MAX - 5, 5, 5, 5})) << "both right edges lie beyond INT_MAX: cut at it";
    const RectI widest = RectI::Intersect({MIN, MIN, MAX, MAX}, {-10, -10, MAX, MAX});
    EXPECT_EQ(widest, (RectI{-10, -10, 9, 9})) << "the first covers MIN..-1";
    EXPECT_TRUE(RectI::Intersect({0, 0, 10, 10}, {10, 0, 10, 10}).Empty()) << "touching is not overlapping";
    // A negative width counts as empty, not as a rectangle reaching to the left.
    EXPECT_TRUE(RectI::Intersect({0, 0, 10, 10}, {0, 0, -5, 10}).Empty());
}

TEST(RectITest, EnclosingCoversFractionsAndSaturates) {
    // The right edge 10.5 + 20 = 30.5 goes up to 31 and the left one down to 10, hence a width of
    // 21.
    EXPECT_EQ(RectI::Enclosing({10.5f, 0.2f, 20, 10}), (RectI{10, 0, 21, 11}));
    const RectI huge = RectI::Enclosing({-1e20f, -1e20f, 2e20f, 2e20f});
    EXPECT_EQ(huge.x, MIN);
    // The edges saturate at MIN and MAX, and the distance between them is again too large for an
    // int, so the width is cut as well.
    EXPECT_EQ(huge.w, MAX);
    EXPECT_TRUE(RectI::Enclosing({std::nanf(""), 0, 10, 10}).w >= 0);
}

TEST(RectITest, CoveredTakesThePixelsWhoseCornerLiesInsideSoSharedEdgesTile) {
    const struct {
        Rect in;
        RectI out;
        const char* why;
    } cases[] = {
        {{0.6f, 5.9f, 10, 4.2f}, {0, 5, 10, 5}, "bottom-right corners 1..10 and 6..10"},
        {{2, 3, 4, 5}, {2, 3, 4, 5}, "whole pixels stay as they are"},
        {{-3.5f, -0.5f, 2, 1}, {-4, -1, 2, 1}, "negative fractions round down"},
        {{4.2f, 7.2f, 0.3f, 0.2f}, {4, 7, 1, 1}, "a sliver keeps the pixel it falls in"},
        {{4, 7, 0, 3}, {4, 7, 0, 3}, "no width, no pixel"},
        {{-1e20f, 0, 2e20f, 1}, {MIN, 0, MAX, 1}, "saturated to the int range"},
        {{std::nanf(""), 0, 5, 1}, {}, "a NaN edge covers nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(RectI::Covered(c.in), c.out) << c.why;
    // Bands that share their edges at any fraction cover every row once: what a gradient or a scaled screen
    // of touching images relies on.
    for (const float step : {1.37f, 4.2f, 9.375f, 13.5f}) {
        // The first edge, 0.3, floors to row 0. The steps are all above 1, so no band needs the
        // one-pixel minimum of a sliver, which could overlap its neighbour.
        int next = 0;
        for (int i = 0; i < 50; ++i) {
            const float y0 = 0.3f + step * static_cast<float>(i),
                        y1 = 0.3f + step * static_cast<float>(i + 1);
            const RectI band = RectI::Covered({0, y0, 1, y1 - y0});
            EXPECT_EQ(band.y, next) << "step " << step << ", band " << i;
            next = band.y + band.h;
        }
    }
}

TEST(Color8Test, ClampsChannelsAndTreatsNanAsZero) {
    EXPECT_EQ(Color8::From({1, 0.5f, 0, 1}), (Color8{255, 128, 0, 255}));
    EXPECT_EQ(Color8::From({2, -1, std::nanf(""), 0.5f}), (Color8{255, 0, 0, 128}));
    // The second argument scales alpha: 0.25 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(Color8::From({1, 1, 1, 1}, 0.25f).a, 64);
    EXPECT_EQ(Color8::From({1, 1, 1, 1}, std::nanf("")).a, 0);
    EXPECT_EQ((Color8{0x12, 0x34, 0x56, 0}).Rgb(), 0x123456u);
}

}  // namespace
