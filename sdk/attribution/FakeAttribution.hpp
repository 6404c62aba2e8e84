#pragma once
// FakeAttribution: the attribution double for tests.

#include <string>
#include <vector>

#include "sdk/attribution/AttributionService.hpp"

namespace sdk {

/// Records every call as made; it has no rules of its own, so tests see exactly what the game asked.
class FakeAttribution final : public AttributionService {
public:
    /// One recorded event.
    struct Event {
        std::string name;
        std::vector<AttributionValue> values;
    };

    std::vector<bool> debugCalls;
    std::vector<std::pair<std::string, std::string>> initCalls;  // (devKey, appId)
    int startCalls = 0;
    std::vector<Event> events;

    void SetDebug(bool debug) override { debugCalls.push_back(debug); }
    void Init(std::string_view devKey, std::string_view appId) override {
        initCalls.emplace_back(std::string(devKey), std::string(appId));
    }
    void Start() override { ++startCalls; }
    void LogEvent(std::string_view name, std::span<const AttributionValue> values) override {
        events.push_back(Event{std::string(name), {values.begin(), values.end()}});
    }
};

}  // namespace sdk
