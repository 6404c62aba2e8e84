/*
 * Records service calls and answers them from the script fields. Outcomes are settled inside the
 * call, while callbacks are posted to completions_ and wait for Poll(). Defaults, fetched and
 * activated sets all pass through values_, which the getters read.
 */
#include "sdk/analytics/FakeAnalytics.hpp"

namespace sdk {

std::vector<FakeAnalytics::Event> FakeAnalytics::EventsNamed(std::string_view name) const {
    std::vector<Event> named;
    for (const Event& event : events) {
        if (event.name == name) named.push_back(event);
    }
    return named;
}

void FakeAnalytics::Answer(Completion onDone, bool ok) {
    completions_.Post([onDone = std::move(onDone), ok] {
        if (onDone) onDone(ok);
    });
}

void FakeAnalytics::CheckDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    ++dependencyChecks;
    // The status is copied now, so changing dependencyStatus before Poll() does not alter an
    // answer already queued.
    completions_.Post([onDone = std::move(onDone), status = dependencyStatus] {
        if (onDone) onDone(status);
    });
}

void FakeAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    events.push_back(Event{std::string(name), {parameters.begin(), parameters.end()}});
}

void FakeAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    userProperties.emplace_back(std::string(name), std::string(value));
}

void FakeAnalytics::SetDefaults(RemoteMap defaults, Completion onDone) {
    // The record takes its copy before the next line moves the map away.
    defaultsCalls.push_back(defaults);
    if (defaultsSucceed) values_.SetDefaults(std::move(defaults));
    Answer(std::move(onDone), defaultsSucceed);
}

void FakeAnalytics::FetchAsync(std::chrono::seconds cacheExpiration, Completion onDone) {
    fetchCalls.push_back(cacheExpiration);
    if (fetchSucceeds) values_.SetFetched(remoteValues);
    Answer(std::move(onDone), fetchSucceeds);
}

void FakeAnalytics::ActivateAsync(Completion onDone) {
    ++activateCalls;
    // Activation takes effect here, so getters see the new values before the callback runs.
    Answer(std::move(onDone), values_.Activate());
}

}  // namespace sdk
