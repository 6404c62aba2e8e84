#pragma once
// HeroMoves: every hero animation that is not a fight: idles (bare-handed and per weapon family), run, the
// drag poses, taking a weapon, teleport, power, win and defeat poses, the door and jump moves, and the
// intro's dance and fall.

#include "tools/char-gen/Biped.hpp"
#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// The vertical travel of a jump: one floor of the castle.
inline constexpr float FLOOR_HEIGHT = 3.05f;

/// How the hero holds a weapon of `family` when standing (its first idle's pose).
Pose HeroHold(int family);
/// Writes every non-fight animation of the hero into `doc`.
void AddHeroMoves(SkeletonDoc& doc, const BipedSize& size);

}  // namespace chargen
