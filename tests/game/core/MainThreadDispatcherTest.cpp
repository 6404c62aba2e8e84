/*
 * Queues callbacks and coroutine steps on the dispatcher, from the main thread or a worker, and
 * checks when and in what order engine ticks run them. Work goes in through static calls and is
 * carried out by the one component the fixture creates. Each noted callback records its name,
 * thread and game time in a shared record, which the tests read after ticking. Failure,
 * destruction of the dispatcher, a paused time scale and scene changes are covered too.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Coroutine.hpp"
#include "engine/time/Time.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using engine::GameObject;

/// What the queued work saw. Shared, so work left in the static queues by a failed test cannot write freed
/// memory.
struct Seen {
    // Note fills the three lists together, so an index means the same call in each; Step adds to
    // this one only.
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
    std::vector<double> times;
};

class MainThreadDispatcherTest : public gametest::GameTest {
protected:
    MainThreadDispatcherTest()
        : dispatcher(GameObject::Create("dispatcher").AddComponent<MainThreadDispatcher>()) {}

    std::function<void()> Note(std::string what) {
        // The closure owns a share of the record and never refers to the fixture, so it may
        // outlive the test.
        return [seen = seen, what = std::move(what)] {
            seen->calls.push_back(what);
            seen->threads.push_back(std::this_thread::get_id());
            seen->times.push_back(engine::Time::GameTime());
        };
    }
    const std::vector<std::string>& Calls() const { return seen->calls; }

    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    MainThreadDispatcher& dispatcher;
};

TEST_F(MainThreadDispatcherTest, WorkFromAnotherThreadRunsInOrderOnTheMainThreadInTheNextPass) {
    MainThreadDispatcher::Enqueue(Note("before"));
    std::thread worker([this] {
        for (int i = 0; i < 100; ++i) MainThreadDispatcher::Enqueue(Note(std::to_string(i)));
    });
    // Joining before the last enqueue fixes the expected order: everything from the worker
    // precedes "after".
    worker.join();
    MainThreadDispatcher::Enqueue(Note("after"));
    EXPECT_TRUE(Calls().empty()) << "nothing runs outside the dispatcher's pass";

    Tick();
    std::vector<std::string> expected{"before"};
    for (int i = 0; i < 100; ++i) expected.push_back(std::to_string(i));
    expected.push_back("after");
    EXPECT_EQ(Calls(), expected);
    for (const auto& id : seen->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, EnqueueingWhileFramesRunLosesAndReordersNothing) {
    constexpr int COUNT = 2000;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < COUNT; ++i) MainThreadDispatcher::Enqueue(Note(std::to_string(i)));
        // Set only after the last enqueue, so once the main thread sees it, all the work is queued
        // or has already run.
        done = true;
    });
    while (!done) Tick();
    worker.join();
    // Entries queued after the last pass of the loop are still waiting; this pass drains them.
    Tick();
    ASSERT_EQ(Calls().size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) ASSERT_EQ(Calls()[i], std::to_string(i));
}

// The pass goes on until the queue is empty rather than working on a snapshot, so a callback that
// always queues another would keep the frame from ending.
TEST_F(MainThreadDispatcherTest, WorkQueuedDuringThePassRunsInTheSamePass) {
    MainThreadDispatcher::Enqueue([this] {
        Note("outer")();
        MainThreadDispatcher::Enqueue(Note("inner"));
    });
    MainThreadDispatcher::Enqueue(std::function<void()>{});  // empty entries are skipped
    Tick();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer", "inner"}));
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait;
// references could dangle by the time it resumes. Calling this runs none of the body until the
// dispatcher starts it.
engine::Routine Step(std::shared_ptr<Seen> seen, std::string name) {
    seen->calls.push_back(name + " starts");
    co_await engine::WaitForSeconds(0.5f);
    seen->calls.push_back(name + " resumes");
}

// The throwing entry has already left the queue when it fails, so it is not retried and cannot
// block "c" and the step in the next frame.
TEST_F(MainThreadDispatcherTest, FailingCallbackEndsThePassAndTheRestRunNextFrame) {
    MainThreadDispatcher::Enqueue(Note("a"));
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::Enqueue(Note("c"));
    MainThreadDispatcher::Enqueue(Step(seen, "step"));
    Tick();
    EXPECT_EQ(Calls(), std::vector<std::string>{"a"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    Tick();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"a", "c", "step starts"}));
}

TEST_F(MainThreadDispatcherTest, StepsStartOnTheDispatcherAndStopWithIt) {
    MainThreadDispatcher::Enqueue(Step(seen, "s"));
    Tick();
    EXPECT_EQ(Calls(), std::vector<std::string>{"s starts"}) << "its first part runs when the pass starts it";
    engine::Object::Destroy(&dispatcher.gameObject());
    // Sixty frames are one second, twice the step's wait, so a surviving step would have resumed
    // by now.
    Tick(60);
    EXPECT_EQ(Calls(), std::vector<std::string>{"s starts"});
}

TEST_F(MainThreadDispatcherTest, DelayedCallbackRunsAfterThatMuchGameTime) {
    MainThreadDispatcher::Enqueue(Note("late"), 2.0f);
    MainThreadDispatcher::Enqueue(nullptr, 0.5f);  // nothing to call: the step just ends
    Tick();
    const double started = engine::Time::GameTime();
    // The wait began in the tick before, and 119 frames make about 1.98 s, just short of the
    // delay. The two further frames pass 2 s with one to spare for rounding.
    Tick(119);
    EXPECT_TRUE(Calls().empty());
    Tick(2);
    ASSERT_EQ(Calls(), std::vector<std::string>{"late"});
    EXPECT_NEAR(seen->times[0] - started, 2.0, gametest::STEP);
}

TEST_F(MainThreadDispatcherTest, DelayIsGameTime) {
    MainThreadDispatcher::Enqueue(Note("late"), 0.5f);
    engine::Time::SetTimeScale(0);
    // These 120 frames would be two seconds at normal speed but add no game time. Afterwards 31
    // frames give about 0.517 s, just over the delay.
    Tick(120);
    EXPECT_TRUE(Calls().empty());
    engine::Time::SetTimeScale(1);
    Tick(31);
    EXPECT_EQ(Calls(), std::vector<std::string>{"late"});
}

TEST_F(MainThreadDispatcherTest, SurvivesSceneChanges) {
    engine.Scenes().RegisterScene("Other", 1, nullptr);
    // Loading another scene clears away the old one's objects; the same dispatcher must still be
    // the instance and keep running passes.
    ASSERT_TRUE(engine.Scenes().LoadScene("Other"));
    ASSERT_EQ(MainThreadDispatcher::Instance(), &dispatcher);
    MainThreadDispatcher::Enqueue(Note("still here"));
    Tick();
    EXPECT_EQ(Calls(), std::vector<std::string>{"still here"});
}

}  // namespace
}  // namespace game
