/*
 * Converts room directions to text and back through one table, so printing and parsing share the
 * same spelling. A direction added to the enum needs its row here as well, since both functions
 * look nowhere else.
 */
#include "game/gameplay/RoomDirection.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<RoomDirection>;

// Each string repeats its enumerator's spelling, so renaming one means changing both. The array's
// length is deduced from its rows.
constexpr std::array kNames{
    Name{RoomDirection::NONE, "NONE"},
    Name{RoomDirection::NOR_NOR_TOP, "NOR_NOR_TOP"},
    Name{RoomDirection::NOR_NOR_BOT, "NOR_NOR_BOT"},
    Name{RoomDirection::NOR_NOR_RIGHT, "NOR_NOR_RIGHT"},
    Name{RoomDirection::NOR_NOR_LEFT, "NOR_NOR_LEFT"},
    Name{RoomDirection::NOR_BIG_TOP_0, "NOR_BIG_TOP_0"},
    Name{RoomDirection::NOR_BIG_TOP_1, "NOR_BIG_TOP_1"},
    Name{RoomDirection::NOR_BIG_BOT_0, "NOR_BIG_BOT_0"},
    Name{RoomDirection::NOR_BIG_BOT_1, "NOR_BIG_BOT_1"},
    Name{RoomDirection::NOR_BIG_RIGHT_0, "NOR_BIG_RIGHT_0"},
    Name{RoomDirection::NOR_BIG_RIGHT_1, "NOR_BIG_RIGHT_1"},
    Name{RoomDirection::NOR_BIG_LEFT_0, "NOR_BIG_LEFT_0"},
    Name{RoomDirection::NOR_BIG_LEFT_1, "NOR_BIG_LEFT_1"},
};

}  // namespace

std::string ToString(RoomDirection direction) {
    return detail::EnumToString<RoomDirection>(kNames, direction);
}
std::optional<RoomDirection> ParseRoomDirection(std::string_view name) {
    return detail::ParseEnumName<RoomDirection>(kNames, name);
}

}  // namespace game
