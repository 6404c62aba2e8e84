/*
 * Checks the number conversions behind pixel rectangles and 8-bit colours at the edges of their
 * ranges. Floats outside the int range must saturate, NaN must give a usable value, and rectangle
 * edges must be computed without int overflow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/RenderTypes.hpp"

using namespace engine;

namespace {

constexpr int MAX = std::numeric_limits<int>::max();
constexpr int MIN = std::numeric_limits<int>::min();

// Floats just below 2^31 are 128 apart, so INT_MAX itself has no float value: the input next to
// 2147483520 is already 2^31, where a plain cast to int would be undefined.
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
    const RectI farRight{MAX - 10, 0, MAX, 20};
    EXPECT_EQ(RectI::Intersect(all, {10, 20, 30, 40}), (RectI{10, 20, 30, 40}));
    // The right edges are 2 * MAX - 10 and MAX + 95, neither of which fits an int. Cut at MAX, the
    // width is MAX - (MAX - 5) = 5.
    const RectI edge = RectI::Intersect(farRight, {MAX - 5, 5, 100, 5});
    EXPECT_EQ(edge, (RectI{MAX - 5, 5, 5, 5})) << "both right edges lie beyond INT_MAX: cut at it";
    const RectI widest = RectI::Intersect({MIN, MIN, MAX, MAX}, {-10, -10, MAX, MAX});
    EXPECT_EQ(widest, (RectI{-10, -10, 9, 9})) << "the first covers MIN..-1";
    EXPECT_TRUE(RectI::Intersect({0, 0, 10, 10}, {10, 0, 10, 10}).Empty()) << "touching is not overlapping";
    EXPECT_TRUE(RectI::Intersect({0, 0, 10, 10}, {0, 0, -5, 10}).Empty());
}

TEST(RectITest, EnclosingCoversFractionsAndSaturates) {
    // The start is rounded down and the end up: 10.5 to 30.5 becomes 10 to 31, so the width is 21,
    // not 20.
    EXPECT_EQ(RectI::Enclosing({10.5f, 0.2f, 20, 10}), (RectI{10, 0, 21, 11}));
    const RectI huge = RectI::Enclosing({-1e20f, -1e20f, 2e20f, 2e20f});
    EXPECT_EQ(huge.x, MIN);
    EXPECT_EQ(huge.w, MAX);
    EXPECT_TRUE(RectI::Enclosing({std::nanf(""), 0, 10, 10}).w >= 0);
}

TEST(Color8Test, ClampsChannelsAndTreatsNanAsZero) {
    // 0.5 * 255 = 127.5 rounds up to 128. The separate alpha factor below works alike: 0.25 * 255
    // = 63.75 gives 64.
    EXPECT_EQ(Color8::From({1, 0.5f, 0, 1}), (Color8{255, 128, 0, 255}));
    EXPECT_EQ(Color8::From({2, -1, std::nanf(""), 0.5f}), (Color8{255, 0, 0, 128}));
    EXPECT_EQ(Color8::From({1, 1, 1, 1}, 0.25f).a, 64);
    EXPECT_EQ(Color8::From({1, 1, 1, 1}, std::nanf("")).a, 0);
    EXPECT_EQ((Color8{0x12, 0x34, 0x56, 0}).Rgb(), 0x123456u);
}

}  // namespace
