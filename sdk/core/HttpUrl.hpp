#pragma once
// HttpUrl: the one test of "is this a web address we may hand on" (HTTP requests, the browser, settings).

#include <string_view>

namespace sdk {

/// True for an "http://" or "https://" address (scheme in any case) with a host part and no control
/// characters. Everything else (file:, ftp:, javascript:, a bare word, an embedded line break) is refused.
bool IsHttpUrl(std::string_view url);

}  // namespace sdk
