/*
 * Covers what happens when entries meet: replacing, mixing, layering tracks and queueing, and how
 * long entries and their handles live. Most tests set one or more entries, advance by Step and
 * compare the bone's pose, the current entry or the order of lines in the log. The numbers rest on
 * the fixture's animations, where the poses hold x at 2 and 10 and "short" lasts 0.25 s.
 */
#include <string>
#include <vector>

#include "tests/engine/skeleton/AnimationStateFixture.hpp"

using namespace engine;
using skeletontest::SkeletonStateTest;

namespace {

using Lines = std::vector<std::string>;

TEST_F(SkeletonStateTest, ReplacingWithoutMixShowsTheNewPoseAndEndsTheOldOnce) {
    state.SetAnimation(0, "pose0", true);
    Step(0.1f);
    state.SetAnimation(0, "pose10", true);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Pose().x, 10);
    Step(0.1f, 3);
    // Counted after three further frames, so an end reported again on a later frame would show.
    EXPECT_EQ(Count("end pose0"), 1u);
    EXPECT_EQ(state.GetCurrent(0)->MixingFrom(), nullptr);
}

TEST_F(SkeletonStateTest, MixCrossFadesFromThePreviousEntry) {
    state.SetAnimation(0, "pose0", true);
    Step(0.1f);
    TrackEntry& next = state.SetAnimation(0, "pose10", true);
    // The mix time is set on the entry after SetAnimation has returned, and still counts because
    // no step has run yet.
    next.mixDuration = 1;
    Step(0.5f);
    // x runs from 2 to 10, so half of the mix gives 2 + 8 x 0.5 = 6, and the angle gives 30 + 60 x
    // 0.5 = 60. At three quarters x is 8.
    EXPECT_NEAR(Pose().x, 6, 1e-5f) << "halfway from the old pose to the new one";
    EXPECT_NEAR(Pose().rotation, 60, 1e-4f);
    EXPECT_EQ(Count("end pose0"), 0u) << "still fading out";
    EXPECT_EQ(skeleton.Slots()[0].attachmentName, data->FindAttachmentName("c"))
        << "attachments switch at half";
    Step(0.25f);
    EXPECT_NEAR(Pose().x, 8, 1e-5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Pose().x, 10);
    EXPECT_EQ(Count("end pose0"), 1u);
    EXPECT_EQ(next.MixingFrom(), nullptr);
}

TEST_F(SkeletonStateTest, EmptyAnimationFadesTheTrackBackToTheSetupPose) {
    state.SetAnimation(0, "pose10", true);
    Step(0.1f);
    state.SetEmptyAnimation(0, 0.5f);
    Step(0.25f);
    // Halfway through the half-second fade, x is halfway from 10 to the setup value 0.
    EXPECT_NEAR(Pose().x, 5, 1e-5f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(Pose().x, 0);
    EXPECT_EQ(skeleton.Slots()[0].attachmentName, data->FindAttachmentName("a"))
        << "the slot's own attachment";
}

TEST_F(SkeletonStateTest, HigherTracksLayerOverLowerOnes) {
    state.SetAnimation(0, "pose0", true);
    state.SetAnimation(1, "pose10", true);
    Step(0.1f);
    EXPECT_FLOAT_EQ(Pose().x, 10);
    state.ClearTrack(1);
    Step(0.1f);
    // Track 0 kept playing beneath, so its x of 2 shows again once the layer above is gone.
    EXPECT_FLOAT_EQ(Pose().x, 2);
    EXPECT_EQ(Count("end pose10"), 1u);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}

TEST_F(SkeletonStateTest, QueuedEntryStartsAfterThePreviousPlusItsDelay) {
    struct Case {
        float delay;
        int switchStep;  // of 0.1 s steps
    };
    // The switch is due at 0.25 s plus the delay: 0.25, 0.75 and 0.15 s. With steps of 0.1 s that
    // is reached in steps 3, 8 and 2, each 0.05 s late.
    const Case cases[] = {{0, 3}, {0.5f, 8}, {-0.1f, 2}};
    for (const Case& c : cases) {
        state.ClearTracks();
        state.SetAnimation(0, "short", false);
        TrackEntry& queued = state.AddAnimation(0, "loop1", true, c.delay);
        int step = 0;
        // The limit of 20 steps turns an entry that never starts into a failed check, not an
        // endless loop.
        while (state.GetCurrent(0)->AnimationName() != "loop1" && step < 20) {
            Step(0.1f);
            ++step;
        }
        EXPECT_EQ(step, c.switchStep) << "delay " << c.delay;
        EXPECT_NEAR(queued.trackTime, 0.05, 1e-6) << "the rest of the step is not lost, delay " << c.delay;
    }
}

TEST_F(SkeletonStateTest, QueuedAfterALoopStartsAtTheEndOfTheLoopInProgress) {
    state.SetAnimation(0, "loop1", true);
    // The second loop is under way and ends at 2 s. The steps reach 1.75 s, still in "loop1", and
    // then 2.25 s, which leaves 0.25 s for the new entry.
    Step(1.25f);
    state.AddAnimation(0, "pose10", true, 0);
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "loop1");
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "pose10");
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.25, 1e-6);
    EXPECT_EQ(Count("complete loop1"), 2u);
}

