/*
 * Builds a GET or POST request with default limits and passes it to the virtual Send, so the
 * implementation decides how it is carried out.
 */
#include "sdk/http/HttpClient.hpp"

#include <utility>

namespace sdk {

HttpCall HttpClient::Get(std::string url, HttpCompletion completion) {
    return Send(HttpRequest::Get(std::move(url)), std::move(completion));
}

HttpCall HttpClient::Post(std::string url, std::string body, std::vector<HttpHeader> headers,
                          HttpCompletion completion) {
    return Send(HttpRequest::Post(std::move(url), std::move(body), std::move(headers)),
                std::move(completion));
}

}  // namespace sdk
