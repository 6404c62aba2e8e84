/*
 * Maps quest ids to their enumerator names and back, with a single constant table behind printing,
 * parsing and the check for a known value.
 */
#include "game/core/QuestID.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<QuestID>;

// Each row carries its own value, so the jump from TRAVEL (10) to PASSLEVEL_500 (201) needs no
// filler rows. A new quest kind needs a row here as well as its enumerator.
constexpr std::array kNames{
    Name{QuestID::NONE, "NONE"},
    Name{QuestID::LOGIN, "LOGIN"},
    Name{QuestID::LEVEL, "LEVEL"},
    Name{QuestID::WATCHADS, "WATCHADS"},
    Name{QuestID::KILL, "KILL"},
    Name{QuestID::GETITEM, "GETITEM"},
    Name{QuestID::SPENTCOIN, "SPENTCOIN"},
    Name{QuestID::SPENTGEM, "SPENTGEM"},
    Name{QuestID::SPENTCRYSTAL, "SPENTCRYSTAL"},
    Name{QuestID::SPIN, "SPIN"},
    Name{QuestID::TRAVEL, "TRAVEL"},
    Name{QuestID::PASSLEVEL_500, "PASSLEVEL_500"},
    Name{QuestID::CLAIM_DAILY, "CLAIM_DAILY"},
    Name{QuestID::OWN_SKIN, "OWN_SKIN"},
};

}  // namespace

std::string ToString(QuestID id) {
    return detail::EnumToString<QuestID>(kNames, id);
}
std::optional<QuestID> ParseQuestID(std::string_view name) {
    return detail::ParseEnumName<QuestID>(kNames, name);
}
bool IsDefined(QuestID id) {
    return detail::FindEnumName<QuestID>(kNames, id) != nullptr;
}

}  // namespace game
