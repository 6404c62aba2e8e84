#pragma once
// HeroFights: the hero's side of every fight: for each enemy family and weapon family, a won and a lost
// fight with the hero's hit events.

#include "tools/char-gen/Biped.hpp"
#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// Writes the fifty fights "enemyF/enemyF_win_weaponW" and "enemyF/enemyF_lose_weaponW" (F, W in 0..4). A
/// won fight ends with the hero standing WIN_END_X further on, a lost one lying at LOSE_END_X: the hip's
/// travel is the root motion the game carries over.
void AddHeroFights(SkeletonDoc& doc, const BipedSize& size);

}  // namespace chargen
