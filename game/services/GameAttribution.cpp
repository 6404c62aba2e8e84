/*
 * Starts the attribution SDK once with the configured key and app id, then hands it game events by
 * name with their parameters as text.
 */
#include "game/services/GameAttribution.hpp"

#include "engine/platform/Log.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/Services.hpp"
#include "sdk/attribution/AttributionService.hpp"

namespace game {

GameAttribution::GameAttribution(Services& owner)
    : devKey(owner.Config().attributionDevKey),
      appID(owner.Config().attributionAppId),
      isDebug(owner.Config().attributionDebug),
      services(&owner) {}

void GameAttribution::OnAwake() {
    // A repeated OnAwake must not initialise and start the SDK a second time.
    if (isInitialized) return;
    sdk::AttributionService& sdk = services->Attribution();
    sdk.SetDebug(isDebug);
    sdk.Init(devKey, appID);
    sdk.Start();
    isInitialized = true;
    engine::Log::Info("[GameAttribution] Attribution SDK initialized");
}

void GameAttribution::LogEvent(const GameEvent& gameEvent) {
    // The list is a copy, so the event itself stays unchanged.
    const std::vector<sdk::AttributionValue> values = gameEvent.AttributionValues();
    services->Attribution().LogEvent(gameEvent.Name(), values);
}

}  // namespace game
