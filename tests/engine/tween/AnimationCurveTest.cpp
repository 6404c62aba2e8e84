/*
 * Checks curve evaluation at, between and outside the keys, including NaN times, infinite tangents
 * and curves with fewer than two keys. A key is written as time, value, incoming slope and
 * outgoing slope.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// The end tangents do not extend the curve: before 0.5 it stays at 2 and after 3 at 4. A NaN time
// gives the first key's value.
TEST(AnimationCurve, HitsKeysAndStaysFlatOutsideThem) {
    const AnimationCurve curve({{0.5f, 2, 0, 3}, {1.5f, -1, 1, 0}, {3, 4, 0, 0}});
    struct Case {
        float time, expected;
    } cases[] = {{-10, 2}, {0.5f, 2}, {1.5f, -1}, {3, 4}, {3.01f, 4}, {1e9f, 4}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected) << c.time;
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);
}

TEST(AnimationCurve, HelpersDrawALineAndASmoothStep) {
    const AnimationCurve line = AnimationCurve::Linear(0, 10, 2, 20);
    // The default step follows 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125 = 0.15625. At time 2 it
    // is past its last key and holds 1.
    const AnimationCurve step = AnimationCurve::EaseInOut();
    struct Case {
        float time, lineValue, stepValue;
    } cases[] = {{0, 10, 0}, {0.25f, 11.25f, 0.15625f}, {0.5f, 12.5f, 0.5f}, {1, 15, 1}, {2, 20, 1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(line.Evaluate(c.time), c.lineValue, 1e-5) << c.time;
        EXPECT_NEAR(step.Evaluate(c.time), c.stepValue, 1e-5) << c.time;
    }
    EXPECT_EQ(line.StartTime(), 0);
    EXPECT_EQ(line.EndTime(), 2);
}

TEST(AnimationCurve, TangentsAreSlopesPerUnitOfTime) {
    // Slope 2 at the start of a segment two seconds long: near 0 the curve rises twice as fast as time.
    const AnimationCurve curve({{0, 0, 0, 2}, {2, 1, 0, 0}});
    // A slope not scaled by the segment's length of 2 would make the first quotient about 1
    // instead of 2.
    const float h = 1e-3f;
    EXPECT_NEAR(curve.Evaluate(h) / h, 2, 0.01);
    EXPECT_NEAR((1 - curve.Evaluate(2 - h)) / h, 0, 0.01);
}

TEST(AnimationCurve, SortsKeysGivenOutOfOrder) {
    const AnimationCurve sorted = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve shuffled({sorted.Keys()[1], sorted.Keys()[0]});
    EXPECT_EQ(shuffled, sorted);
    EXPECT_NEAR(shuffled.Evaluate(0.3f), 0.3f, 1e-6);
}

// With infinite tangents the segment is a step: 1 right up to the next key, 5 exactly on it.
TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(curve.Evaluate(0.99f), 1);
    EXPECT_EQ(curve.Evaluate(1), 5);
}

TEST(AnimationCurve, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_TRUE(AnimationCurve().Empty());
    // The slopes of 1 have no effect, as there is no second key to form a segment.
    const AnimationCurve one({{2, 7, 1, 1}});
    EXPECT_EQ(one.Evaluate(-1), 7);
    EXPECT_EQ(one.Evaluate(9), 7);
}

}  // namespace
}  // namespace engine
