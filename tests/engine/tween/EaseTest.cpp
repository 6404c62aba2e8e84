/*
 * Checks the easing functions in two ways: properties that hold across the whole table or a family
 * of eases, and single values worked out from the formulas. The table feeds both the parameterized
 * suite and the monotonicity test, so an ease missing from it escapes both. The mirror test has
 * its own list of in, out and in-out triples. Since mirroring cannot tell whether a whole family
 * has the wrong shape, the known values pin the shapes down.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace engine {
namespace {

// The name labels failures and becomes part of the generated test name.
struct Named {
    Ease ease;
    const char* name;
};

constexpr Named ALL[] = {
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

class EveryEase : public testing::TestWithParam<Named> {};

// The ends are compared exactly, because a tween must land on its end value. Plain formulas can
// miss them: 2^(10t - 10) gives about 0.001 at t = 0, so such an ease needs its ends handled
// apart. NaN counts as the start.
TEST_P(EveryEase, LandsExactlyOnBothEndsAndClampsOutside) {
    const Ease e = GetParam().ease;
    EXPECT_EQ(Evaluate(e, 0.f), 0.f);
    EXPECT_EQ(Evaluate(e, 1.f), 1.f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.f);
    EXPECT_EQ(Evaluate(e, 7.f), 1.f);
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.f);
    for (int i = 1; i < 100; ++i) EXPECT_TRUE(std::isfinite(Evaluate(e, i / 100.f))) << i;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// the table's names must keep to that.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, testing::ValuesIn(ALL),
                         [](const testing::TestParamInfo<Named>& info) {
                             return std::string(info.param.name);
                         });

TEST(Ease, KnownValues) {
    const double pi = std::numbers::pi;
    // Some rows worked out: InOutCubic at 0.75 is 1 - 0.5³ / 2 = 0.9375. OutBounce first touches 1
    // at t = 1 / 2.75, and 0.5 lies on its second arc, at about 0.7656. OutElastic at 0.1 is 0.5 *
    // sin(30°) + 1 = 1.25, already past the end.
    struct Case {
        Ease ease;
        float t;
        double expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3},
        {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
        {Ease::InQuad, 0.5f, 0.25},
        {Ease::OutQuad, 0.5f, 0.75},
        {Ease::InOutQuad, 0.25f, 0.125},
        {Ease::InCubic, 0.5f, 0.125},
        {Ease::InOutCubic, 0.75f, 0.9375},
        {Ease::OutQuart, 0.5f, 0.9375},
        {Ease::InQuint, 0.5f, 1.0 / 32},
        {Ease::OutQuint, 0.5f, 1 - 1.0 / 32},
        {Ease::InExpo, 0.5f, 1.0 / 32},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75)},
        // The Back eases overshoot by the classic 1.70158.
        {Ease::InBack, 0.5f, 2.70158 * 0.125 - 1.70158 * 0.25},
        {Ease::OutBack, 0.5f, 1 - 2.70158 * 0.125 + 1.70158 * 0.25},
        {Ease::OutBounce, 1 / 2.75f, 1.0},
        {Ease::OutBounce, 0.5f, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        {Ease::OutElastic, 0.1f, std::pow(2, -1) * std::sin(0.25 * 2 * pi / 3) + 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
}

TEST(Ease, OutMirrorsInAndInOutIsPointSymmetric) {
    struct Family {
        Ease in, out, inOut;
    } families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    // OutQuad at 0.25, for example, must be 1 - 0.75² = 0.4375, and InOutQuad gives 0.125 there
    // because it gives 0.875 at 0.75.
    for (const Family& f : families) {
        EXPECT_NEAR(Evaluate(f.inOut, 0.5f), 0.5f, 1e-5) << static_cast<int>(f.inOut);
        for (int i = 1; i < 20; ++i) {
            const float t = i / 20.f;
            EXPECT_NEAR(Evaluate(f.out, t), 1 - Evaluate(f.in, 1 - t), 1e-5)
                << static_cast<int>(f.out) << " t=" << t;
            EXPECT_NEAR(Evaluate(f.inOut, t), 1 - Evaluate(f.inOut, 1 - t), 1e-5)
                << static_cast<int>(f.inOut) << " t=" << t;
        }
    }
}

TEST(Ease, EasesWithoutOvershootNeverGoBackwards) {
    for (const Named& n : ALL) {
        // These comparisons rely on the enum's order: the Back and Elastic eases form one unbroken
        // run and the Bounce eases come last. An ease added within or after them would be skipped
        // here without notice.
        const bool overshoots = n.ease >= Ease::InBack && n.ease <= Ease::InOutElastic;
        const bool bounces = n.ease >= Ease::InBounce;
        if (overshoots || bounces) continue;
        float previous = 0;
        for (int i = 1; i <= 200; ++i) {
            const float v = Evaluate(n.ease, i / 200.f);
            // Only the step from one sample to the next gets a rounding allowance; the upper limit
            // of 1 is strict.
            EXPECT_GE(v, previous - 1e-6f) << n.name << " at " << i;
            EXPECT_LE(v, 1.f) << n.name;
            previous = v;
        }
    }
}

TEST(Ease, BackOvershootsOnTheRightSide) {
    // Starting from the ends of the normal range means an ease that never overshoots leaves these
    // at 0 and 1 and fails below.
    float lowestIn = 0, highestOut = 1;
    for (int i = 1; i < 100; ++i) {
        lowestIn = std::min(lowestIn, Evaluate(Ease::InBack, i / 100.f));
        highestOut = std::max(highestOut, Evaluate(Ease::OutBack, i / 100.f));
    }
    // InBack is lowest near t = 0.42, where 2.70158t³ - 1.70158t² is about -0.1; OutBack peaks at
    // the mirrored point, near 0.58.
    EXPECT_NEAR(lowestIn, -0.1, 0.01);
    EXPECT_NEAR(highestOut, 1.1, 0.01);
}

}  // namespace
}  // namespace engine
