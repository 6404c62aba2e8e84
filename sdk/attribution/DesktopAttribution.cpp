/*
 * Turns events into single JSON lines and hands them to events_. Calls must come in the order
 * Init, Start, LogEvent: Start needs initialised_ and LogEvent needs started_, and a call made too
 * early only logs a warning.
 */
#include "sdk/attribution/DesktopAttribution.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.hpp"

namespace sdk {

DesktopAttribution::DesktopAttribution(std::filesystem::path eventsFile, std::function<std::string()> now)
    : events_(std::move(eventsFile), "[Attribution]"), now_(std::move(now)) {}

void DesktopAttribution::Init(std::string_view devKey, std::string_view appId) {
    initialised_ = !devKey.empty() && !appId.empty();
    if (!initialised_) engine::Log::Warning("[Attribution] Init without a developer key or an app id");
}

void DesktopAttribution::Start() {
    if (!initialised_) {
        engine::Log::Warning("[Attribution] Start before a successful Init is ignored");
        return;
    }
    started_ = true;
    engine::Log::Info("[Attribution] Started");
}

void DesktopAttribution::LogEvent(std::string_view name, std::span<const AttributionValue> values) {
    if (!started_) {
        engine::Log::Warning("[Attribution] Event before start dropped: " + std::string(name));
        return;
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Ordered JSON keeps the order given. A repeated name keeps its first position but takes the
    // last value.
    for (const AttributionValue& value : values) params[value.first] = value.second;
    nlohmann::ordered_json line;
    line["time"] = now_ ? now_() : std::string();
    line["name"] = name;
    line["params"] = std::move(params);
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced, where the default
    // handler would throw.
    events_.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    if (debug_) engine::Log::Debug("[Attribution] Event " + std::string(name));
}

}  // namespace sdk
