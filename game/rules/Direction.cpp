/*
 * Maps directions to text and back through one shared table, so both conversions work from the
 * same spellings. A new enumerator needs a row there, as neither function lists cases itself.
 */
#include "game/rules/Direction.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<Direction>;

constexpr std::array kNames{
    Name{Direction::NONE, "NONE"},   Name{Direction::TOP, "TOP"},   Name{Direction::BOT, "BOT"},
    Name{Direction::RIGHT, "RIGHT"}, Name{Direction::LEFT, "LEFT"},
};

}  // namespace

std::string ToString(Direction direction) {
    return detail::EnumToString<Direction>(kNames, direction);
}
std::optional<Direction> ParseDirection(std::string_view name) {
    return detail::ParseEnumName<Direction>(kNames, name);
}

}  // namespace game
