#pragma once
// PlayerLink: points the services at the player record that DataManager holds.

namespace game {

class Services;
struct PlayerData;

/// Sets `services.player`: the level is PlayerData.Level, each paid rewarded impression counts in
/// PlayerData.TurnWatchReward. Without a data manager or a record the level reads 0 and nothing is counted.
void LinkPlayerRecord(Services& services);

/// TurnWatchReward += 1, saturating at the int limit.
void CountWatchReward(PlayerData& player);

}  // namespace game
