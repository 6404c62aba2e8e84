#pragma once
// HttpCall: the caller's handle on one sent request.

#include <atomic>
#include <functional>
#include <memory>

#include "engine/time/Coroutine.hpp"
#include "sdk/http/HttpResponse.hpp"

namespace sdk {

/// Runs on the main thread with the answer.
using HttpCompletion = std::function<void(const HttpResponse&)>;

/// Handle of a sent request. Copies share the request. Dropping every handle does not cancel it: a
/// fire-and-forget post still runs its completion. Main thread only, except CancelFlag's flag.
class HttpCall {
public:
    HttpCall() = default;

    /// False for a default-constructed handle, which names no request.
    bool Valid() const { return state_ != nullptr; }
    /// True once the client's Poll delivered the answer, or once the call was cancelled.
    bool Done() const;
    /// The answer; result InProgress until Done.
    const HttpResponse& Response() const;
    /// Abandons the request: the transfer is dropped, the completion never runs, and Done turns true at once
    /// with a ConnectionError "cancelled". No effect once Done.
    void Cancel();
    bool Cancelled() const;
    /// For steps that wait: `co_await call.UntilDone();` resumes in the first frame after delivery.
    engine::WaitUntil UntilDone() const;

    // Used by clients.
    static HttpCall Begin(HttpCompletion completion);
    /// Stores the answer and runs the completion, unless cancelled or already done.
    void Deliver(HttpResponse response);
    /// Set by Cancel; a worker thread may read it to drop the transfer.
    std::shared_ptr<const std::atomic<bool>> CancelFlag() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace sdk
