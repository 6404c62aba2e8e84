#pragma once
// HeroLook: the hero's body (the default skin) and its eight outfits "skin/skin_00" .. "skin/skin_07".

#include "tools/char-gen/Biped.hpp"
#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// The hero's proportions: a big-headed figure about 1.6 units tall, so that it reads at room scale.
BipedSize HeroSize();

/// The parts every outfit shares (skin-toned head and hands, eyes, mouth, shadow) and the effect shapes
/// (slash trail, muzzle flash, hit spark, power aura), in the "default" skin.
void AddHeroBody(SkeletonDoc& doc);
/// The eight outfits, each with its own colours, headwear and cape.
void AddHeroOutfits(SkeletonDoc& doc);

}  // namespace chargen
