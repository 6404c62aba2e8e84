/*
 * Converts victory conditions to and from their names and tests raw values, all against one table.
 */
#include "game/rules/LevelWinCodition.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<LevelWinCodition>;

constexpr std::array kNames{
    Name{LevelWinCodition::KILLALLENEMY, "KILLALLENEMY"},
    Name{LevelWinCodition::KILLBOSS, "KILLBOSS"},
};

}  // namespace

std::string ToString(LevelWinCodition codition) {
    return detail::EnumToString<LevelWinCodition>(kNames, codition);
}
std::optional<LevelWinCodition> ParseLevelWinCodition(std::string_view name) {
    return detail::ParseEnumName<LevelWinCodition>(kNames, name);
}
// A value counts as defined only when the table has its row, so an enumerator added without one is
// rejected.
bool IsDefined(LevelWinCodition codition) {
    return detail::FindEnumName<LevelWinCodition>(kNames, codition) != nullptr;
}

}  // namespace game
