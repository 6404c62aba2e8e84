#pragma once
// QuestSave: the saved progress of one quest in one of the player's quest lists.

#include <optional>

#include "game/core/CharID.hpp"
#include "game/core/QuestID.hpp"
#include "game/data/QuestData.hpp"

namespace game {

/// One quest: its kind and quest level (which target of the definition applies), the progress so far and
/// whether its reward was claimed. Progress keeps counting past the target and after the claim.
struct QuestSave {
    game::QuestID QuestID = game::QuestID::NONE;
    int levelQuest = 0;  // 0 daily and achievements, 1 weekly, 2 monthly
    int Amount = 0;
    bool Received = false;
    CharID charID = CharID::NONE;  // NONE for every quest the game creates

    QuestSave() = default;
    QuestSave(game::QuestID questID, int lvlQuest, int amount, bool received, CharID id)
        : QuestID(questID), levelQuest(lvlQuest), Amount(amount), Received(received), charID(id) {}

    /// The catalogue definition of the kind; none (with the catalogue's warning) when it has none.
    const QuestData* Data() const;
    /// Target and reward at this quest's level; none when the kind has no definition.
    std::optional<LevelQuest> lvlData() const;
    /// Adds progress, saturating at the int limits.
    void Add(int more);
    /// The target is reached. A quest without a definition has no target and never finishes.
    bool FinishQuest() const;
    /// The claim of a finished quest not claimed yet: Received is set (once: a second claim, also after a
    /// restart, finds it set) and the reward to pay is answered. None, changing nothing, otherwise. Paying is
    /// the caller's; the record is written when the reward is added, the claim with it.
    std::optional<ItemStack> Claim();

    bool operator==(const QuestSave&) const = default;
};

}  // namespace game
