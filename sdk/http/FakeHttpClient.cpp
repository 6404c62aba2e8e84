/*
 * Turns each sent request into a call whose scripted answer is posted to a completion queue, so
 * completions run when Poll drains it and not inside Send. A held request gets no answer until
 * release, which then takes the same path through AnswerFor and Queue. Calls stay in a pending
 * list until a Poll finds them done.
 */
#include "sdk/http/FakeHttpClient.hpp"

#include <algorithm>
#include <utility>

#include "sdk/core/HttpUrl.hpp"

namespace sdk {

void FakeHttpClient::Answer(HttpMethod method, std::string urlPrefix, HttpResponse response, int times) {
    rules_.push_back(Rule{method, std::move(urlPrefix), std::move(response), times});
}

void FakeHttpClient::Hold(bool hold) {
    hold_ = hold;
    if (hold_) return;
    std::vector<Held> released;
    released.swap(held_);
    // Answers are chosen at release, so rules added during the hold count. A call cancelled
    // meanwhile still uses up its rule, but Deliver ignores the answer.
    for (Held& held : released) Queue(std::move(held.call), AnswerFor(held.request));
}

std::optional<HttpRequest> FakeHttpClient::LastRequest() const {
    if (requests_.empty()) return std::nullopt;
    return requests_.back();
}

HttpResponse FakeHttpClient::AnswerFor(const HttpRequest& request) {
    // The same refusals as the real client, so callers' error paths match.
    if (!IsHttpUrl(request.url)) {
        return HttpResponse::Failure(HttpResult::ConnectionError,
                                     "only http and https addresses are allowed");
    }
    for (Rule& rule : rules_) {
        if (rule.times == 0 || rule.method != request.method) continue;
        if (request.url.compare(0, rule.urlPrefix.size(), rule.urlPrefix) != 0) continue;
        // A limited rule counts down to 0 and is then skipped: times 2 serves two requests, going
        // 2, 1, 0. A negative count never changes.
        if (rule.times > 0) --rule.times;
        return rule.response;
    }
    return fallback_;
}

void FakeHttpClient::Queue(HttpCall call, HttpResponse response) {
    completions_.Post(
        [call, response = std::move(response)]() mutable { call.Deliver(std::move(response)); });
}

HttpCall FakeHttpClient::Send(HttpRequest request, HttpCompletion completion) {
    HttpCall call = HttpCall::Begin(std::move(completion));
    requests_.push_back(request);
    pending_.push_back(call);
    if (hold_) {
        held_.push_back(Held{call, std::move(request)});
    } else {
        Queue(call, AnswerFor(request));
    }
    return call;
}

int FakeHttpClient::Poll() {
    const int delivered = completions_.Drain();
    std::erase_if(pending_, [](const HttpCall& call) { return call.Done(); });
    return delivered;
}

size_t FakeHttpClient::InFlight() const {
    // Cancelled calls remain in pending_ until the next Poll, so its size alone would overcount.
    return static_cast<size_t>(
        std::count_if(pending_.begin(), pending_.end(), [](const HttpCall& call) { return !call.Done(); }));
}

}  // namespace sdk
