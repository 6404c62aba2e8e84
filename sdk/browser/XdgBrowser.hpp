#pragma once
// XdgBrowser: the desktop browser: `xdg-open URL`, started directly.

#include <string_view>
#include <vector>

#include "sdk/browser/Browser.hpp"
#include "sdk/browser/ProcessSpawn.hpp"

namespace sdk {

/// Opens URLs with xdg-open through a launcher (SpawnProcess unless a test injects its own), as the
/// argument vector {"xdg-open", url}: the URL is one argument, never shell text. Refuses anything but
/// http and https. Ended children are reaped on later calls and on destruction, never waited for.
class XdgBrowser final : public Browser {
public:
    static constexpr std::string_view OPENER = "xdg-open";

    explicit XdgBrowser(ProcessLauncher launcher = SpawnProcess);
    ~XdgBrowser() override;
    XdgBrowser(const XdgBrowser&) = delete;
    XdgBrowser& operator=(const XdgBrowser&) = delete;

    bool OpenUrl(std::string_view url) override;

private:
    void ReapEnded();

    ProcessLauncher launcher_;
    std::vector<int> children_;
};

}  // namespace sdk
