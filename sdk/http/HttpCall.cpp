/*
 * Keeps a request's completion, answer and done flag in one state shared by the copies of a
 * handle. Begin creates that state, and whichever of Deliver or Cancel comes first settles it; the
 * later one finds done set and returns. A handle without state reads as neither done nor
 * cancelled.
 */
#include "sdk/http/HttpCall.hpp"

#include <utility>

namespace sdk {

struct HttpCall::State {
    HttpCompletion completion;
    HttpResponse response;
    bool done = false;
    // Held apart from the state, so a reader of the flag does not keep the completion or the
    // response alive.
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

HttpCall HttpCall::Begin(HttpCompletion completion) {
    HttpCall call;
    call.state_ = std::make_shared<State>();
    call.state_->completion = std::move(completion);
    return call;
}

bool HttpCall::Done() const {
    return state_ && state_->done;
}

const HttpResponse& HttpCall::Response() const {
    static const HttpResponse NONE;
    return state_ ? state_->response : NONE;
}

void HttpCall::Cancel() {
    if (!state_ || state_->done) return;
    state_->cancelled->store(true);
    state_->done = true;
    state_->response = HttpResponse::Failure(HttpResult::ConnectionError, "cancelled");
    // Dropped now, so that what the completion captured does not live on with a stray handle.
    state_->completion = nullptr;
}

bool HttpCall::Cancelled() const {
    return state_ && state_->cancelled->load();
}

engine::WaitUntil HttpCall::UntilDone() const {
    // Captures the state, not the handle, so the wait survives the handle; an empty handle counts
    // as finished at once.
    std::function<bool()> done = [state = state_] { return !state || state->done; };
    return engine::WaitUntil(std::move(done));
}

void HttpCall::Deliver(HttpResponse response) {
    // A local owner: the completion may destroy the handle this was called on.
    const std::shared_ptr<State> state = state_;
    if (!state || state->done) return;
    state->done = true;
    state->response = std::move(response);
    // Taken out so that what it captured is released after this one run. Since done is already
    // set, a Deliver or Cancel from inside it has no effect.
    HttpCompletion completion = std::move(state->completion);
    state->completion = nullptr;
    if (completion) completion(state->response);
}

std::shared_ptr<const std::atomic<bool>> HttpCall::CancelFlag() const {
    if (!state_) return nullptr;
    return state_->cancelled;
}

}  // namespace sdk
