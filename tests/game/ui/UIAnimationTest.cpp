/*
 * Checks how an animation plays its list of transitions: sorted by delay plus duration, longest
 * first, started together, with one completion callback for the whole list. Single transitions are
 * also driven directly, for delay, snapping and a missing target. Time moves only through Tick, at
 * 60 frames a second, so the frame counts in the tests stand for exact times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/UIAnchorPosition.hpp"
#include "game/ui/UIAnimation.hpp"
#include "game/ui/UIScale.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using engine::GameObject;

class UIAnimationTest : public gametest::GameTest {
protected:
    // Each call adds another UIScale to the same object, which owns it. Unless a test resets the
    // target, the transition scales the object it sits on.
    UIScale& Scale(GameObject& go, float delay, float duration) {
        auto& t = go.AddComponent<UIScale>();
        t.delay = delay;
        t.duration = duration;
        return t;
    }
};

TEST_F(UIAnimationTest, ComparerPutsTheLongestTotalFirst) {
    auto& go = GameObject::Create("anim");
    struct Case {
        float delayX, durationX, delayY, durationY;
        int sign;
    } cases[] = {
        {0.3f, 0.5f, 0, 0.5f, -1},  // x is longer: x first
        {0, 0.2f, 0, 0.5f, 1},
        {0.3f, 0.2f, 0, 0.5f, 0},  // equal totals
        {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const int got =
            UIAnimation::comparer.Compare(Scale(go, c.delayX, c.durationX), Scale(go, c.delayY, c.durationY));
        // Reduces the result to -1, 0 or 1, so the comparer may return any magnitude.
        EXPECT_EQ((got > 0) - (got < 0), c.sign)
            << c.delayX << "+" << c.durationX << " vs " << c.delayY << "+" << c.durationY;
    }
}

TEST_F(UIAnimationTest, InitializeSortsLongestFirstAndEqualTotalsKeepTheirOrder) {
    auto& go = GameObject::Create("anim");
    auto& animation = go.AddComponent<UIAnimation>();
    UITransition* shortOne = &Scale(go, 0, 0.1f);
    UITransition* equalA = &Scale(go, 0.2f, 0.3f);
    UITransition* longOne = &Scale(go, 0.5f, 0.5f);
    UITransition* equalB = &Scale(go, 0, 0.5f);
    // Added with totals 0.1, 0.5, 1.0 and 0.5. Sorting must give 1.0, 0.5, 0.5, 0.1 with equalA
    // still before equalB, which an unstable sort would not guarantee.
    for (UITransition* t : {shortOne, equalA, longOne, equalB}) animation.transitions.emplace_back(t);
    animation.Initialize();
    ASSERT_EQ(animation.transitions.size(), 4u);
    EXPECT_EQ(animation.transitions[0].Get(), longOne);
    EXPECT_EQ(animation.transitions[1].Get(), equalA);
    EXPECT_EQ(animation.transitions[2].Get(), equalB);
    EXPECT_EQ(animation.transitions[3].Get(), shortOne);
}

TEST_F(UIAnimationTest, AnEmptyAnimationCompletesAtOnce) {
    auto& animation = GameObject::Create("anim").AddComponent<UIAnimation>();
    int done = 0;
    // The callback runs inside Play itself, with no Tick needed, so callers must be ready for it
    // before Play returns.
    animation.Play([&] { ++done; });
    EXPECT_EQ(done, 1);
    animation.Play();  // no callback: nothing to call
    animation.ResetState();
    EXPECT_EQ(done, 1);
}

TEST_F(UIAnimationTest, StopLeavesTargetsWhereTheyAreAndResetPutsThemAtTheStart) {
    auto& go = GameObject::Create("panel");
    auto& animation = go.AddComponent<UIAnimation>();
    UIScale& scale = Scale(go, 0, 1);
    scale.from = {0, 0, 1};
    scale.to = {1, 1, 1};
    animation.transitions.emplace_back(&scale);
    int done = 0;
    animation.Play([&] { ++done; });
    // 30 frames are half of the 1 s duration, so the scale is about halfway from 0 to 1; the
    // tolerance allows for a frame more or less.
    Tick(30);
    animation.Stop();
    const float held = go.transform().LocalScale().x;
    EXPECT_NEAR(held, 0.5f, 0.03f);
    Tick(60);
    EXPECT_EQ(go.transform().LocalScale().x, held);
    EXPECT_EQ(done, 0) << "a stopped tween does not complete";
    animation.ResetState();
    EXPECT_EQ(go.transform().LocalScale().x, 0.0f);
    EXPECT_FALSE(scale.Tween().IsActive());
}

TEST_F(UIAnimationTest, AnchorPositionWaitsItsDelayAndSnapsToWholeUnits) {
    auto& go = GameObject::Create("btn_Play");
    auto& rect = go.AddComponent<engine::RectTransform>();
    auto& move = go.AddComponent<UIAnchorPosition>();
    move.from = {0, 0};
    move.to = {101, -37};
    move.delay = 0.25f;
    move.duration = 1;
    move.snapping = true;
    int done = 0;
    move.DoTransition([&] { ++done; });
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{0, 0})) << "reset to the start first";
    Tick(15);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{0, 0})) << "still in its delay";
    // Delay and duration together take 1.25 s, or 75 frames. The 15 frames above and these 59 make
    // 74, one short of the end, so done is still 0; the two ticks after the loop pass it.
    // Unsnapped, the positions in between would be fractional, for example x = 50.5 at half the
    // way.
    for (int i = 0; i < 59; ++i) {
        Tick();
        const engine::Vec2 p = rect.AnchoredPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
    EXPECT_EQ(done, 0);
    Tick(2);
    EXPECT_EQ(rect.AnchoredPosition(), (engine::Vec2{101, -37}));
    EXPECT_EQ(done, 1);
}

TEST_F(UIAnimationTest, ATransitionWithoutTargetTouchesNothingAndCountsAsFinished) {
    auto& go = GameObject::Create("anim");
    auto& animation = go.AddComponent<UIAnimation>();
    UIScale& lost = Scale(go, 0.3f, 0.5f);
    lost.target.Reset();
    int done = 0;
    lost.DoTransition([&] { ++done; });
    EXPECT_EQ(done, 1) << "finished at once";
    EXPECT_FALSE(lost.Tween().IsActive());

    // The longest transition has lost its target: the completion waits for the one that runs.
    UIScale& kept = Scale(go, 0, 0.2f);
    kept.from = {0.5f, 0.5f, 1};
    for (UITransition* t : {static_cast<UITransition*>(&lost), static_cast<UITransition*>(&kept)})
        animation.transitions.emplace_back(t);
    // The totals are 0.8 s for the one without a target and 0.2 s for the other. After 6 frames
    // (0.1 s) nothing has completed; after 13 (about 0.22 s) the running one has.
    animation.Play([&] { ++done; });
    Tick(6);
    EXPECT_EQ(done, 1);
    Tick(7);
    EXPECT_EQ(done, 2) << "0.2 s";
    EXPECT_EQ(go.transform().LocalScale(), engine::Vec3::One());
    // Runs well past the 0.8 s of the transition without a target, to show that it does not
    // complete the animation a second time.
    Tick(60);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace game
