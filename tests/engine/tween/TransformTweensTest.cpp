/*
 * Runs the transform and free-standing tweens on the engine's own frames of 1/60 s, checking
 * values midway and at the end, and that a tween ends with its object.
 */
#include "engine/object/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

using TransformTweensTest = enginetest::EngineTest;

TEST_F(TransformTweensTest, MovesScalesAndTurnsBeyondAFullTurn) {
    auto& go = GameObject::Create("a");
    DOMove(go.transform(), {6, 0, 0}, 1).SetEase(Ease::Linear);
    DOScale(go.transform(), 3, 1).SetEase(Ease::Linear);
    // Four full turns: the end angle must read back as -1440, not wrapped to 0.
    DOLocalRotate(go.transform(), {0, 0, -1440}, 1).SetEase(Ease::Linear);
    Tick(30);
    EXPECT_TRUE(NearlyEqual(go.transform().Position(), Vec3(3, 0, 0), 1e-3f));
    Tick(30);
    EXPECT_TRUE(NearlyEqual(go.transform().Position(), Vec3(6, 0, 0)));
    EXPECT_TRUE(NearlyEqual(go.transform().LocalScale(), Vec3(3, 3, 3)));
    EXPECT_FLOAT_EQ(go.transform().LocalEulerAngles().z, -1440);
}

TEST_F(TransformTweensTest, DiesWithItsObject) {
    auto& go = GameObject::Create("a");
    Tween t = DOLocalMove(go.transform(), {1, 1, 0}, 1);
    Tick(10);
    Object::Destroy(&go);
    Tick(2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TransformTweensTest, VirtualTweenAndDelayedCallRunOnTheEngine) {
    float seen = -1;
    bool called = false;
    DOVirtual(0, 10, 0.5f, [&](float v) { seen = v; }).SetEase(Ease::Linear);
    // The last argument makes the delay count real time, so it passes within the 30 frames at
    // scale 0, while the virtual tween stays at its start until the scale returns.
    DelayedCall(
        0.25f, [&] { called = true; }, true);
    Time::SetTimeScale(0);
    Tick(30);
    EXPECT_TRUE(called) << "real-time delayed call ignores the time scale";
    EXPECT_LT(seen, 0.5f);
    Time::SetTimeScale(1);
    Tick(31);
    EXPECT_FLOAT_EQ(seen, 10);
}

}  // namespace
