#pragma once
// Scheduler: runs the engine's coroutines once per frame, each on its owning component.

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/time/Coroutine.hpp"

namespace engine {

class Component;
struct TimeState;

class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();

    /// Starts `routine` now (it runs until its first wait) and keeps it until it ends or its owner stops it.
    CoroutineHandle Start(Component* owner, Routine routine);
    void Stop(CoroutineHandle handle);
    void StopAll(const Component* owner);
    /// Resumes every routine whose wait is over; routines started during the pass wait for the next one.
    void Update();
    int RunningCount() const;
    bool IsRunning(CoroutineHandle handle) const;

    /// Called by a wait while its coroutine suspends.
    void SetWait(std::coroutine_handle<> leaf, WaitKind kind, double amount, std::function<bool()> condition);

private:
    struct Entry {
        int id = 0;
        Ref<Component> owner;
        bool hasOwner = false;
        Routine root;
        std::coroutine_handle<> leaf;
        WaitKind kind = WaitKind::Frames;
        double until = 0;
        int untilFrame = 0;
        std::function<bool()> condition;
        bool dead = false;
        bool running = false;
    };
    bool Ready(const Entry& e) const;
    void Resume(Entry& e);
    void Collect();

    const TimeState& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* current_ = nullptr;
    int nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine
