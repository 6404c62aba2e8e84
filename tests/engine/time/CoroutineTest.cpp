/*
 * Checks when the parts of a coroutine run: the first inside StartCoroutine, later ones as Tick
 * advances frames and a frame count, a scaled or real time, a nested routine or a condition lets
 * them go on. The routines write their progress through pointers into counters and logs owned by
 * the test, which compares them after a set number of frames. A routine belongs to the component
 * that started it and stops with it.
 */
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/time/Scheduler.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

struct Host : Component {};

class CoroutineTest : public enginetest::EngineTest {
protected:
    Host& host = GameObject::Create("host").AddComponent<Host>();
    std::vector<int> frames;  // frame counts at which a step resumed
    void Mark() { frames.push_back(Time::FrameCount()); }
};

Routine CountFrames(std::vector<int>* out) {
    out->push_back(Time::FrameCount());
    co_await NextFrame();
    out->push_back(Time::FrameCount());
    co_await WaitFrames(3);
    out->push_back(Time::FrameCount());
}

TEST_F(CoroutineTest, FirstPartRunsAtOnceThenOncePerFrame) {
    Tick();  // frame 0 done
    host.StartCoroutine(CountFrames(&frames));
    EXPECT_EQ(frames, (std::vector<int>{1}));
    Tick(4);
    // The earlier Tick left the frame count at 1, so the first part records 1 inside
    // StartCoroutine. The next tick runs frame 1 itself, hence the second 1, and WaitFrames(3)
    // resumes in frame 1 + 3 = 4.
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 4}));
}

struct StartsInUpdate : Component {
    std::vector<int>* frames = nullptr;
    bool started = false;
    static Routine Step(std::vector<int>* out) {
        out->push_back(Time::FrameCount());
        co_await NextFrame();
        out->push_back(Time::FrameCount());
    }
    void Update() override {
        if (started) return;
        started = true;
        StartCoroutine(Step(frames));
    }
};

// The routine starts during Update of frame 0 and must not resume later in that same frame, so its
// second record is 1.
TEST_F(CoroutineTest, NextFrameFromUpdateResumesInTheFollowingFrame) {
    auto& c = GameObject::Create("u").AddComponent<StartsInUpdate>();
    c.frames = &frames;
    Tick(3);
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));
}

Routine Sleep(std::vector<std::string>* log, float game, float real) {
    co_await WaitForSeconds(game);
    log->push_back("game");
    co_await WaitForSecondsRealtime(real);
    log->push_back("real");
}

Routine SleepReal(std::vector<std::string>* log, float real) {
    co_await WaitForSecondsRealtime(real);
    log->push_back("real-only");
}

TEST_F(CoroutineTest, ScaledWaitsStandStillAtTimeScaleZeroButRealWaitsGoOn) {
    std::vector<std::string> log;
    Time::SetTimeScale(0);
    host.StartCoroutine(Sleep(&log, 1, 1));
    host.StartCoroutine(SleepReal(&log, 0.5f));
    Tick(120);
    EXPECT_EQ(log, (std::vector<std::string>{"real-only"}));
    Time::SetTimeScale(1);
    // The game wait gained nothing during the 120 frames at scale 0 and still needs its whole
    // second, so 59 frames leave it one short. The real wait behind it starts counting only when
    // the game wait ends, which takes 60 frames more.
    Tick(59);
    EXPECT_EQ(log.size(), 1u);
    Tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"real-only", "game"})) << "exactly 60 frames of 1/60 s";
    Tick(60);
    EXPECT_EQ(log.back(), "real");
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner-start");
    co_await WaitFrames(2);
    log->push_back("inner-end");
}

Routine Outer(std::vector<std::string>* log, bool* flag) {
    co_await Inner(log);
    log->push_back("outer-after-inner");
    // Captures the pointer, not the value, so a flag set after the routine started is seen at a
    // later check.
    auto condition = [flag] { return *flag; };
    co_await WaitUntil(condition);
    log->push_back("flag");
}

TEST_F(CoroutineTest, AwaitsNestedRoutinesAndConditions) {
    std::vector<std::string> log;
    bool flag = false;
    host.StartCoroutine(Outer(&log, &flag));
    Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner-start", "inner-end", "outer-after-inner"}));
    Tick(5);
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    Tick();
    EXPECT_EQ(log.back(), "flag");
    EXPECT_EQ(engine.Coroutines().RunningCount(), 0);
}

Routine Forever(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(CoroutineTest, StopsWithItsOwnerDeactivatedOrDestroyed) {
    int a = 0, b = 0, c = 0;
    auto& other = GameObject::Create("other").AddComponent<Host>();
    auto& third = GameObject::Create("third").AddComponent<Host>();
    host.StartCoroutine(Forever(&a));
    other.StartCoroutine(Forever(&b));
    auto handle = third.StartCoroutine(Forever(&c));
    // Each counter is 1 from its start plus 2 from these ticks. Deactivating and StopCoroutine
    // hold a and c at 3, while b gets one more step.
    Tick(2);
    host.gameObject().SetActive(false);
    Object::Destroy(&other.gameObject());
    third.StopCoroutine(handle);
    Tick(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4) << "a destroyed owner still runs its steps until the end of the frame";
    EXPECT_EQ(c, 3);
    host.gameObject().SetActive(true);
    Tick(3);
    EXPECT_EQ(a, 3) << "reactivation does not resume stopped steps";
    EXPECT_EQ(engine.Coroutines().RunningCount(), 0);
    EXPECT_TRUE(host.StartCoroutine(Forever(&a)));
}

Routine StopSelf(Host* h, int* count) {
    ++*count;
    co_await NextFrame();
    // The running part still goes on to its next co_await, so count reaches 2, but the third
    // increment is never reached.
    h->StopAllCoroutines();  // stopping itself while running must be safe
    ++*count;
    co_await NextFrame();
    ++*count;
}

TEST_F(CoroutineTest, AStepMayStopItself) {
    int count = 0;
    host.StartCoroutine(StopSelf(&host, &count));
    Tick(3);
    EXPECT_EQ(count, 2);
}

}  // namespace
