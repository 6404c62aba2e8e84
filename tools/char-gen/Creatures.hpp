#pragma once
// Creatures: one builder per skeleton the game ships.

#include <string>
#include <vector>

#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// "hero": the eight outfits, the weapon skins named in `weaponSkins` ("weapon/weapon01_2"), every move and
/// the fifty fights.
SkeletonDoc MakeHero(const std::vector<std::string>& weaponSkins);
/// The enemy families, each with "idle", its ten fights and the variant skins "weapon/enemyF_K" for the
/// variants in `variants` (the last one of families 0 to 2, and the only one of 3 and 4, is the boss:
/// larger and crowned).
SkeletonDoc MakeSlime(const std::vector<int>& variants);   // enemy0
SkeletonDoc MakeGoblin(const std::vector<int>& variants);  // enemy1
SkeletonDoc MakeUndead(const std::vector<int>& variants);  // enemy2
SkeletonDoc MakeDragon(const std::vector<int>& variants);  // enemy3
SkeletonDoc MakeDemon(const std::vector<int>& variants);   // enemy4
/// "girl": the intro's girl, with "idle" (dancing) and "kick".
SkeletonDoc MakeGirl();
/// "hand": the tutorials' pointing hand, its fingertip at the origin, with "tap" and "idle".
SkeletonDoc MakeHand();
/// "weapons": weapons lying in a room, one skin per weapon skin name, "idle" bobbing.
SkeletonDoc MakeFloorWeapons(const std::vector<std::string>& weaponSkins);
/// "harmful": the add, multiply and trap objects, skins "harmful/harmful_add" ..., "idle".
SkeletonDoc MakeHarmful(const std::vector<std::string>& charIds);

/// The skin name of an enemy variant: "weapon/enemy1_3".
std::string EnemySkin(int family, int variant);

}  // namespace chargen
