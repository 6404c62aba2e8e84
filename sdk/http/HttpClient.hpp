#pragma once
// HttpClient: the HTTP client the game's network code talks to.

#include <cstddef>
#include <string>
#include <vector>

#include "sdk/http/HttpCall.hpp"
#include "sdk/http/HttpRequest.hpp"

namespace sdk {

/// Requests run off the main thread; answers reach the main thread in Poll(), which the game loop calls once
/// per frame (from a frame hook), and tests call directly.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Queues `request`. `completion` (may be empty) runs in a later Poll(), never inside Send, also when
    /// the request is refused at once (a URL that is not http or https, a header with a line break).
    virtual HttpCall Send(HttpRequest request, HttpCompletion completion = {}) = 0;
    /// Delivers the answers that arrived since the last call and returns how many. Never waits.
    virtual int Poll() = 0;
    /// Requests sent and not yet delivered or cancelled.
    virtual size_t InFlight() const = 0;

    HttpCall Get(std::string url, HttpCompletion completion = {});
    HttpCall Post(std::string url, std::string body, std::vector<HttpHeader> headers,
                  HttpCompletion completion = {});
};

}  // namespace sdk
