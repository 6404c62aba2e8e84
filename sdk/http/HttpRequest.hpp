#pragma once
// HttpRequest: what a caller asks of the HTTP client.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

/// The methods the game uses.
enum class HttpMethod { Get, Post };

/// One request header: name and value.
using HttpHeader = std::pair<std::string, std::string>;

/// One request with its limits. The defaults keep a dead server from holding a request for long.
struct HttpRequest {
    static constexpr std::chrono::milliseconds DEFAULT_CONNECT_TIMEOUT{10'000};
    static constexpr std::chrono::milliseconds DEFAULT_TOTAL_TIMEOUT{30'000};
    /// The answers the game reads are a few hundred bytes; a body past this is refused, not buffered.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = 4 * 1024 * 1024;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;  // sent as is (POST)
    // Both at least 1 ms: a request without a time limit is exactly what must not exist.
    std::chrono::milliseconds connectTimeout = DEFAULT_CONNECT_TIMEOUT;
    std::chrono::milliseconds totalTimeout = DEFAULT_TOTAL_TIMEOUT;
    size_t maxBodyBytes = DEFAULT_MAX_BODY_BYTES;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::vector<HttpHeader> headers = {});

    /// The value of the first header called `name` (any case); empty when there is none.
    std::string_view Header(std::string_view name) const;
};

/// "GET" or "POST".
std::string_view ToString(HttpMethod method);

/// `text` percent-encoded for a query value or a path segment: every byte but A-Z a-z 0-9 - . _ ~ becomes
/// %XX, so a value cannot add a parameter ("&"), start a fragment ("#") or end the query.
std::string EncodeQueryValue(std::string_view text);

/// Whether a header can be sent as given: a non-empty token name, and no line break in name or value (which
/// would let a value smuggle in further headers).
bool IsSendableHeader(const HttpHeader& header);

}  // namespace sdk
