/*
 * Launches the opener for http and https addresses and tracks the children it starts. Every
 * OpenUrl first sweeps children_, so ended processes do not pile up between calls.
 */
#include "sdk/browser/XdgBrowser.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/Log.hpp"
#include "sdk/core/HttpUrl.hpp"

namespace sdk {

XdgBrowser::XdgBrowser(ProcessLauncher launcher) : launcher_(std::move(launcher)) {}

XdgBrowser::~XdgBrowser() {
    ReapEnded();
}

void XdgBrowser::ReapEnded() {
    std::erase_if(children_, [](int pid) {
        const std::optional<int> status = ReapProcess(pid);
        // Still running, so the pid stays for a later sweep.
        if (!status) return false;
        // Status 0 and -1 (not our child) are dropped from the list without a warning.
        if (*status > 0)
            engine::Log::Warning("[Browser] xdg-open ended with status " + std::to_string(*status));
        return true;
    });
}

bool XdgBrowser::OpenUrl(std::string_view url) {
    ReapEnded();
    if (!IsHttpUrl(url)) {
        // The URL itself stays out of the log: it is not ours to print.
        engine::Log::Warning("[Browser] Refused to open an address that is not http or https");
        return false;
    }
    if (!launcher_) {
        engine::Log::Error("[Browser] No way to start a browser");
        return false;
    }
    const SpawnResult result = launcher_({std::string(OPENER), std::string(url)});
    if (!result.started) {
        engine::Log::Error("[Browser] Cannot start xdg-open: " + result.error);
        return false;
    }
    // An injected launcher may report success with pid 0; there is then nothing to reap.
    if (result.pid > 0) children_.push_back(result.pid);
    return true;
}

}  // namespace sdk
