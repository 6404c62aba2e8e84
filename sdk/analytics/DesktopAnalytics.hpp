#pragma once
// DesktopAnalytics: the desktop analytics service: a record file, remote settings from a file or a URL.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsService.hpp"
#include "sdk/core/CompletionQueue.hpp"
#include "sdk/core/JsonLinesFile.hpp"
#include "sdk/core/WallClockText.hpp"
#include "sdk/http/HttpCall.hpp"

namespace sdk {

class HttpClient;

/// How a DesktopAnalytics is wired.
struct DesktopAnalyticsOptions {
    /// Usually the data folder's "analytics.jsonl".
    std::filesystem::path eventsFile;
    /// Where remote settings come from: an http(s) URL, or the path of a JSON file. Empty: fetches fail.
    std::string remoteSource;
    /// Needed for a URL source; not owned, must outlive the service.
    HttpClient* http = nullptr;
    /// The time stamp of each record line.
    std::function<std::string()> now = WallClockText;
};

/// Appends events and user properties to a JSON-lines file, one compact object a line:
///   {"time":"2026-12-18T09:30:00","type":"event","name":"coin_earn","params":{"value":"50","position":"quest_panel"}}
///   {"time":"2026-12-18T09:30:00","type":"user_property","name":"total_spent","value":"-5"}
/// Parameters keep their order and type (text, whole or real number). Remote settings are read from a JSON
/// object of key to value. The dependency check answers Available when the record file can be written.
class DesktopAnalytics final : public AnalyticsService {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    explicit DesktopAnalytics(DesktopAnalyticsOptions options);
    /// Cancels a fetch in flight; its completion never runs.
    ~DesktopAnalytics() override;
    DesktopAnalytics(const DesktopAnalytics&) = delete;
    DesktopAnalytics& operator=(const DesktopAnalytics&) = delete;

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
    int Poll() override;

private:
    void Answer(Completion onDone, bool ok);
    /// Takes a fetched document in; false (logged) when it is not a settings object.
    bool TakeDocument(std::string_view text);
    std::string Now() const;

    DesktopAnalyticsOptions options_;
    JsonLinesFile events_;
    RemoteValues values_;
    CompletionQueue completions_;
    std::vector<HttpCall> fetches_;
    std::optional<std::chrono::steady_clock::time_point> lastFetch_;
};

}  // namespace sdk
