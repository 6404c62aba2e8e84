#pragma once
// ItemID: everything the player can own. The integers are stored in save files and must never change.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// An item the player can own: currencies, hero skins and weapons.
enum class ItemID : int {
    NONE = 0,
    COIN = 1,
    GEM = 2,
    CRYSTAL = 3,
    Skin_00 = 10,  // the starting skin
    Skin_01 = 11,
    Skin_02 = 12,
    Skin_03 = 13,
    Skin_04 = 14,
    Skin_05 = 15,
    Skin_06 = 16,
    Skin_07 = 17,
    Weapon_1_0 = 110,
    Weapon_2_0 = 120,
    Weapon_3_0 = 130,
    Weapon_4_0 = 140,
};

/// The enumerator's name ("Skin_03"), or the bare integer ("18") for a value that names nothing.
std::string ToString(ItemID id);
/// The item of that exact name; none for an unknown name or a number.
std::optional<ItemID> ParseItemID(std::string_view name);
/// True for the listed values only.
bool IsDefined(ItemID id);

}  // namespace game
