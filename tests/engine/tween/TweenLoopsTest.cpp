#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "tests/engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using testing_tween::TweenTest;

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each quarter-second frame, 0 to 10 over one second per loop
    int stepCompletes;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, ValuesAndCallbacksPerFrame) {
    const LoopCase& c = GetParam();
    int steps = 0, completes = 0;
    Tween t = FloatTo(10, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
        EXPECT_EQ(steps, c.stepCompletes);  // the last step is reported before the completion
    });
    for (size_t i = 0; i < c.values.size(); ++i) {
        Step();
        EXPECT_FLOAT_EQ(value, c.values[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_EQ(completes, c.loops < 0 ? 0 : 1);
    EXPECT_EQ(t.IsActive(), c.loops < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(
        LoopCase{"Once", 1, LoopType::Restart, {2.5f, 5, 7.5f, 10}, 1},
        LoopCase{"ZeroMeansOnce", 0, LoopType::Yoyo, {2.5f, 5, 7.5f, 10}, 1},
        // At a loop boundary a restart shows the start again; the end shows on the last frame.
        LoopCase{"Restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}, 2},
        LoopCase{"Yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, 2},
        LoopCase{"YoyoOdd", 3, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f, 5, 7.5f, 10}, 3},
        LoopCase{"Incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}, 2},
        LoopCase{"Forever", -1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}, 2}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, LoopingForeverNeverCompletes) {
    int steps = 0, completes = 0;
    Tween t = FloatTo(360, 1).SetLoops(-1).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Step(400);
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(std::isinf(t.Duration()));
    EXPECT_FLOAT_EQ(t.Elapsed(), 100);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0);
}

TEST_F(TweenTest, OneLongFrameCrossesSeveralLoops) {
    int steps = 0;
    FloatTo(10, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    tweens.Update(2.5f, 2.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(steps, 2);
    tweens.Update(100, 100);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, TheDelayComesOnceNotPerLoop) {
    FloatTo(10, 1).SetDelay(1).SetLoops(2, LoopType::Incremental);
    Step(4);
    EXPECT_EQ(value, 0);
    Step(5);
    EXPECT_FLOAT_EQ(value, 12.5f);
}

TEST_F(TweenTest, SixtyFramesMakeASecond) {
    // Frame steps that are not exact in binary must not leave a tween one frame short.
    for (int fps : {25, 30, 60, 144}) {
        value = 0;
        Tween t = FloatTo(1, 1);
        const float dt = 1.f / static_cast<float>(fps);
        for (int i = 0; i < fps; ++i) tweens.Update(dt, dt);
        EXPECT_FALSE(t.IsActive()) << fps;
        EXPECT_EQ(value, 1) << fps;
    }
}

TEST_F(TweenTest, CompletingALoopingTweenLandsOnItsLastEnd) {
    struct Case {
        int loops;
        LoopType type;
        int framesFirst;
        float expected;
    } cases[] = {
        {2, LoopType::Yoyo, 1, 0},           // an even yoyo ends where it started
        {3, LoopType::Yoyo, 1, 10},          //
        {3, LoopType::Incremental, 5, 30},   // two more loops' worth from inside the second loop
        {3, LoopType::Restart, 1, 10},       //
        {-1, LoopType::Incremental, 6, 20},  // forever: the end of the loop it is in
    };
    for (const Case& c : cases) {
        value = 0;
        int completes = 0;
        Tween t = FloatTo(10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        Step(c.framesFirst);
        t.Complete();
        EXPECT_FLOAT_EQ(value, c.expected) << c.loops << " " << static_cast<int>(c.type);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

}  // namespace
}  // namespace engine
