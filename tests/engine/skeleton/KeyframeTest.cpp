/*
 * Checks how keyed values are sampled over time, first on a bare curve and then on a real
 * skeleton. A KeyCurve turns the progress between two keys into the share of the next key's value
 * to mix in. The keyframe tests parse JSON into shared data, build a Skeleton on it, call Apply
 * with a time and a weight, and read the bone's local pose. World transforms play no part, so no
 * update is needed between Apply and the checks.
 */
#include <limits>

#include "engine/skeleton/KeyCurve.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

using namespace engine;

namespace {

TEST(SkeletonKeyCurve, ShapesTheProgressBetweenTwoKeys) {
    struct Case {
        const char* what;
        KeyCurve curve;
        float p, expected;
    };
    // The input is clamped but the result is not: p of -2 gives 0, yet the overshoot rows expect
    // values slightly outside 0 to 1. Their control points mirror each other, hence -0.0309 at 0.2
    // and 1.0309 at 0.8.
    const Case cases[] = {
        {"linear", KeyCurve::Linear(), 0.3f, 0.3f},
        {"stepped holds the first key", KeyCurve::Stepped(), 0.99f, 0},
        {"stepped reaches the next key at its time", KeyCurve::Stepped(), 1, 1},
        {"a straight bezier is linear", KeyCurve::Bezier(0.25f, 0.25f, 0.75f, 0.75f), 0.3f, 0.3f},
        {"ease in-out, symmetric", KeyCurve::Bezier(0.42f, 0, 0.58f, 1), 0.5f, 0.5f},
        {"ease in-out, early", KeyCurve::Bezier(0.42f, 0, 0.58f, 1), 0.25f, 0.12916193f},
        {"ease", KeyCurve::Bezier(0.25f, 0.1f, 0.25f, 1), 0.5f, 0.80240339f},
        {"ease, near the start", KeyCurve::Bezier(0.25f, 0.1f, 0.25f, 1), 0.1f, 0.09479631f},
        {"overshoot below", KeyCurve::Bezier(0.3f, -0.5f, 0.7f, 1.5f), 0.2f, -0.03092803f},
        {"overshoot above", KeyCurve::Bezier(0.3f, -0.5f, 0.7f, 1.5f), 0.8f, 1.03092803f},
        {"clamped below", KeyCurve::Bezier(0.3f, -0.5f, 0.7f, 1.5f), -2, 0},
        {"clamped above", KeyCurve::Linear(), 7, 1},
        {"NaN counts as the start", KeyCurve::Linear(), std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Apply(c.p), c.expected, 1e-5f) << c.what;
}

// One bone with a setup pose the keys are offsets from: translate adds, rotate adds, scale multiplies.
constexpr const char* MOVER = R"({
  "bones": [{"name": "b", "x": 1, "rotation": 10, "scaleX": 2, "scaleY": 2}],
  "animations": {"move": {"bones": {"b": {
    "translate": [{"time": 0, "x": 0}, {"time": 1, "x": 10, "curve": "stepped"},
                  {"time": 2, "x": 20, "curve": [0.42, 0, 0.58, 1]}, {"time": 3, "x": 30},
                  {"time": 3, "x": 40}],
    "rotate": [{"time": 0.5, "angle": 90}, {"time": 1.5, "angle": 180}],
    "scale": [{"time": 0, "x": 0.5, "y": 1}, {"time": 2, "x": 1.5, "y": 1}]
  }}}}
})";

TEST(SkeletonKeyframes, SampleBetweenBeforeAndAfterTheKeys) {
    struct Case {
        float time;
        float x, rotation, scaleX;
    };
    // The sampled key is put onto the setup pose. At 0.25 x is 1 + 2.5 and scaleX is 2 * 0.625; at
    // 2.25 the ease has gone 0.129162 of the way from 20 to 30, so x is 1 + 21.29162.
    const Case cases[] = {
        {0, 1, 10, 1},             // first keys; rotate has no key yet: setup rotation
        {0.25f, 3.5f, 10, 1.25f},  // linear translate and scale
        {0.5f, 6, 100, 1.5f},      // the first rotate key
        {1, 11, 145, 2},           // halfway between the rotate keys
        {1.5f, 11, 190, 2.5f},     // stepped: holds until the next key; last rotate key
        {1.999f, 11, 190, 2.999f},
        {2, 21, 190, 3},              // the stepped segment lands on its next key; last scale key
        {2.25f, 22.291619f, 190, 3},  // eased
        {2.5f, 26, 190, 3},
        {3, 41, 190, 3},  // two keys at one time: the later wins
        {5, 41, 190, 3},  // after the last key, held
    };
    auto data = skeletontest::Parse(MOVER);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    const Animation& move = *data->FindAnimation("move");
    EXPECT_FLOAT_EQ(move.Duration(), 3);
    for (const Case& c : cases) {
        // Starts each row from the same pose, so none depends on what an earlier row left behind.
        skeleton.ResetToBase();
        move.Apply(skeleton, c.time, 1);
        const BonePose& pose = skeleton.Bones()[0].pose;
        EXPECT_NEAR(pose.x, c.x, 1e-4f) << "t=" << c.time;
        EXPECT_NEAR(pose.rotation, c.rotation, 1e-4f) << "t=" << c.time;
        EXPECT_NEAR(pose.scaleX, c.scaleX, 1e-4f) << "t=" << c.time;
        EXPECT_FLOAT_EQ(pose.scaleY, 2) << "t=" << c.time;
        EXPECT_FLOAT_EQ(pose.y, 0) << "t=" << c.time;
    }
}

TEST(SkeletonKeyframes, PartialWeightBlendsFromTheCurrentValueTheShortWayRound) {
    auto data = skeletontest::Parse(R"({"bones": [{"name": "b", "rotation": 170}], "animations": {
        "turn": {"bones": {"b": {"rotate": [{"time": 0, "angle": 20}], "translate": [{"time": 0, "x": 4}]}}}}})");
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    // Half weight goes half of the way from the current pose to the sampled one: x from 0 to 4
    // gives 2, rotation from 170 to 170 + 20 gives 180. Averaging 170 with -170, the same angle as
    // 190, would give 0 instead.
    data->FindAnimation("turn")->Apply(skeleton, 0, 0.5f);
    const BonePose& pose = skeleton.Bones()[0].pose;
    EXPECT_FLOAT_EQ(pose.x, 2);
    EXPECT_NEAR(pose.rotation, 180, 1e-4f) << "from 170 to 190 the short way";
}

}  // namespace
