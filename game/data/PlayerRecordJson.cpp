#include "game/data/PlayerRecordJson.hpp"

#include <nlohmann/json.hpp>

#include "game/data/DataManager.hpp"
#include "game/data/PlayerDataJson.hpp"

namespace game {

nlohmann::ordered_json PlayerRecordJson() {
    // Asked at any time: look without the accessor's error line when there is no data manager.
    const DataManager* manager = DataManager::Find();
    const PlayerData* data = manager ? manager->LoadedPlayerData() : nullptr;
    return data ? PlayerDataToJson(*data) : nlohmann::ordered_json(nullptr);
}

}  // namespace game
