#pragma once
// Browser: opens a web page (the store page) in the system's browser.

#include <string_view>

namespace sdk {

/// Hands a URL to the system. Failures are logged and answered false, never fatal.
class Browser {
public:
    virtual ~Browser() = default;
    /// True when the page was handed on; only http and https URLs are.
    virtual bool OpenUrl(std::string_view url) = 0;
};

}  // namespace sdk
