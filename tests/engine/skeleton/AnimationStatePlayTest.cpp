/*
 * Plays animations mostly on a single track and checks when completions and events are reported,
 * whatever the frame length. Step updates the state and then applies it to the skeleton, and the
 * listeners run during the apply, writing to the fixture's log or to local counters. Further tests
 * cover time scales, seeking and input that cannot be used: odd deltas, unknown animations, tracks
 * out of range, missing data and a foreign skeleton.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "tests/engine/skeleton/AnimationStateFixture.hpp"

using namespace engine;
using skeletontest::SkeletonStateTest;

namespace {

using Lines = std::vector<std::string>;

// Frame steps that add up to the same play time, from many small ones to one big one.
struct Steps {
    float dt;
    int frames;
};
// Each row makes 3.5 s, for example 210 / 60 or 5 x 0.7. The extra half second keeps the third
// loop end well away from the last step, where rounding could move it.
constexpr Steps STEPS_3_5[] = {{1.0f / 60, 210}, {0.25f, 14}, {0.7f, 5}, {1.75f, 2}, {3.5f, 1}};

TEST_F(SkeletonStateTest, LoopingEntryCompletesOncePerLoopWhateverTheStep) {
    for (const Steps& s : STEPS_3_5) {
        // The entry of the previous round has a listener that refers to a counter now out of
        // scope, so it must be cleared before the next Step.
        state.ClearTracks();
        int completions = 0;
        TrackEntry& e = state.SetAnimation(0, "loop1", true);
        e.Complete().Add([&](TrackEntry&) { ++completions; });
        Step(s.dt, s.frames);
        EXPECT_EQ(completions, 3) << "dt " << s.dt;
    }
}

TEST_F(SkeletonStateTest, SinglePlayCompletesOnceWhateverTheStep) {
    for (const Steps& s : STEPS_3_5) {
        state.ClearTracks();
        int completions = 0;
        state.SetAnimation(0, "loop1", false).Complete().Add([&](TrackEntry&) { ++completions; });
        Step(s.dt, s.frames);
        // 3.5 s is well past the end of a 1 s animation, so a single play that reported every
        // multiple of its duration would count 3 here.
        EXPECT_EQ(completions, 1) << "dt " << s.dt;
    }
}

TEST_F(SkeletonStateTest, EventsFireOncePerPassAcrossWraps) {
    // Two full passes and three quarters of a third. At a wrap the order is fixed: the event at
    // the very end, the completion, then the event at time 0 of the next pass.
    const Lines expected = {"e0", "mid", "end", "complete loop1", "e0", "mid", "end", "complete loop1",
                            "e0", "mid"};
    // Rows make 2.75 s, such as 165 / 60 or 44 x 0.0625, except 0.5 x 5, which stops at 2.5 s and
    // gets a quarter second more below.
    const Steps steps[] = {{1.0f / 60, 165}, {0.0625f, 44}, {0.125f, 22}, {0.25f, 11}, {0.5f, 5}, {2.75f, 1}};
    for (const Steps& s : steps) {
        state.ClearTracks();
        state.SetAnimation(0, "loop1", true);
        // Emptied after the old entry is gone, so the "end loop1" of the previous round stays out
        // of the comparison.
        log.clear();
        Step(s.dt, s.frames);
        if (s.dt == 0.5f) Step(0.25f);  // 2.75 s in all
        EXPECT_EQ(log, expected) << "dt " << s.dt;
    }
}

TEST_F(SkeletonStateTest, EventCarriesItsPayload) {
    std::vector<SkeletonEvent> seen;
    state.SetAnimation(0, "loop1", false).Event().Add([&](TrackEntry&, const SkeletonEvent& e) {
        seen.push_back(e);
    });
    // 0.6 s passes the events at 0 and 0.5 but not the one at 1, so "mid" is the second seen.
    Step(0.6f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].name, "mid");
    EXPECT_FLOAT_EQ(seen[1].time, 0.5f);
    EXPECT_EQ(seen[1].intValue, 7) << "declared default";
    EXPECT_FLOAT_EQ(seen[1].floatValue, 0.5f) << "the key's own";
    EXPECT_EQ(seen[1].stringValue, "x");
}

TEST_F(SkeletonStateTest, SinglePlayHoldsItsEndAndReportsNothingMore) {
    state.SetAnimation(0, "loop1", false);
    // Five steps make 2 s, twice the duration; the entry stays current, with its time held at 1.
    Step(0.4f, 5);
    EXPECT_EQ(log, (Lines{"e0", "mid", "end", "complete loop1"}));
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 1);
}

TEST_F(SkeletonStateTest, CallbacksSeeThePoseOfTheirMoment) {
    // A value no pose gives, so a callback that never ran fails the check as well.
    float xAtCompletion = -1;
    state.SetAnimation(0, "pose10", false).Complete().Add([&](TrackEntry&) {
        xAtCompletion = skeleton.Bones()[0].world.x;
    });
    Step(2);
    EXPECT_FLOAT_EQ(xAtCompletion, 10) << "world transforms are updated before callbacks run";
}

TEST_F(SkeletonStateTest, TimeScalesMultiply) {
    struct Case {
        float stateScale, entryScale;
        int completions;  // after 2.5 s
    };
    // Play time is 2.5 s times both scales: 2 x 1 gives 5 s and five completions, 2 x 0.5 gives
    // 2.5 s and two. A zero, negative or NaN scale gives no completion.
    const Case cases[] = {{1, 1, 2},
                          {2, 1, 5},
                          {2, 0.5f, 2},
                          {0, 1, 0},
                          {1, 0, 0},
                          {-1, 1, 0},
                          {1, std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        state.ClearTracks();
        int completions = 0;
        state.SetTimeScale(c.stateScale);
        TrackEntry& e = state.SetAnimation(0, "loop1", true);
        e.timeScale = c.entryScale;
        e.Complete().Add([&](TrackEntry&) { ++completions; });
        Step(0.25f, 10);
        EXPECT_EQ(completions, c.completions) << c.stateScale << " x " << c.entryScale;
    }
}

TEST_F(SkeletonStateTest, UnusableDeltasMoveNothing) {
    TrackEntry& e = state.SetAnimation(0, "loop1", true);
    for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        Step(dt);
    EXPECT_EQ(e.trackTime, 0);
    // Even the event at time 0 has not fired, although the state was applied three times.
    EXPECT_TRUE(log.empty());
}

TEST_F(SkeletonStateTest, SeekingSkipsTheEventsInBetween) {
    TrackEntry& e = state.SetAnimation(0, "loop1", true);
    Step(0.1f);
    // Writing the time jumps from 0.1 over "mid" at 0.5. The next step then covers 0.9 to 1.1 and
    // reports just what lies in that stretch.
    e.trackTime = 0.9;
    log.clear();
    Step(0.2f);
    EXPECT_EQ(log, (Lines{"end", "complete loop1", "e0"}));
}

TEST_F(SkeletonStateTest, UnknownAnimationLogsAndCompletesAtTheNextStep) {
    // The capture has to exist before SetAnimation, which logs the error during the call.
    LogCapture capture;
    TrackEntry& e = state.SetAnimation(0, "nope", false);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "[Skeleton] test: unknown animation \"nope\""));
    EXPECT_TRUE(e.IsEmptyAnimation());
    int completions = 0;
    e.Complete().Add([&](TrackEntry&) { ++completions; });
    Step(1.0f / 60, 3);
    // Three steps but one completion, because the entry does not loop.
    EXPECT_EQ(completions, 1) << "a chain waiting on it goes on";
    EXPECT_TRUE(state.AddAnimation(0, "nope either", false, 0).IsEmptyAnimation());
}

TEST_F(SkeletonStateTest, TrackOutOfRangeIsRefusedAndNeverPlays) {
    LogCapture capture;
    // The first numbers outside the range on either side. The caller still gets an entry it can
    // attach listeners to, so it need not test for failure.
    for (int track : {-1, AnimationState::MAX_TRACKS}) {
        bool called = false;
        TrackEntry& e = state.SetAnimation(track, "loop1", true);
        e.Complete().Add([&](TrackEntry&) { called = true; });
        Step(2);
        EXPECT_FALSE(called) << track;
        EXPECT_EQ(state.GetCurrent(track), nullptr);
    }
    EXPECT_EQ(capture.Count(LogLevel::Error, "is out of range 0..15"), 2u);
}

TEST(SkeletonStateData, EmptyDataKnowsNoAnimationsButKeepsChainsGoing) {
    LogCapture capture;
    // A skeleton without data still gives a DataPtr that a state can be built on.
    Skeleton none(nullptr);
    AnimationState empty(none.DataPtr());
    int completions = 0;
    empty.SetAnimation(0, "idle", true).Complete().Add([&](TrackEntry&) { ++completions; });
    for (int i = 0; i < 3; ++i) {
        empty.Update(0.1f);
        empty.Apply(none);
    }
    EXPECT_EQ(completions, 3) << "an empty looping entry completes every step";
}

TEST_F(SkeletonStateTest, RefusesToPoseASkeletonOfOtherData) {
    LogCapture capture;
    // Parsed from the same text but a separate data object, so equal content is not enough to be
    // accepted.
    Skeleton other(skeletontest::Parse(skeletontest::STATE_SKELETON));
    other.FindBone("b")->pose.x = 3;
    state.SetAnimation(0, "pose10", true);
    for (int i = 0; i < 2; ++i) {
        state.Update(0.1f);
        state.Apply(other);
    }
    EXPECT_FLOAT_EQ(other.Bones()[0].pose.x, 3);
    // Two attempts leave one message, so a mistake repeated each frame does not flood the log.
    EXPECT_EQ(capture.Count(LogLevel::Error, "cannot pose a skeleton"), 1u);
}

}  // namespace
