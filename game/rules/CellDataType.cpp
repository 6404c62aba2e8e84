/*
 * Converts layout cell types to and from their names and tells defined values from stray integers,
 * with one table behind all three functions.
 */
#include "game/rules/CellDataType.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<CellDataType>;

// A new enumerator needs its entry here; without one, IsDefined rejects it and its name does not
// parse.
constexpr std::array kNames{
    Name{CellDataType::NONE, "NONE"},         Name{CellDataType::NORMAL, "NORMAL"},
    Name{CellDataType::INACTIVE, "INACTIVE"}, Name{CellDataType::BIG_TL, "BIG_TL"},
    Name{CellDataType::BIG_TR, "BIG_TR"},     Name{CellDataType::BIG_BL, "BIG_BL"},
    Name{CellDataType::BIG_BR, "BIG_BR"},
};

}  // namespace

std::string ToString(CellDataType type) {
    return detail::EnumToString<CellDataType>(kNames, type);
}
std::optional<CellDataType> ParseCellDataType(std::string_view name) {
    return detail::ParseEnumName<CellDataType>(kNames, name);
}
bool IsDefined(CellDataType type) {
    return detail::FindEnumName<CellDataType>(kNames, type) != nullptr;
}

}  // namespace game
