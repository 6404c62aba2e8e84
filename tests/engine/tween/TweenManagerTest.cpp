/*
 * Checks a tween's life in the manager, from reading its start value to completion, kill or the
 * end of the manager itself. The tests drive Update() by hand with two time steps, the scaled game
 * clock first and the real clock second. Quarter-second steps are exact in binary, so many results
 * can be compared exactly. Handles are light references to a tween, and calls through one whose
 * tween has gone must do nothing.
 */
#include "engine/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using testing_tween::TweenTest;

TEST_F(TweenTest, ReadsTheStartValueWhenTheDelayEnds) {
    int completed = 0;
    Tween t = FloatTo(10, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    Step();
    EXPECT_EQ(value, 0);
    value = 4;  // moved by someone else during the delay: the tween starts from here
    Step();
    EXPECT_EQ(value, 4);
    // The delay ended exactly in the step before, with start value 4. A quarter of the remaining 6
    // is 1.5, and Elapsed() leaves the delay out.
    Step();
    EXPECT_FLOAT_EQ(value, 5.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    Step(3);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Step(4);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EveryValueTypeInterpolates) {
    int number = 0;
    Vec2 anchored{0, 0};
    Vec3 position{1, 1, 1};
    Color colour{1, 1, 1, 1};
    tweens.To<int>([&] { return number; }, [&](int v) { number = v; }, 10, 1).SetEase(Ease::Linear);
    tweens.To([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{-8, 4}, 1).SetEase(Ease::Linear);
    tweens.To([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{3, 5, 721}, 1)
        .SetEase(Ease::Linear);
    tweens.To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1).SetEase(Ease::Linear);
    Step();
    EXPECT_EQ(number, 3);  // 2.5 rounds away from zero
    Step();
    EXPECT_EQ(number, 5);
    EXPECT_EQ(anchored, (Vec2{-4, 2}));
    EXPECT_EQ(position, (Vec3{2, 3, 361}));  // rotations beyond 360 are plain numbers
    EXPECT_EQ(colour, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    Step();
    // Three quarters of 10 is 7.5, which rounds to 8.
    EXPECT_EQ(number, 8);
    Step();
    EXPECT_EQ(number, 10);
    EXPECT_EQ(position, (Vec3{3, 5, 721}));
    EXPECT_EQ(colour, Color::Clear());
}

TEST_F(TweenTest, IntegerTweensSaturateAtTheIntRange) {
    int number = INT_MIN;
    // The distance between the two ends does not fit in an int, and OutBack goes about 10% past
    // the target, so both the difference and the result need a wider type before clamping.
    tweens.To<int>([&] { return number; }, [&](int v) { number = v; }, INT_MAX, 1).SetEase(Ease::OutBack);
    int highest = INT_MIN;
    for (int i = 0; i < 8; ++i) {
        tweens.Update(0.125f, 0.125f);
        highest = std::max(highest, number);
    }
    EXPECT_EQ(highest, INT_MAX);  // the overshoot is cut at the top instead of wrapping
    EXPECT_EQ(number, INT_MAX);

    // Each loop adds 2^30, so three loops would reach 3 * 2^30, beyond the int maximum of 2^31 -
    // 1.
    number = 0;
    tweens.To<int>([&] { return number; }, [&](int v) { number = v; }, INT_MAX / 2 + 1, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Step(12);
    EXPECT_EQ(number, INT_MAX);
}

TEST_F(TweenTest, EaseChoices) {
    struct Case {
        const char* name;
        // The handle is passed by value, but the copy refers to the same tween, so the settings
        // reach it.
        std::function<void(Tween)> shape;
        float atHalf;
    } cases[] = {
        {"in-quad", [](Tween t) { t.SetEase(Ease::InQuad); }, 2.5f},
        // A curve is read over its own key times, here 0 to 2.
        {"curve", [](Tween t) { t.SetEase(AnimationCurve::Linear(0, 0, 2, 1)); }, 5},
        {"curve then ease", [](Tween t) { t.SetEase(AnimationCurve::EaseInOut()).SetEase(Ease::InQuad); },
         2.5f},
    };
    for (const Case& c : cases) {
        value = 0;
        Tween t = FloatTo(10, 1);
        c.shape(t);
        Step(2);
        EXPECT_FLOAT_EQ(value, c.atHalf) << c.name;
        // A half-finished tween would go on writing to the shared value during the next case.
        t.Kill();
    }
}

TEST_F(TweenTest, UnsetEaseIsOutQuad) {
    // FloatTo() is avoided here because it sets a linear ease. OutQuad at one half is 0.75, hence
    // 7.5.
    tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, 10, 1);
    Step(2);
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTest, RelativeAndSnapping) {
    value = 5;
    // The end value counts as an offset from the start: 5 + 3 = 8.
    FloatTo(3, 1).SetRelative();
    Vec2 anchored{0, 0};
    tweens.To([&] { return anchored; }, [&](Vec2 v) { anchored = v; }, Vec2{10, -10}, 1)
        .SetEase(Ease::Linear)
        .SetSnapping();
    tweens.Update(0.125f, 0.125f);
    EXPECT_EQ(anchored, (Vec2{1, -1}));  // 1.25 and -1.25
    Step(4);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(anchored, (Vec2{10, -10}));
}

TEST_F(TweenTest, ZeroDurationEndsAtTheNextUpdate) {
    for (float duration : {0.f, -1.f}) {
        value = 0;
        int completed = 0;
        FloatTo(3, duration).OnComplete([&] { ++completed; });
        // Creation alone writes nothing, even without a duration; the end value comes with the
        // next update, which may have a time step of zero. A negative duration behaves like zero.
        EXPECT_EQ(value, 0);
        tweens.Update(0, 0);
        EXPECT_EQ(value, 3) << duration;
        EXPECT_EQ(completed, 1) << duration;
    }
}

TEST_F(TweenTest, KillWithOrWithoutCompletion) {
    struct Case {
        bool complete;
        float delay;
        float expectedValue;
        int expectedCompletes;
    } cases[] = {
        {false, 0, 5, 0},
        {true, 0, 10, 1},
        {false, 2, 0, 0},
        {true, 2, 10, 1},  // completing during the delay still reads the start and lands on the end
    };
    for (const Case& c : cases) {
        value = 0;
        int completed = 0, killed = 0, updated = 0;
        Tween t = FloatTo(10, 1)
                      .SetDelay(c.delay)
                      .OnUpdate([&] { ++updated; })
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; });
        Step(2);
        // Cleared so that only updates caused by the kill itself are counted below.
        updated = 0;
        t.Kill(c.complete);
        EXPECT_EQ(value, c.expectedValue) << c.complete << " " << c.delay;
        EXPECT_EQ(completed, c.expectedCompletes);
        EXPECT_EQ(updated, c.expectedCompletes);  // the last value is reported like any step
        EXPECT_EQ(killed, 1);
        EXPECT_FALSE(t.IsActive());
        // The handle is dead by now, so asking for completion must not bring back the value or
        // repeat a callback, and the later steps must not either.
        t.Kill(true);
        Step(8);
        EXPECT_EQ(value, c.expectedValue);
        EXPECT_EQ(completed, c.expectedCompletes);
        EXPECT_EQ(killed, 1);
    }
}

TEST_F(TweenTest, StaleHandleNeverReachesTheTweenThatReusedItsSlot) {
    Tween old = FloatTo(10, 1);
    old.Kill();
    float other = 0;
    // Made right after the kill, this tween may take over the freed slot. The old handle must
    // still be told apart from it: a kill would stop the new tween, the delay would hold it back,
    // and the callback would fail the test.
    Tween reused = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    old.Kill();
    old.SetDelay(5).OnComplete([] { FAIL(); });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(reused.IsActive());
    EXPECT_FALSE(old == reused);
    Step(4);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(Tween().IsActive(), false);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPaused) {
    float real = 0;
    FloatTo(1, 1);
    tweens.To<float>([&] { return real; }, [&](float v) { real = v; }, 1, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    // A paused game: the scaled clock stands still while the real one advances, and
    // SetUpdate(true) puts the second tween on the real one.
    for (int i = 0; i < 2; ++i) tweens.Update(0, STEP);
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(real, 0.5f);
}

TEST_F(TweenTest, DelayedCalls) {
    struct Case {
        bool ignoreTimeScale;
        float scaledDt;
        int framesToFire;  // 0: never within the test
    } cases[] = {{false, STEP, 4}, {false, 0, 0}, {true, 0, 4}};
    for (const Case& c : cases) {
        int calls = 0;
        Tween t = tweens.DelayedCall(
            1, [&] { ++calls; }, c.ignoreTimeScale);
        int firedAt = 0;
        for (int frame = 1; frame <= 8; ++frame) {
            tweens.Update(c.scaledDt, STEP);
            // Keeps the first frame in which the call had happened; 0 means it has not fired.
            if (calls && !firedAt) firedAt = frame;
        }
        EXPECT_EQ(firedAt, c.framesToFire) << c.ignoreTimeScale << " " << c.scaledDt;
        EXPECT_LE(calls, 1);
        // In the paused case the call is still pending and would otherwise remain in the manager
        // for the next case.
        t.Kill();
    }
    int calls = 0;
    // Completing a delayed call early makes the call at once. Killing it without completion drops
    // it for good, even after the ten seconds stepped below.
    tweens.DelayedCall(5, [&] { ++calls; }).Kill(true);
    EXPECT_EQ(calls, 1);
    tweens.DelayedCall(5, [&] { ++calls; }).Kill(false);
    Step(40);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    Tween t = FloatTo(1, 1);
    Step();
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // Two and a half seconds, longer than the whole tween, so time spent paused would show as a
    // finished tween. After Play() it goes on from 0.25.
    Step(10);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    Step();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenTest, KillAllAndCounts) {
    int completed = 0;
    for (int i = 0; i < 3; ++i) FloatTo(1, 1).OnComplete([&] { ++completed; });
    EXPECT_EQ(tweens.ActiveCount(), 3);
    tweens.KillAll(true);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The handle has to notice that the manager is gone without reaching into it. Completing would
// also call a setter that writes to v, which no longer exists. Setters can still be chained, and
// the duration reads as 0.
TEST(TweenHandle, OutlivesItsManager) {
    Tween t;
    {
        TweenManager tweens;
        float v = 0;
        t = tweens.To<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    t.SetEase(Ease::InBack).SetLoops(3);
    EXPECT_EQ(t.Duration(), 0);
}

}  // namespace
}  // namespace engine
