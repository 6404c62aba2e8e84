#pragma once
// CompletionQueue: answers that arrive elsewhere (a worker thread, a file read) wait here for the main
// thread.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace sdk {

/// A thread-safe queue of callbacks that the main thread runs in Drain(), in the order they were posted.
class CompletionQueue {
public:
    CompletionQueue() = default;
    CompletionQueue(const CompletionQueue&) = delete;
    CompletionQueue& operator=(const CompletionQueue&) = delete;

    /// Any thread. An empty callback is skipped when drained.
    void Post(std::function<void()> work);
    /// Main thread: runs what was posted before the call and returns how many ran. Work posted while draining
    /// waits for the next drain, so a callback that posts again cannot keep one frame busy. A Drain from
    /// inside a callback does nothing.
    int Drain();
    size_t Size() const;
    /// Drops everything queued, unrun.
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_;  // kept between drains to reuse its capacity
    bool draining_ = false;                       // main thread only
};

}  // namespace sdk
