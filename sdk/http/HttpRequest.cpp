/*
 * Builds GET and POST requests and holds the text rules for what goes into them. Header names are
 * matched without regard to case; a query value is escaped, while a bad header is reported and
 * left unchanged. The two factories apply neither rule, so the caller encodes values and the
 * sending side checks headers.
 */
#include "sdk/http/HttpRequest.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace sdk {

namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsTokenChar(char c) {
    // The cast matters: std::isalnum is undefined for a negative char, which bytes from 0x80 up
    // can be.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte)) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.method = HttpMethod::Get;
    request.url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::vector<HttpHeader> headers) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    return request;
}

// The view points into this request's headers and is valid only while they are unchanged. An empty
// result can also mean a header with an empty value.
std::string_view HttpRequest::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualNoCase(header.first, name)) return header.second;
    }
    return {};
}

std::string_view ToString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
    }
    return "GET";
}

std::string EncodeQueryValue(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // High half first, then low: "&" is 0x26 and becomes "%26"; a two-byte UTF-8 character
            // becomes two escapes.
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

bool IsSendableHeader(const HttpHeader& header) {
    if (header.first.empty() || !std::all_of(header.first.begin(), header.first.end(), IsTokenChar))
        return false;
    // An empty value passes; only the name must be non-empty.
    return header.second.find_first_of("\r\n") == std::string::npos;
}

}  // namespace sdk
