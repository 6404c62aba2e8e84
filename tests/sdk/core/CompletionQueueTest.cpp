/*
 * Checks the queue that carries work from posting threads to the thread that drains it. Several
 * threads may call Post at once, while Drain runs what has gathered on the calling thread and
 * returns a count. Work posted during a drain is left for the next one, and Clear discards what is
 * waiting.
 */
#include "sdk/core/CompletionQueue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace sdk {
namespace {

TEST(CompletionQueueTest, WorkFromManyThreadsRunsOnTheDrainingThreadInPostOrder) {
    CompletionQueue queue;
    constexpr int THREADS = 4;
    constexpr int EACH = 500;
    std::vector<std::vector<int>> seen(THREADS);
    const std::thread::id main = std::this_thread::get_id();
    int offThread = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < EACH; ++i) {
                // t and i are copied because the work runs in Drain, after the posting loop and
                // its thread have ended.
                queue.Post([&, t, i] {
                    seen[t].push_back(i);
                    if (std::this_thread::get_id() != main) ++offThread;
                });
            }
        });
    }
    int ran = 0;
    for (std::thread& worker : workers) worker.join();
    ran += queue.Drain();
    EXPECT_EQ(ran, THREADS * EACH);
    EXPECT_EQ(offThread, 0);
    for (int t = 0; t < THREADS; ++t) {
        ASSERT_EQ(seen[t].size(), size_t{EACH});
        for (int i = 0; i < EACH; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST(CompletionQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    CompletionQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
        EXPECT_EQ(queue.Drain(), 0) << "a nested drain does nothing";
    });
    queue.Post([&] { order.push_back(2); });
    queue.Post({});  // empty work is skipped, not called
    // The count of 3 takes in the empty item; the nested work was posted mid-drain and stays
    // queued, so Size is 1.
    EXPECT_EQ(queue.Drain(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Drain(), 0);
}

TEST(CompletionQueueTest, ClearDropsWorkUnrun) {
    CompletionQueue queue;
    bool ran = false;
    queue.Post([&] { ran = true; });
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace sdk
