/*
 * Judges a quest's stored progress against the catalogue's target for its level, looked up anew on
 * each call. Without a catalogue entry the quest counts as unfinished and pays nothing.
 */
#include "game/data/QuestSave.hpp"

#include "game/data/DataManager.hpp"
#include "game/data/ItemStack.hpp"

namespace game {

const QuestData* QuestSave::Data() const {
    const DataManager* manager = DataManager::Instance();
    return manager ? manager->GetQuestDataByQuestID(QuestID) : nullptr;
}

std::optional<LevelQuest> QuestSave::lvlData() const {
    const QuestData* data = Data();
    if (!data) return std::nullopt;
    return data->GetLevelQuestByLvl(levelQuest);
}

void QuestSave::Add(int more) {
    Amount = SaturatingAdd(Amount, more);
}

bool QuestSave::FinishQuest() const {
    const std::optional<LevelQuest> level = lvlData();
    return level && Amount >= level->amount;
}

std::optional<ItemStack> QuestSave::Claim() {
    if (Received) return std::nullopt;
    const std::optional<LevelQuest> level = lvlData();
    if (!level || Amount < level->amount) return std::nullopt;
    // A second call now gives none. The reward is only returned; adding it to the inventory is the
    // caller's part.
    Received = true;
    return level->reward;
}

}  // namespace game
