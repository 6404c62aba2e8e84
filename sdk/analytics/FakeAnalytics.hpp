#pragma once
// FakeAnalytics: the scriptable analytics double for tests.

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/core/CompletionQueue.hpp"

namespace sdk {

/// Records every call and answers from the script fields below; completions wait for Poll() like the real
/// service's. Remote reads go through the same RemoteValues as DesktopAnalytics.
class FakeAnalytics final : public AnalyticsService {
public:
    /// One recorded event.
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    // Script.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool defaultsSucceed = true;
    bool fetchSucceeds = true;
    RemoteMap remoteValues;  // what a successful fetch brings

    // Records.
    int dependencyChecks = 0;
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> userProperties;
    std::vector<RemoteMap> defaultsCalls;
    std::vector<std::chrono::seconds> fetchCalls;
    int activateCalls = 0;

    /// Events called `name`, in order.
    std::vector<Event> EventsNamed(std::string_view name) const;

    void CheckDependenciesAsync(std::function<void(DependencyStatus)> onDone) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetDefaults(RemoteMap defaults, Completion onDone = {}) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, Completion onDone) override;
    void ActivateAsync(Completion onDone) override;
    std::string GetString(std::string_view key) const override { return values_.GetString(key); }
    std::int64_t GetInt(std::string_view key) const override { return values_.GetInt(key); }
    double GetDouble(std::string_view key) const override { return values_.GetDouble(key); }
    bool GetBool(std::string_view key) const override { return values_.GetBool(key); }
    int Poll() override { return completions_.Drain(); }

private:
    void Answer(Completion onDone, bool ok);

    RemoteValues values_;
    CompletionQueue completions_;
};

}  // namespace sdk