TEST_F(SkeletonStateTest, QueuedOnAnEmptyTrackWaitsItsDelay) {
    state.AddAnimation(0, "pose10", true, 0.3f);
    Step(0.2f);
    EXPECT_FLOAT_EQ(Pose().x, 0);
    Step(0.2f);
    EXPECT_FLOAT_EQ(Pose().x, 10);
    // The delay of 0.3 s runs from the moment of queueing, and 0.4 s have passed.
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.1, 1e-6);
}

TEST_F(SkeletonStateTest, OneBigStepRunsThroughTheWholeQueue) {
    state.SetAnimation(0, "short", false);
    state.AddAnimation(0, "short", false, 0);
    state.AddAnimation(0, "loop1", true, 0);
    // Both short plays use 0.25 s each, which leaves 0.75 s for the loop, enough for its events at
    // 0 and 0.5.
    Step(1.25f);
    EXPECT_EQ(log, (Lines{"complete short", "end short", "complete short", "end short", "e0", "mid"}));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "loop1");
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.75, 1e-6);
}

TEST_F(SkeletonStateTest, SetAnimationDropsTheQueue) {
    state.SetAnimation(0, "short", false);
    TrackEntry& queued = state.AddAnimation(0, "loop1", true, 0);
    // The handle is taken while the entry is alive, because the plain reference must not be used
    // once SetAnimation has dropped the queue.
    TrackEntryHandle handle = queued.Handle();
    state.SetAnimation(0, "pose10", true);
    Step(1);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "pose10");
    EXPECT_EQ(Count("end loop1"), 0u) << "never started, so never ended";
    EXPECT_FALSE(handle) << "but gone";
}

TEST_F(SkeletonStateTest, HandleReadsNullOnceTheEntryHasEnded) {
    TrackEntryHandle handle = state.SetAnimation(0, "pose0", true).Handle();
    Step(0.1f);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->AnimationName(), "pose0");
    state.ClearTrack(0);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(TrackEntryHandle());
}

TEST_F(SkeletonStateTest, EntryListenersRunBeforeTheStates) {
    // The state's own listener was added first, in the fixture's constructor, so the order checked
    // here does not come from the order of adding.
    state.SetAnimation(0, "short", false).Complete().Add([this](TrackEntry&) { log.push_back("entry"); });
    Step(0.3f);
    EXPECT_EQ(log, (Lines{"entry", "complete short"}));
}

TEST_F(SkeletonStateTest, CompletionMayStartTheNextAnimation) {
    // The game's chains: each completion starts the next step on the same track.
    state.SetAnimation(0, "short", false).Complete().Add([this](TrackEntry&) {
        state.SetAnimation(0, "pose10", false).Complete().Add([this](TrackEntry&) {
            // This last play gets no listener, so the chain stops here.
            state.SetAnimation(0, "short", false);
        });
    });
    Step(0.3f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "pose10");
    // "pose10" completes at 1 s, in the second step, and its callback sets "short", which
    // completes in the third. The replaced entry ends in that third step too, after the new one's
    // completion, hence the order of the last two lines.
    Step(0.5f, 3);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "short");
    EXPECT_EQ(log, (Lines{"complete short", "end short", "complete pose10", "complete short", "end pose10"}));
}

TEST_F(SkeletonStateTest, ClearingFromInsideACallbackIsSafe) {
    state.SetAnimation(0, "loop1", true).Event().Add([this](TrackEntry&, const SkeletonEvent& e) {
        if (e.name == "mid") state.ClearTracks();
    });
    // The first "mid" already clears the tracks, yet the rest of the step's reports follow. A
    // third "mid" is not expected: its time, 2.5 s, is exactly where the step stops.
    Step(2.5f);
    EXPECT_EQ(log, (Lines{"e0", "mid", "end", "complete loop1", "e0", "mid", "end", "complete loop1", "e0",
                          "end loop1"}))
        << "what already happened in the step is still told, then the end";
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonStateTest, ListenerMayRemoveItselfAndAddOthers) {
    int first = 0, second = 0;
    // Declared before the listener because the lambda refers to it, while its value is known only
    // when Add returns.
    AnimationListeners<TrackEntry&>::Id id = 0;
    TrackEntry& e = state.SetAnimation(0, "short", true);
    id = e.Complete().Add([&](TrackEntry& entry) {
        ++first;
        entry.Complete().Remove(id);
        entry.Complete().Add([&](TrackEntry&) { ++second; });
    });
    // The steps reach 0.3, 0.6, 0.9 and 1.2 s, and each passes one multiple of 0.25 s. The first
    // completion goes to the first listener and the other three to the second.
    Step(0.3f, 4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3) << "added during a call, it waits for the next";
}

}  // namespace
