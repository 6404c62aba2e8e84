#pragma once
// FakeBrowser: the browser double for tests.

#include <string>
#include <vector>

#include "sdk/browser/Browser.hpp"

namespace sdk {

/// Records every URL it is asked to open and answers `result`.
class FakeBrowser final : public Browser {
public:
    bool result = true;
    std::vector<std::string> urls;

    bool OpenUrl(std::string_view url) override {
        urls.emplace_back(url);
        return result;
    }
};

}  // namespace sdk
