#pragma once
// CurlHttpClient: the desktop HTTP client, libcurl on one worker thread.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "sdk/core/CompletionQueue.hpp"
#include "sdk/http/HttpClient.hpp"

namespace sdk {

/// One worker thread runs every transfer at once (a curl multi handle fed from a request queue), so a slow
/// server delays only its own answer. Only http and https, also after redirects; TLS peer and host
/// verification stay on; each request's connect and total timeouts apply. Nothing here logs a URL: the
/// tracking key travels in a query. libcurl is opened, and the thread started, by the first request.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    /// Aborts the transfers in flight (their completions never run; their calls read as cancelled) and joins
    /// the worker, which wakes at once.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpCall Send(HttpRequest request, HttpCompletion completion = {}) override;
    int Poll() override;
    size_t InFlight() const override;

private:
    class Worker;
    /// The worker, started (with curl, opened then) on the first request; null without libcurl.
    Worker* Started();
    void Finish(uint64_t id, HttpResponse response);

    CompletionQueue completions_;
    std::unordered_map<uint64_t, HttpCall> inFlight_;  // main thread only
    uint64_t nextId_ = 1;
    std::unique_ptr<Worker> worker_;  // last member: its thread stops before the queue goes
};

}  // namespace sdk
