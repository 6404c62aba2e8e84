#include "game/core/MainThreadDispatcher.hpp"

#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"

namespace game {

namespace {

// Recursive locks: the pass runs callbacks and starts steps while holding the lock, and what it runs may
// enqueue more on the main thread; that work runs in the same pass. Other threads wait until the pass is
// over.
template <class Item>
struct LockedQueue {
    std::recursive_mutex lock;
    std::deque<Item> items;
};

LockedQueue<std::function<void()>>& ActionQueue() {
    static LockedQueue<std::function<void()>> queue;
    return queue;
}

LockedQueue<engine::Routine>& EnumeratorQueue() {
    static LockedQueue<engine::Routine> queue;
    return queue;
}

// A coroutine with parameters, not a capturing lambda, so the callback lives in the coroutine frame.
engine::Routine CallAfter(std::function<void()> callback, float delay) {
    co_await engine::WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace

void MainThreadDispatcher::Enqueue(std::function<void()> callback) {
    auto& queue = ActionQueue();
    std::lock_guard guard(queue.lock);
    queue.items.push_back(std::move(callback));
}

void MainThreadDispatcher::Enqueue(engine::Routine step) {
    auto& queue = EnumeratorQueue();
    std::lock_guard guard(queue.lock);
    queue.items.push_back(std::move(step));
}

void MainThreadDispatcher::Enqueue(std::function<void()> callback, float delay) {
    Enqueue(CallAfter(std::move(callback), delay));
}

void MainThreadDispatcher::OnAwake() {
    engine::Engine::Current().Scenes().DontDestroyOnLoad(gameObject());
}

void MainThreadDispatcher::Update() {
    if (RunCallbacks()) StartSteps();
}

bool MainThreadDispatcher::RunCallbacks() {
    auto& queue = ActionQueue();
    std::lock_guard guard(queue.lock);
    while (!queue.items.empty()) {
        std::function<void()> callback = std::move(queue.items.front());
        queue.items.pop_front();
        if (!callback) continue;
        // A failure must not escape into the frame loop; the callbacks behind it wait for the next pass.
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[MainThreadDispatcher] callback failed: ") + e.what());
            return false;
        } catch (...) {
            engine::Log::Error("[MainThreadDispatcher] callback failed");
            return false;
        }
    }
    return true;
}

void MainThreadDispatcher::StartSteps() {
    auto& queue = EnumeratorQueue();
    std::lock_guard guard(queue.lock);
    while (!queue.items.empty()) {
        engine::Routine step = std::move(queue.items.front());
        queue.items.pop_front();
        StartCoroutine(std::move(step));
    }
}

}  // namespace game
