/*
 * Checks what callbacks may do to tweens while the manager is in the middle of an update: start
 * new ones, kill others or themselves, and complete one another. Handles are declared before the
 * tween is made and captured by reference, so a callback sees the handle assigned afterwards. The
 * common rule is that a tween already ending ignores further kills, which keeps nested calls
 * finite. ActiveCount() then shows that no tween is left over.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using testing_tween::TweenTest;

TEST_F(TweenTest, ATweenStartedInACallbackAdvancesFromTheNextFrame) {
    float second = 0;
    Tween next;
    FloatTo(1, STEP).OnComplete([&] {
        next = tweens.To<float>([&] { return second; }, [&](float v) { second = v; }, 1, 1)
                   .SetEase(Ease::Linear);
    });
    // The first tween lasts one step, so its completion starts the second within this update. The
    // newcomer must not receive this frame's time, and reaches 0.25 only in the next step.
    Step();
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(next.IsActive());
    EXPECT_EQ(second, 0);
    EXPECT_EQ(next.Elapsed(), 0);
    Step();
    EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, ATweenKilledByAnEarlierOneInTheSamePassDoesNotMoveAgain) {
    float other = 0;
    int otherUpdates = 0;
    Tween victim;
    // Tweens advance in the order they were made, so this one, made first, kills the victim before
    // its turn in the first pass.
    FloatTo(1, 1).OnUpdate([&] { victim.Kill(); });
    victim = tweens.To<float>([&] { return other; }, [&](float v) { other = v; }, 1, 1).OnUpdate([&] {
        ++otherUpdates;
    });
    Step(2);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(otherUpdates, 0);
    EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenTest, KillingItselfFromItsOwnCallbacks) {
    struct Case {
        const char* name;
        bool complete;
        float expectedValue;
        int expectedCompletes;
    } cases[] = {{"kill", false, 2.5f, 0}, {"complete", true, 10, 1}};
    for (const Case& c : cases) {
        value = 0;
        int completes = 0, updates = 0;
        Tween self;
        self = FloatTo(10, 1)
                   .OnUpdate([&] {
                       ++updates;
                       self.Kill(c.complete);
                   })
                   .OnComplete([&] {
                       ++completes;
                       self.Kill(c.complete);  // already ending: ignored
                   });
        Step(4);
        EXPECT_FLOAT_EQ(value, c.expectedValue) << c.name;
        EXPECT_EQ(completes, c.expectedCompletes) << c.name;
        EXPECT_EQ(updates, 1 + c.expectedCompletes) << c.name;
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST_F(TweenTest, ACallbackKeepsItsCapturesWhileItKillsItsTweenAndStartsAnother) {
    // The captures live inside the tween's pooled slot; the slot must not be reused or moved under a
    // running callback, even when the pool grows from inside it.
    auto label = std::make_shared<std::string>("hero walk to the next room");
    std::vector<Tween> started;
    std::string seen;
    Tween self;
    self = FloatTo(1, 1).OnUpdate([&, label] {
        self.Kill();
        for (int i = 0; i < 64; ++i) started.push_back(tweens.DelayedCall(1, [] {}));
        seen = *label;
    });
    // The callback now holds the only reference, so reading the string after Kill() works only if
    // the captures live until the callback returns.
    label.reset();
    Step();
    EXPECT_EQ(seen, "hero walk to the next room");
    EXPECT_EQ(tweens.ActiveCount(), 64);
    Step(4);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionsThatCompleteEachOther) {
    std::array<int, 2> completes{};
    std::array<Tween, 2> pair;
    // Completing the first completes the second, whose callback turns back to the first. That one
    // is already ending and ignores the call; otherwise the two would recurse without end.
    for (int i = 0; i < 2; ++i) {
        pair[i] = FloatTo(1, 1).OnComplete([&, i] {
            ++completes[i];
            pair[1 - i].Kill(true);
        });
    }
    pair[0].Complete();
    EXPECT_EQ(completes[0], 1);
    EXPECT_EQ(completes[1], 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllFromACallbackSparesTheTweensItStarts) {
    Tween later;
    int laterCompletes = 0;
    FloatTo(1, STEP).OnComplete([&] {
        // The calling tween is itself already ending here. The delayed call is made after the
        // sweep, so it is the one tween left, and it fires in the next step.
        tweens.KillAll(true);
        later = tweens.DelayedCall(STEP, [&] { ++laterCompletes; });
    });
    for (int i = 0; i < 3; ++i) FloatTo(1, 10);
    Step();
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Step();
    EXPECT_EQ(laterCompletes, 1);
}

TEST_F(TweenTest, KillingAfterTheManagerHasFreedTheSlot) {
    // Killing from a capture's destructor, as a component holding a handle would when it is destroyed.
    struct KillOnDestroy {
        Tween other;
        ~KillOnDestroy() { other.Kill(); }
    };
    Tween other = FloatTo(1, 1);
    auto guard = std::make_shared<KillOnDestroy>();
    guard->other = other;
    tweens.DelayedCall(STEP, [guard] {});
    // The delayed call's capture is now the sole owner. When that tween ends and its capture is
    // destroyed, the destructor calls back into the manager, which must cope with a kill during
    // its own cleanup.
    guard.reset();
    Step();
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
