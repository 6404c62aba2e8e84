#pragma once
// WeaponLook: the shapes of every weapon the hero can hold, by family (0 bare hands, 1 sword, 2 spear,
// 3 hammer, 4 gun) and variant, in the space of the hand's weapon bone (grip at the origin, pointing +x).

#include <string>
#include <utility>
#include <vector>

#include "tools/char-gen/Shape.hpp"

namespace chargen {

/// The parts of one weapon as (slot, shape): slots weaponA .. weaponE, drawn in that order under the hand,
/// and the effects that belong to its shape ("slash", the trail of a swing; "muzzle", a shot's flash).
using WeaponParts = std::vector<std::pair<std::string, Shape>>;

/// Family and variant from a weapon skin name: "weapon/weapon01_2" -> {1, 2}; {-1, -1} when it is not one.
std::pair<int, int> ParseWeaponSkin(const std::string& skinWeapon);
/// The look of a weapon; an unknown variant of a known family gets that family's plainest look.
WeaponParts WeaponShapes(int family, int variant);

}  // namespace chargen
