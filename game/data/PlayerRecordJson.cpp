#include "game/data/PlayerRecordJson.hpp"

#include "engine/Engine.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerDataJson.hpp"

namespace game {

std::string PlayerRecordJson() {
    if (!engine::Engine::HasCurrent()) return "null";
    // Asked at any time: look without the accessor's error line when there is no data manager.
    const DataManager* manager = DataManager::Find();
    const PlayerData* data = manager ? manager->LoadedPlayerData() : nullptr;
    return data ? WritePlayerDataCompact(*data) : "null";
}

}  // namespace game
