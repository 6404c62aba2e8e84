#pragma once
// FakeHttpClient: the scriptable HTTP double for tests.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/CompletionQueue.hpp"
#include "sdk/http/HttpClient.hpp"

namespace sdk {

/// Records every request and answers it from a script, in Poll() like the real client, so code under test
/// sees the same order of events. Unscripted requests get the fallback (a ConnectionError by default).
class FakeHttpClient final : public HttpClient {
public:
    /// Answers requests whose method matches and whose URL starts with `urlPrefix`. Rules are tried in the
    /// order added; `times` < 0 answers forever, otherwise the rule is used up after `times` answers.
    void Answer(HttpMethod method, std::string urlPrefix, HttpResponse response, int times = -1);
    void SetFallback(HttpResponse response) { fallback_ = std::move(response); }
    /// While held, requests wait unanswered (a server that never replies); releasing answers them in Poll.
    void Hold(bool hold);

    /// Every request sent, in order, including refused and cancelled ones.
    const std::vector<HttpRequest>& Requests() const { return requests_; }
    /// The last request sent; none when nothing was sent.
    std::optional<HttpRequest> LastRequest() const;
    void ClearRequests() { requests_.clear(); }

    HttpCall Send(HttpRequest request, HttpCompletion completion = {}) override;
    int Poll() override;
    size_t InFlight() const override;

private:
    struct Rule {
        HttpMethod method;
        std::string urlPrefix;
        HttpResponse response;
        int times;
    };
    struct Held {
        HttpCall call;
        HttpRequest request;
    };
    HttpResponse AnswerFor(const HttpRequest& request);
    void Queue(HttpCall call, HttpResponse response);

    std::vector<Rule> rules_;
    HttpResponse fallback_ = HttpResponse::Failure(HttpResult::ConnectionError, "no scripted answer");
    std::vector<HttpRequest> requests_;
    std::vector<Held> held_;
    std::vector<HttpCall> pending_;  // sent and not yet done
    CompletionQueue completions_;
    bool hold_ = false;
};

}  // namespace sdk
