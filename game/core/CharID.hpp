#pragma once
// CharID: the character templates placed in rooms. Level layouts, level saves and events carry the integers,
// so they must never change. The kind of a template comes from its class in the catalogue, not from here.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A character template: the hero, a weapon, an add/multiply/trap object or an enemy.
enum class CharID : int {
    NONE = 0,
    HERO = 1,
    // the bare-handed weapon; idle and fight animations treat it like NONE
    WEAPON00_0 = 9,
    // weapon families: consecutive within a family
    WEAPON01_0 = 10,
    WEAPON01_1 = 11,
    WEAPON01_2 = 12,
    WEAPON01_3 = 13,
    WEAPON01_4 = 14,
    WEAPON02_0 = 15,
    WEAPON02_1 = 16,
    WEAPON02_2 = 17,
    WEAPON02_3 = 18,
    WEAPON02_4 = 19,
    WEAPON03_0 = 20,
    WEAPON03_1 = 21,
    WEAPON03_2 = 22,
    WEAPON03_3 = 23,
    WEAPON04_0 = 24,
    WEAPON04_1 = 25,
    WEAPON04_2 = 26,
    WEAPON04_3 = 27,
    WEAPON04_4 = 28,
    // objects that add, multiply or trap
    HARMFUL_ADD = 30,
    HARMFUL_MUTIPLE = 31,
    HARMFUL_TRAP1 = 32,
    HARMFUL_TRAP2 = 33,
    HARMFUL_TRAP3 = 34,
    // enemies and bosses; ENEMY0_0 is the catalogue's fallback template
    ENEMY0_0 = 100,
    ENEMY0_1 = 101,
    ENEMY0_2 = 102,
    ENEMY0_3 = 103,
    ENEMY1_0 = 104,
    ENEMY1_1 = 105,
    ENEMY1_2 = 106,
    ENEMY1_3 = 107,
    ENEMY2_0 = 108,
    ENEMY2_1 = 109,
    ENEMY2_2 = 110,
    ENEMY2_3 = 111,
    ENEMY3_0 = 112,
    ENEMY4_0 = 113,
};

/// The enumerator's name ("WEAPON01_2"), or the bare integer ("29") for a value that names nothing.
std::string ToString(CharID id);
/// The template of that exact name; none for an unknown name or a number.
std::optional<CharID> ParseCharID(std::string_view name);
/// True for the listed values only (29, for one, is not).
bool IsDefined(CharID id);

}  // namespace game
