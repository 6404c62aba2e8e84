#pragma once
// QuestData and LevelQuest: the authored definition of one quest kind, with a target and reward per level.

#include <memory>
#include <string>
#include <vector>

#include "game/core/QuestID.hpp"
#include "game/data/ItemStack.hpp"

namespace engine {
struct Asset;
}

namespace game {

class AssetIssues;

/// The target of a quest at one quest level and what claiming it gives.
struct LevelQuest {
    int amount = 1;
    ItemStack reward{ItemID::COIN, 10};

    bool operator==(const LevelQuest&) const = default;
};

/// A quest kind as authored. `description` holds "[Amount]" where the target is shown; `lvlQuest` has entry 0
/// for daily quests and achievements, 1 for weekly and 2 for monthly ones.
struct QuestData {
    std::string name;  // the asset name ("Quests/00_LOGIN")
    QuestID questID = QuestID::NONE;
    int level = 0;  // authored; not read by the game
    std::string icon;
    std::string description;
    std::vector<LevelQuest> lvlQuest;

    /// The entry at `lvl`, the last entry beyond the list (the first for a negative `lvl`), or a default
    /// LevelQuest when the list is empty.
    LevelQuest GetLevelQuestByLvl(int lvl) const;
};

/// Builds the record a "Quests" asset describes; none, with `unusable` saying why, when it is not an object.
std::unique_ptr<QuestData> ReadQuestData(const engine::Asset& asset, AssetIssues* issues,
                                         std::string& unusable);

}  // namespace game
