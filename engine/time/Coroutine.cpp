/*
 * Passes control between coroutines by symmetric transfer: awaiting a routine stores the awaiter
 * as its continuation and jumps into the child, whose final suspend jumps back. Timed waits
 * instead hand the suspended handle to the current engine's scheduler for a later resume.
 */
#include "engine/time/Coroutine.hpp"

#include <cstdio>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Scheduler.hpp"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) const noexcept {
    // A root routine has no continuation, so the no-op handle returns control to the caller of
    // resume().
    if (auto next = h.promise().continuation) return next;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() const noexcept {
    // A step that fails ends there, like a failing callback; the frame loop goes on.
    try {
        // Rethrown only to learn its type; an awaiting routine continues as if this one had
        // returned.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Coroutine failed: ") + e.what());
    } catch (...) {
        Log::Error("Coroutine failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    handle_.promise().continuation = awaiting;
    return handle_;
}

void WaitBase::await_suspend(std::coroutine_handle<> h) {
    Engine::Current().Coroutines().SetWait(h, kind_, amount_, std::move(condition_));
}

WaitUntil::WaitUntil(std::function<bool()> condition) : WaitBase(WaitKind::Condition, 0) {
    // Tested before the move empties the parameter; an empty condition is ready at once.
    ready_ = !condition || condition();
    condition_ = std::move(condition);
}

}  // namespace engine
