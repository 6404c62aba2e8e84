/*
 * Keeps the settings that pace ads in the key-value settings and refreshes them from the analytics
 * service's remote configuration. The static getters and setters work on the key-value settings
 * alone and need no instance. OnAwake starts a chain in which each callback begins the next step:
 * dependency check, defaults, fetch, activation; the last step copies the remote values through
 * the setters and saves them. isInitialized is set right after the dependency check and gates both
 * event logging and remote reads, so these stay open even when a later step fails.
 */
#include "game/services/GameTelemetry.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/Engine.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/Services.hpp"
#include "sdk/analytics/AnalyticsService.hpp"

namespace game {

namespace {

// Both local values matter only until something is stored under a key; from then on the stored
// value wins.
constexpr bool LOCAL_TURNON = true;
constexpr float LOCAL_SECONDS = 30;

engine::KeyValueSettings& Settings() {
    return engine::Engine::Current().GetPlatform().Settings();
}

// Reading has a side effect: a missing key is written with the local default. The first
// TurnOnAOA() with nothing stored writes 1 and returns true; later calls return what is stored,
// where any number but 0 counts as true.
bool ReadBool(std::string_view key, bool localDefault) {
    auto& settings = Settings();
    if (!settings.HasKey(key)) {
        settings.SetInt(key, localDefault ? 1 : 0);
        return localDefault;
    }
    return settings.GetInt(key, localDefault ? 1 : 0) != 0;
}

// Works as ReadBool does, with the number stored as it is: the first TimeActive() with nothing
// stored writes 30 and returns 30.
float ReadFloat(std::string_view key, float localDefault) {
    auto& settings = Settings();
    if (!settings.HasKey(key)) {
        settings.SetFloat(key, localDefault);
        return localDefault;
    }
    return settings.GetFloat(key, localDefault);
}

void WriteBool(std::string_view key, bool value) {
    Settings().SetInt(key, value ? 1 : 0);
}
void WriteFloat(std::string_view key, float value) {
    Settings().SetFloat(key, value);
}

// A callback of the service that finds its manager gone does nothing.
template <class Method>
auto Continue(GameTelemetry* self, Method method) {
    // `method` is the step of the start-up chain that follows; it receives the service's success
    // flag unchanged and decides itself whether to go on.
    return [ref = engine::Ref<GameTelemetry>(self), method](bool ok) {
        if (GameTelemetry* telemetry = ref.Get()) (telemetry->*method)(ok);
    };
}

}  // namespace

// Only the address is kept, so the Services object must outlive this manager.
GameTelemetry::GameTelemetry(Services& owner) : services(&owner) {}

bool GameTelemetry::TurnOnAdsTutorial() {
    return ReadBool(TURNON_ADS_TUTORIAL, LOCAL_TURNON);
}
void GameTelemetry::SetTurnOnAdsTutorial(bool value) {
    WriteBool(TURNON_ADS_TUTORIAL, value);
}
bool GameTelemetry::TurnOnAdsStartGame() {
    return ReadBool(TURNON_ADS_START_GAME, LOCAL_TURNON);
}
void GameTelemetry::SetTurnOnAdsStartGame(bool value) {
    WriteBool(TURNON_ADS_START_GAME, value);
}
bool GameTelemetry::TurnOnAdsEndGame() {
    return ReadBool(TURNON_ADS_END_GAME, LOCAL_TURNON);
}
void GameTelemetry::SetTurnOnAdsEndGame(bool value) {
    WriteBool(TURNON_ADS_END_GAME, value);
}
float GameTelemetry::TimeActive() {
    return ReadFloat(TIME_ACTIVE, LOCAL_SECONDS);
}
void GameTelemetry::SetTimeActive(float value) {
    WriteFloat(TIME_ACTIVE, value);
}
bool GameTelemetry::TurnOnAOA() {
    return ReadBool(TURNON_AOA, LOCAL_TURNON);
}
void GameTelemetry::SetTurnOnAOA(bool value) {
    WriteBool(TURNON_AOA, value);
}
float GameTelemetry::TimeInterCapping() {
    return ReadFloat(TIME_INTER_CAPPING, LOCAL_SECONDS);
}
void GameTelemetry::SetTimeInterCapping(float value) {
    WriteFloat(TIME_INTER_CAPPING, value);
}
float GameTelemetry::TimeInterCapping2Reward() {
    return ReadFloat(TIME_INTER_CAPPING_2REWARD, LOCAL_SECONDS);
}
void GameTelemetry::SetTimeInterCapping2Reward(float value) {
    WriteFloat(TIME_INTER_CAPPING_2REWARD, value);
}

// The caller's default counts only before initialisation. Afterwards the service answers alone,
// also for a key it has no value for; the same holds for the three getters below.
std::string GameTelemetry::GetStringValue(std::string_view key, std::string_view defaultValue) const {
    return isInitialized ? services->Analytics().GetString(key) : std::string(defaultValue);
}

std::int64_t GameTelemetry::GetLongValue(std::string_view key, std::int64_t defaultValue) const {
    return isInitialized ? services->Analytics().GetInt(key) : defaultValue;
}

bool GameTelemetry::GetBooleanValue(std::string_view key, bool defaultValue) const {
    return isInitialized ? services->Analytics().GetBool(key) : defaultValue;
}

double GameTelemetry::GetDoubleValue(std::string_view key, double defaultValue) const {
    return isInitialized ? services->Analytics().GetDouble(key) : defaultValue;
}

float GameTelemetry::GetFloatValue(std::string_view key, float defaultValue) const {
    // While uninitialised the float default passes through double and back, which changes no
    // finite value.
    const double value = GetDoubleValue(key, defaultValue);
    // Tested before the clamp: comparisons with NaN are false, so std::clamp would hand it through
    // unchanged.
    if (std::isnan(value)) return defaultValue;
    // Narrowing past the float range is undefined, and an infinity would not survive the settings file.
    constexpr double LIMIT = std::numeric_limits<float>::max();
    // A remote 1e39 becomes the largest float, about 3.4e38, and an infinity ends at the same
    // limit; 45.5 stays 45.5.
    return static_cast<float>(std::clamp(value, -LIMIT, LIMIT));
}

void GameTelemetry::LogEvent(const GameEvent& gameEvent) {
    // Events are sent from anywhere, also where no manager was ever created (tools, tests).
    GameTelemetry* telemetry = Find();
    if (!telemetry || !telemetry->isInitialized) return;
    const std::vector<sdk::AnalyticsParameter> parameters = gameEvent.BuildParameters();
    telemetry->services->Analytics().LogEvent(gameEvent.Name(), parameters);
    // ToString builds the whole text, so it is called only when the log will take it.
    if (engine::Log::IsEnabled()) engine::Log::Debug(gameEvent.ToString());
}

void GameTelemetry::SetProperty(std::string_view propertyName, std::string_view value) {
    GameTelemetry* telemetry = Find();
    if (!telemetry || !telemetry->isInitialized) return;
    telemetry->services->Analytics().SetUserProperty(propertyName, value);
}

// The answer may come after this manager is destroyed, hence the Ref in the callback instead of a
// bare `this`. Any status other than Available ends the chain in OnDependencies.
void GameTelemetry::OnAwake() {
    if (isInitialized) return;
    services->Analytics().CheckDependenciesAsync(
        [ref = engine::Ref<GameTelemetry>(this)](sdk::DependencyStatus status) {
            if (GameTelemetry* telemetry = ref.Get())
                telemetry->OnDependencies(status == sdk::DependencyStatus::Available);
        });
}

void GameTelemetry::OnDependencies(bool available) {
    if (!available) {
        engine::Log::Error("[GameTelemetry] Could not resolve all analytics dependencies: Unavailable");
        return;
    }
    engine::Log::Info("[GameTelemetry] Analytics is initialized");
    // Set before the rest of the chain because OnActivated reads through the getters above, which
    // would return their defaults while this is false. Events are sent from here on, without
    // waiting for the fetch.
    isInitialized = true;

    // The getters supply the values in force and also store any that are missing. With 45 stored
    // for time_inter_capping and a remote document without that key, the service answers 45 and
    // OnActivated writes 45 back.
    sdk::RemoteMap defaults;
    defaults.emplace(TURNON_ADS_TUTORIAL, TurnOnAdsTutorial());
    defaults.emplace(TURNON_ADS_START_GAME, TurnOnAdsStartGame());
    defaults.emplace(TURNON_ADS_END_GAME, TurnOnAdsEndGame());
    defaults.emplace(TURNON_AOA, TurnOnAOA());
    // The numbers too: the service reads 0 for a key it has no value for, so a document that leaves one out
    // would otherwise switch ad pacing off. Each keeps the value in force.
    defaults.emplace(TIME_ACTIVE, static_cast<double>(TimeActive()));
    defaults.emplace(TIME_INTER_CAPPING, static_cast<double>(TimeInterCapping()));
    defaults.emplace(TIME_INTER_CAPPING_2REWARD, static_cast<double>(TimeInterCapping2Reward()));
    engine::Log::Info("[GameTelemetry] Setting remote config defaults");
    services->Analytics().SetDefaults(std::move(defaults), Continue(this, &GameTelemetry::OnDefaultsSet));
}

// A failure here is only logged; the fetch follows either way, unlike the later steps, which stop
// the chain when they fail.
void GameTelemetry::OnDefaultsSet(bool ok) {
    if (ok) {
        engine::Log::Info("[GameTelemetry] Remote config defaults set");
    } else {
        engine::Log::Error("[GameTelemetry] Setting remote config defaults failed");
    }
    engine::Log::Info("[GameTelemetry] Fetching remote config");
    services->Analytics().FetchAsync(std::chrono::seconds(0), Continue(this, &GameTelemetry::OnFetched));
}

// On failure nothing is written, so the getters go on returning the values stored earlier or the
// local defaults.
void GameTelemetry::OnFetched(bool ok) {
    if (!ok) {
        engine::Log::Error("[GameTelemetry] Remote config fetch failed");
        return;
    }
    engine::Log::Info("[GameTelemetry] Remote config fetched, activating");
    services->Analytics().ActivateAsync(Continue(this, &GameTelemetry::OnActivated));
}

void GameTelemetry::OnActivated(bool ok) {
    if (!ok) {
        engine::Log::Error("[GameTelemetry] Remote config activation failed");
        return;
    }
    engine::Log::Info("[GameTelemetry] Remote config activated");
    // The setters are static, so plain function pointers are enough. The false passed as default
    // is not used, as isInitialized is already true in this step.
    const auto keepBool = [this](std::string_view key, void (*set)(bool)) {
        const bool value = GetBooleanValue(key, false);
        set(value);
        engine::Log::Debug(fmt::format("[GameTelemetry] {}: {}", key, value));
    };
    // Goes through GetFloatValue, so a number too large for float is limited before it is stored.
    const auto keepFloat = [this](std::string_view key, void (*set)(float)) {
        const float value = GetFloatValue(key, 0);
        set(value);
        engine::Log::Debug(fmt::format("[GameTelemetry] {}: {}", key, value));
    };
    // Each key must be paired with its own setter, and a setting added to the defaults in
    // OnDependencies needs a line here too, or its remote value never reaches the key-value
    // settings.
    keepBool(TURNON_ADS_TUTORIAL, &GameTelemetry::SetTurnOnAdsTutorial);
    keepBool(TURNON_ADS_START_GAME, &GameTelemetry::SetTurnOnAdsStartGame);
    keepBool(TURNON_ADS_END_GAME, &GameTelemetry::SetTurnOnAdsEndGame);
    keepBool(TURNON_AOA, &GameTelemetry::SetTurnOnAOA);
    keepFloat(TIME_ACTIVE, &GameTelemetry::SetTimeActive);
    keepFloat(TIME_INTER_CAPPING, &GameTelemetry::SetTimeInterCapping);
    keepFloat(TIME_INTER_CAPPING_2REWARD, &GameTelemetry::SetTimeInterCapping2Reward);
    // Written now, so a crash later in this run keeps what the server said.
    Settings().Save();
    engine::Log::Info("[GameTelemetry] Remote config activation completed");
}

}  // namespace game
