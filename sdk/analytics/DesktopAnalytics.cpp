/*
 * Writes analytics records to a file as they are logged and keeps remote settings in values_. A
 * fetch passes from FetchAsync through TakeDocument into the fetched set, and ActivateAsync then
 * makes that set the active one. The work on values_ happens at once or when an HTTP response
 * arrives, but its result goes through Answer into completions_, so callers hear of it only when
 * Poll drains that queue.
 */
#include "sdk/analytics/DesktopAnalytics.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "sdk/core/HttpUrl.hpp"
#include "sdk/http/HttpClient.hpp"

namespace sdk {

namespace {

constexpr const char* TAG = "[Analytics]";

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    // The JSON type follows the stored alternative: the text "50" stays quoted, the whole number
    // 50 does not.
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace

// The parameter is already moved from when events_ is built, so the path comes from options_,
// which must stay declared before events_.
DesktopAnalytics::DesktopAnalytics(DesktopAnalyticsOptions options)
    : options_(std::move(options)), events_(options_.eventsFile, TAG) {}

DesktopAnalytics::~DesktopAnalytics() {
    // The response callbacks capture this object and must not run once it is gone.
    for (HttpCall& call : fetches_) call.Cancel();
}

std::string DesktopAnalytics::Now() const {
    // Calling an empty std::function would throw, so without a clock the time is left as empty
    // text.
    return options_.now ? options_.now() : std::string();
}

void DesktopAnalytics::Answer(Completion onDone, bool ok) {
    completions_.Post([onDone = std::move(onDone), ok] {
        if (onDone) onDone(ok);
    });
}

void DesktopAnalytics::CheckDependenciesAsync(std::function<void(DependencyStatus)> onDone) {
    // The status is taken now, not when Poll delivers it.
    const DependencyStatus status =
        events_.CanWrite() ? DependencyStatus::Available : DependencyStatus::Unavailable;
    completions_.Post([onDone = std::move(onDone), status] {
        if (onDone) onDone(status);
    });
}

void DesktopAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    // Starting from an object makes an event without parameters write {} rather than null. A
    // repeated name keeps its first place and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) params[parameter.name] = ToJson(parameter.value);
    nlohmann::ordered_json line;
    line["time"] = Now();
    line["type"] = "event";
    line["name"] = name;
    line["params"] = std::move(params);
    // Replacement characters instead of an exception: a stray byte in a name must not lose the line.
    events_.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void DesktopAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    nlohmann::ordered_json line;
    line["time"] = Now();
    line["type"] = "user_property";
    line["name"] = name;
    line["value"] = value;
    events_.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void DesktopAnalytics::SetDefaults(RemoteMap defaults, Completion onDone) {
    values_.SetDefaults(std::move(defaults));
    Answer(std::move(onDone), true);
}

bool DesktopAnalytics::TakeDocument(std::string_view text) {
    std::string error;
    // Parsing finishes before anything is stored, so a bad document leaves both the fetched set
    // and lastFetch_ as they were.
    std::optional<RemoteMap> values = RemoteValues::ParseDocument(text, &error);
    if (!values) {
        engine::Log::Warning(std::string(TAG) + " Remote settings are unusable: " + error);
        return false;
    }
    values_.SetFetched(std::move(*values));
    lastFetch_ = std::chrono::steady_clock::now();
    return true;
}

void DesktopAnalytics::FetchAsync(std::chrono::seconds cacheExpiration, Completion onDone) {
    // Only a document that was taken in sets lastFetch_, so failures never count as cached. With
    // an expiration of 3600 s and a success 600 s ago, this answers true without reading the
    // source.
    if (lastFetch_ && cacheExpiration.count() > 0 &&
        std::chrono::steady_clock::now() - *lastFetch_ < cacheExpiration) {
        Answer(std::move(onDone), true);
        return;
    }
    const std::string& source = options_.remoteSource;
    if (source.empty()) {
        engine::Log::Warning(std::string(TAG) + " No remote settings source is configured");
        Answer(std::move(onDone), false);
        return;
    }
    if (!IsHttpUrl(source)) {
        std::string error;
        const std::optional<std::string> text = engine::ReadFile(source, &error);
        if (!text) engine::Log::Warning(std::string(TAG) + " Remote settings file cannot be read: " + error);
        // The file is read within this call; only the answer waits for Poll. A failed read skips
        // the parsing and answers false.
        Answer(std::move(onDone), text && TakeDocument(*text));
        return;
    }
    if (!options_.http) {
        engine::Log::Warning(std::string(TAG) + " Remote settings need an HTTP client");
        Answer(std::move(onDone), false);
        return;
    }
    // Finished calls are dropped before a new one is added, so the list does not grow with every
    // fetch.
    std::erase_if(fetches_, [](const HttpCall& call) { return call.Done(); });
    fetches_.push_back(
        options_.http->Get(source, [this, onDone = std::move(onDone)](const HttpResponse& response) {
            bool ok = false;
            if (response.Ok()) {
                ok = TakeDocument(response.body);
            } else {
                engine::Log::Warning(std::string(TAG) + " Remote settings request failed: " +
                                     std::string(ToString(response.result)) + " " + response.error);
            }
            // The lambda is not mutable, so its captured onDone is const and gets copied here.
            Answer(onDone, ok);
        }));
}

void DesktopAnalytics::ActivateAsync(Completion onDone) {
    // The set is switched during this call, so readers may see new values before the completion
    // runs.
    Answer(std::move(onDone), values_.Activate());
}

int DesktopAnalytics::Poll() {
    return completions_.Drain();
}

}  // namespace sdk
