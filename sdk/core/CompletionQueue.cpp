/*
 * Collects callbacks under a mutex and runs them in batches with the mutex released. Drain swaps
 * the queued vector for the empty running one, so a callback can call Post without deadlock.
 */
#include "sdk/core/CompletionQueue.hpp"

#include <utility>

namespace sdk {

void CompletionQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(work));
}

int CompletionQueue::Drain() {
    if (draining_) return 0;
    {
        std::lock_guard lock(mutex_);
        if (queued_.empty()) return 0;
        running_.swap(queued_);
    }
    draining_ = true;
    const int count = static_cast<int>(running_.size());
    for (std::function<void()>& work : running_) {
        if (work) work();
    }
    // Cleared outside the lock: a callback's captures may post again while they are destroyed.
    running_.clear();
    draining_ = false;
    return count;
}

size_t CompletionQueue::Size() const {
    std::lock_guard lock(mutex_);
    return queued_.size();
}

void CompletionQueue::Clear() {
    // Declared outside the locked block so the callbacks are destroyed after the unlock, when
    // their captures may post again.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(queued_);
    }
}

}  // namespace sdk
