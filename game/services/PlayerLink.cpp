/*
 * Gives the services two functions that look the player record up at every call, so no pointer to
 * it is kept.
 */
#include "game/services/PlayerLink.hpp"

#include <limits>

#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/services/Services.hpp"

namespace game {

namespace {

PlayerData* Record() {
    DataManager* data = DataManager::Instance();
    return data ? data->PlayerData() : nullptr;
}

}  // namespace

void CountWatchReward(PlayerData& player) {
    // Incrementing past the int limit would be undefined behaviour, so a full count stays where it
    // is.
    if (player.TurnWatchReward < std::numeric_limits<int>::max()) ++player.TurnWatchReward;
}

void LinkPlayerRecord(Services& services) {
    services.player.level = [] {
        const PlayerData* player = Record();
        return player ? player->Level : 0;
    };
    services.player.addTurnWatchReward = [] {
        if (PlayerData* player = Record()) CountWatchReward(*player);
    };
}

}  // namespace game
