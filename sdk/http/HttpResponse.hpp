#pragma once
// HttpResponse: the answer to one request, as the main thread receives it.

#include <string>
#include <string_view>

namespace sdk {

/// How a request ended. ProtocolError: the server answered with status 400 or more.
/// DataProcessingError: the answer arrived but could not be taken in (too large, bad encoding).
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// The answer. `error` is empty exactly on Success; the body is kept for protocol errors too.
struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int statusCode = 0;  // 0 when no HTTP answer arrived
    std::string body;
    std::string error;
    bool timedOut = false;  // a ConnectionError because a connect or total timeout ran out

    bool Ok() const { return result == HttpResult::Success; }

    static HttpResponse Success(std::string body, int statusCode = 200) {
        HttpResponse response;
        response.result = HttpResult::Success;
        response.statusCode = statusCode;
        response.body = std::move(body);
        return response;
    }
    static HttpResponse Failure(HttpResult result, std::string error, int statusCode = 0) {
        HttpResponse response;
        response.result = result;
        response.statusCode = statusCode;
        response.error = std::move(error);
        return response;
    }
};

/// The enumerator's name ("ConnectionError").
constexpr std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    return "InProgress";
}

}  // namespace sdk
