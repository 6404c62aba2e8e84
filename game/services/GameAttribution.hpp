#pragma once
// GameAttribution: starts the install-attribution SDK and forwards selected events to it.

#include <string>

#include "game/core/Singleton.hpp"

namespace game {

class GameEvent;
class Services;

/// The attribution manager. Its keys come from the deployment's configuration and are never logged.
class GameAttribution : public Singleton<GameAttribution> {
public:
    explicit GameAttribution(Services& services);

    std::string devKey;
    std::string appID;
    std::string UWPAppID;  // not used on this platform
    bool isDebug = false;

    /// Sends the event's name and parameters to the attribution SDK.
    void LogEvent(const GameEvent& gameEvent);
    bool IsInitialized() const { return isInitialized; }

protected:
    void OnAwake() override;

private:
    Services* services;
    bool isInitialized = false;
};

}  // namespace game
