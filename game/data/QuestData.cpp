/*
 * Turns a quest asset's JSON into a QuestData record and picks the target and reward for a quest
 * level. Problems are reported in two ways: a wrong root or class sets `unusable` and yields no
 * record, while a bad list entry is noted through the reader and the rest is still used.
 */
#include "game/data/QuestData.hpp"

#include <nlohmann/json.hpp>

#include "engine/object/Resources.hpp"
#include "game/data/AssetReader.hpp"

namespace game {

// With three entries, level 1 gives entry 1, level 5 gives entry 2 and level -1 gives entry 0.
LevelQuest QuestData::GetLevelQuestByLvl(int lvl) const {
    if (lvlQuest.empty()) return LevelQuest{};
    if (lvl < 0) return lvlQuest.front();
    const size_t i = static_cast<size_t>(lvl);
    return i < lvlQuest.size() ? lvlQuest[i] : lvlQuest.back();
}

std::unique_ptr<QuestData> ReadQuestData(const engine::Asset& asset, AssetIssues* issues,
                                         std::string& unusable) {
    const detail::Json& json = asset.values.Json();
    if (!json.is_object()) {
        unusable = "a quest asset must be a JSON object";
        return nullptr;
    }
    const detail::AssetReader reader(asset.name, issues);
    // An asset without a "class" field passes as a QuestData.
    const std::string cls = reader.String(json, "class", "QuestData");
    if (cls != "QuestData") {
        unusable = "unknown quest class \"" + cls + "\"";
        return nullptr;
    }
    auto quest = std::make_unique<QuestData>();
    quest->name = asset.name;
    reader.Enum(json, "questID", {}, ParseQuestID, quest->questID);
    quest->level = reader.Int(json, "level", 0);
    quest->icon = reader.String(json, "icon", "");
    quest->description = reader.String(json, "description", "");
    // Without the array the list stays empty, and GetLevelQuestByLvl then answers with a default
    // LevelQuest.
    if (const auto* levels = reader.Array(json, "lvlQuest")) {
        for (size_t i = 0; i < levels->size(); ++i) {
            const std::string where = "lvlQuest[" + std::to_string(i) + "]";
            const auto& entry = (*levels)[i];
            if (!entry.is_object()) {
                reader.Note(where, "should be an object; skipped");
                continue;
            }
            LevelQuest lq;
            // The defaults of LevelQuest, 1 and 10 coins, are handed over as fallbacks.
            lq.amount = reader.Int(entry, "amount", lq.amount, where);
            lq.reward = reader.Stack(entry, "reward", lq.reward, where);
            quest->lvlQuest.push_back(lq);
        }
    }
    return quest;
}

}  // namespace game
