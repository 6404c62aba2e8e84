#pragma once
// MainThreadDispatcher: the queue through which other threads hand work to the main thread. Each frame the
// dispatcher runs every queued callback, then starts every queued step on its own object.

#include <functional>

#include "engine/time/Coroutine.hpp"
#include "game/core/Singleton.hpp"

namespace game {

/// Runs work queued from any thread on the main thread, once per frame; survives scene changes.
class MainThreadDispatcher : public Singleton<MainThreadDispatcher> {
public:
    // The queues are static and locked, so enqueueing needs no instance and is safe from any thread; the
    // singleton registration is not, which is why these are not reached through Instance().

    /// Queues a callback for the next pass; an empty callback is skipped.
    static void Enqueue(std::function<void()> callback);
    /// Queues a step to start on the dispatcher in the next pass; its first part runs when it starts.
    static void Enqueue(engine::Routine step);
    /// Queues a step that waits `delay` seconds of scaled game time after its start and then calls
    /// `callback`.
    static void Enqueue(std::function<void()> callback, float delay);

protected:
    void OnAwake() override;
    /// The pass: callbacks first (a failing one ends the pass; the rest wait for the next frame), then steps.
    void Update() override;

private:
    bool RunCallbacks();
    void StartSteps();
};

}  // namespace game
