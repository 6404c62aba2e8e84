/*
 * Name conversion and validity test for room types, all three driven by the same table.
 */
#include "game/rules/RoomType.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<RoomType>;

constexpr std::array kNames{
    Name{RoomType::NONE, "NONE"},
    Name{RoomType::NORMAL, "NORMAL"},
    Name{RoomType::BIG, "BIG"},
    Name{RoomType::INACTIVE, "INACTIVE"},
    Name{RoomType::BIG_NOBORDER, "BIG_NOBORDER"},
};

}  // namespace

std::string ToString(RoomType type) {
    return detail::EnumToString<RoomType>(kNames, type);
}
std::optional<RoomType> ParseRoomType(std::string_view name) {
    return detail::ParseEnumName<RoomType>(kNames, name);
}
// This looks the value up in the table instead of comparing a range, so a new type needs a row to
// pass.
bool IsDefined(RoomType type) {
    return detail::FindEnumName<RoomType>(kNames, type) != nullptr;
}

}  // namespace game
