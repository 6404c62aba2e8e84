#pragma once
// QuestID: the quest kinds. The integers are stored in save files and carried by events; they must never
// change.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A kind of quest, named after what makes it progress.
enum class QuestID : int {
    NONE = 0,
    LOGIN = 1,
    LEVEL = 2,
    WATCHADS = 3,
    KILL = 4,
    GETITEM = 5,
    SPENTCOIN = 6,
    SPENTGEM = 7,
    SPENTCRYSTAL = 8,
    SPIN = 9,
    TRAVEL = 10,
    PASSLEVEL_500 = 201,  // achievements: no event reaches them
    CLAIM_DAILY = 202,
    OWN_SKIN = 203,
};

/// The enumerator's name ("KILL"), or the bare integer ("11") for a value that names nothing.
std::string ToString(QuestID id);
/// The quest kind of that exact name; none for an unknown name or a number.
std::optional<QuestID> ParseQuestID(std::string_view name);
/// True for the listed values only.
bool IsDefined(QuestID id);

}  // namespace game
