/*
 * Converts CharID values to names and back by scanning one table, which all three functions share.
 * Because the table is their sole source, an enumerator added to the enum but not here would print
 * as a number, fail to parse and count as undefined.
 */
#include "game/core/CharID.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<CharID>;

// Parsing compares whole strings, so changing a spelling here, HARMFUL_MUTIPLE included, stops the
// old text from parsing. Order does not affect the answers while values and names are unique; with
// a duplicate the earlier entry would win.
constexpr std::array kNames{
    Name{CharID::NONE, "NONE"},
    Name{CharID::HERO, "HERO"},
    Name{CharID::WEAPON00_0, "WEAPON00_0"},
    Name{CharID::WEAPON01_0, "WEAPON01_0"},
    Name{CharID::WEAPON01_1, "WEAPON01_1"},
    Name{CharID::WEAPON01_2, "WEAPON01_2"},
    Name{CharID::WEAPON01_3, "WEAPON01_3"},
    Name{CharID::WEAPON01_4, "WEAPON01_4"},
    Name{CharID::WEAPON02_0, "WEAPON02_0"},
    Name{CharID::WEAPON02_1, "WEAPON02_1"},
    Name{CharID::WEAPON02_2, "WEAPON02_2"},
    Name{CharID::WEAPON02_3, "WEAPON02_3"},
    Name{CharID::WEAPON02_4, "WEAPON02_4"},
    Name{CharID::WEAPON03_0, "WEAPON03_0"},
    Name{CharID::WEAPON03_1, "WEAPON03_1"},
    Name{CharID::WEAPON03_2, "WEAPON03_2"},
    Name{CharID::WEAPON03_3, "WEAPON03_3"},
    Name{CharID::WEAPON04_0, "WEAPON04_0"},
    Name{CharID::WEAPON04_1, "WEAPON04_1"},
    Name{CharID::WEAPON04_2, "WEAPON04_2"},
    Name{CharID::WEAPON04_3, "WEAPON04_3"},
    Name{CharID::WEAPON04_4, "WEAPON04_4"},
    Name{CharID::HARMFUL_ADD, "HARMFUL_ADD"},
    Name{CharID::HARMFUL_MUTIPLE, "HARMFUL_MUTIPLE"},
    Name{CharID::HARMFUL_TRAP1, "HARMFUL_TRAP1"},
    Name{CharID::HARMFUL_TRAP2, "HARMFUL_TRAP2"},
    Name{CharID::HARMFUL_TRAP3, "HARMFUL_TRAP3"},
    Name{CharID::ENEMY0_0, "ENEMY0_0"},
    Name{CharID::ENEMY0_1, "ENEMY0_1"},
    Name{CharID::ENEMY0_2, "ENEMY0_2"},
    Name{CharID::ENEMY0_3, "ENEMY0_3"},
    Name{CharID::ENEMY1_0, "ENEMY1_0"},
    Name{CharID::ENEMY1_1, "ENEMY1_1"},
    Name{CharID::ENEMY1_2, "ENEMY1_2"},
    Name{CharID::ENEMY1_3, "ENEMY1_3"},
    Name{CharID::ENEMY2_0, "ENEMY2_0"},
    Name{CharID::ENEMY2_1, "ENEMY2_1"},
    Name{CharID::ENEMY2_2, "ENEMY2_2"},
    Name{CharID::ENEMY2_3, "ENEMY2_3"},
    Name{CharID::ENEMY3_0, "ENEMY3_0"},
    Name{CharID::ENEMY4_0, "ENEMY4_0"},
};

}  // namespace

// The explicit template argument is needed: the array converts to the span parameter, but the enum
// type cannot be deduced through that conversion.
std::string ToString(CharID id) {
    return detail::EnumToString<CharID>(kNames, id);
}
// Not a full inverse of ToString: 29 prints as "29", yet parsing "29" gives nullopt.
std::optional<CharID> ParseCharID(std::string_view name) {
    return detail::ParseEnumName<CharID>(kNames, name);
}
bool IsDefined(CharID id) {
    return detail::FindEnumName<CharID>(kNames, id) != nullptr;
}

}  // namespace game
