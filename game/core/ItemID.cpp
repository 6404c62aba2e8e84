/*
 * Converts item ids to and from their enumerator names through one constant table, which the three
 * public functions pass to the shared helpers, so that printing, parsing and the validity check
 * agree on which values exist.
 */
#include "game/core/ItemID.hpp"

#include <array>

#include "game/core/EnumNames.hpp"

namespace game {
namespace {

using Name = detail::EnumName<ItemID>;

// The length is deduced from the rows, and nothing ties them to the enum: a new enumerator needs
// its row here too.
constexpr std::array kNames{
    Name{ItemID::NONE, "NONE"},
    Name{ItemID::COIN, "COIN"},
    Name{ItemID::GEM, "GEM"},
    Name{ItemID::CRYSTAL, "CRYSTAL"},
    Name{ItemID::Skin_00, "Skin_00"},
    Name{ItemID::Skin_01, "Skin_01"},
    Name{ItemID::Skin_02, "Skin_02"},
    Name{ItemID::Skin_03, "Skin_03"},
    Name{ItemID::Skin_04, "Skin_04"},
    Name{ItemID::Skin_05, "Skin_05"},
    Name{ItemID::Skin_06, "Skin_06"},
    Name{ItemID::Skin_07, "Skin_07"},
    Name{ItemID::Weapon_1_0, "Weapon_1_0"},
    Name{ItemID::Weapon_2_0, "Weapon_2_0"},
    Name{ItemID::Weapon_3_0, "Weapon_3_0"},
    Name{ItemID::Weapon_4_0, "Weapon_4_0"},
};

}  // namespace

std::string ToString(ItemID id) {
    return detail::EnumToString<ItemID>(kNames, id);
}
std::optional<ItemID> ParseItemID(std::string_view name) {
    return detail::ParseEnumName<ItemID>(kNames, name);
}
bool IsDefined(ItemID id) {
    return detail::FindEnumName<ItemID>(kNames, id) != nullptr;
}

}  // namespace game
