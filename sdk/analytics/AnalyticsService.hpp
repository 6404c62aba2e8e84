#pragma once
// AnalyticsService: the analytics and remote-settings service the game reports to.

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "sdk/analytics/AnalyticsParameter.hpp"
#include "sdk/analytics/RemoteValues.hpp"

namespace sdk {

/// The answer of the dependency check.
enum class DependencyStatus { Available, Unavailable };

/// Events, user properties and remote settings. Every completion runs on the main thread inside Poll(),
/// never inside the call that started it; the game loop polls once per frame, tests poll directly.
class AnalyticsService {
public:
    /// True when the operation succeeded.
    using Completion = std::function<void(bool)>;

    virtual ~AnalyticsService() = default;

    /// Whether the service can be used in this run.
    virtual void CheckDependenciesAsync(std::function<void(DependencyStatus)> onDone) = 0;

    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    /// Registers the values readers get for keys the active remote set lacks (replacing earlier defaults).
    virtual void SetDefaults(RemoteMap defaults, Completion onDone = {}) = 0;
    /// Fetches the remote set, kept apart until ActivateAsync. A fetch that succeeded less than
    /// `cacheExpiration` ago answers from that fetch without asking the source again; zero always asks.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, Completion onDone) = 0;
    /// Makes the fetched set active; false when nothing new was fetched.
    virtual void ActivateAsync(Completion onDone) = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetInt(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;

    /// Runs the completions that are due and returns how many ran. Main thread; never waits.
    virtual int Poll() = 0;
};

}  // namespace sdk
