#pragma once
// GameTelemetry: starts analytics and remote settings, keeps the settings that pace ads in the key-value
// settings, and forwards the game's analytics events and user properties.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/Singleton.hpp"

namespace game {

class GameEvent;
class Services;

/// The analytics manager. The seven remote settings are read from the key-value settings at every use, so a
/// value activated now applies at once and at every later start, also offline; a missing one is first
/// written with its local default. All seven are registered with the service as defaults with the values in
/// force, so a remote document that leaves some out changes only those it defines.
class GameTelemetry : public Singleton<GameTelemetry> {
public:
    static constexpr std::string_view TURNON_ADS_TUTORIAL = "turnon_ads_tutorial";
    static constexpr std::string_view TURNON_ADS_START_GAME = "turnon_ads_start_game";
    static constexpr std::string_view TURNON_ADS_END_GAME = "turnon_ads_end_game";
    static constexpr std::string_view TIME_ACTIVE = "time_active";
    static constexpr std::string_view TURNON_AOA = "turnon_aoa";
    static constexpr std::string_view TIME_INTER_CAPPING = "time_inter_capping";
    static constexpr std::string_view TIME_INTER_CAPPING_2REWARD = "time_inter_capping_2reward";

    explicit GameTelemetry(Services& services);

    // Booleans are stored as 0 or 1, numbers as floats (seconds).
    static bool TurnOnAdsTutorial();
    static void SetTurnOnAdsTutorial(bool value);
    static bool TurnOnAdsStartGame();
    static void SetTurnOnAdsStartGame(bool value);
    static bool TurnOnAdsEndGame();
    static void SetTurnOnAdsEndGame(bool value);
    static float TimeActive();
    static void SetTimeActive(float value);
    static bool TurnOnAOA();
    static void SetTurnOnAOA(bool value);
    static float TimeInterCapping();
    static void SetTimeInterCapping(float value);
    static float TimeInterCapping2Reward();
    static void SetTimeInterCapping2Reward(float value);

    /// The service reported all its dependencies available.
    bool IsInitialized() const { return isInitialized; }

    /// The service's current remote value, or `defaultValue` while it is not initialised.
    std::string GetStringValue(std::string_view key, std::string_view defaultValue) const;
    std::int64_t GetLongValue(std::string_view key, std::int64_t defaultValue) const;
    bool GetBooleanValue(std::string_view key, bool defaultValue) const;
    double GetDoubleValue(std::string_view key, double defaultValue) const;
    /// The double value narrowed to float; beyond the float range it saturates.
    float GetFloatValue(std::string_view key, float defaultValue) const;

    /// Sends the event unless the manager is not initialised (then it is dropped, not kept for later). With
    /// no manager there is no service to send it to, and it is dropped too.
    static void LogEvent(const GameEvent& gameEvent);
    /// Sets an analytics user property, under the same rule.
    static void SetProperty(std::string_view propertyName, std::string_view value);

protected:
    /// The start-up chain: dependency check, defaults, fetch, activation.
    void OnAwake() override;

private:
    void OnDependencies(bool available);
    void OnDefaultsSet(bool ok);
    void OnFetched(bool ok);
    void OnActivated(bool ok);

    Services* services;
    bool isInitialized = false;
};

}  // namespace game
