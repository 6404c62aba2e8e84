#pragma once
// Steps that wait: C++20 coroutines started on a component and resumed by the engine's scheduler.
//
// g++ 12 destroys a lambda temporary twice when it stands inside a co_await expression: name predicates in a
// local first (`auto done = [&] { ... }; co_await WaitUntil(done);`).

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// A step that waits. Created suspended; runs when started on a component or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine runs it inline; the awaiter continues when it has finished.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

/// Identifies a routine started on a component, for StopCoroutine.
struct CoroutineHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

enum class WaitKind { Frames, GameSeconds, RealSeconds, Condition };

/// Common part of every wait: registers the waiting coroutine with the scheduler.
class WaitBase {
public:
    bool await_ready() const noexcept { return ready_; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}

protected:
    WaitBase(WaitKind kind, double amount) : kind_(kind), amount_(amount) {}
    WaitKind kind_;
    double amount_;
    bool ready_ = false;
    std::function<bool()> condition_;
};

/// Resumes in the next frame.
class NextFrame : public WaitBase {
public:
    NextFrame() : WaitBase(WaitKind::Frames, 1) {}
};

/// Resumes after `frames` frames (none when frames <= 0).
class WaitFrames : public WaitBase {
public:
    explicit WaitFrames(int frames) : WaitBase(WaitKind::Frames, frames) { ready_ = frames <= 0; }
};

/// Resumes after `seconds` of scaled game time: stands still at time scale 0.
class WaitForSeconds : public WaitBase {
public:
    explicit WaitForSeconds(float seconds) : WaitBase(WaitKind::GameSeconds, seconds) {}
};

/// Resumes after `seconds` of real time, whatever the time scale.
class WaitForSecondsRealtime : public WaitBase {
public:
    explicit WaitForSecondsRealtime(float seconds) : WaitBase(WaitKind::RealSeconds, seconds) {}
};

/// Resumes in the first frame in which `condition` holds; does not wait when it holds already.
class WaitUntil : public WaitBase {
public:
    explicit WaitUntil(std::function<bool()> condition);
};

}  // namespace engine
