#pragma once
// EnemyFights: the enemy's side of the fights, written from a handful of key poses of its rig, on the beats
// the hero's side uses (Fight.hpp). Poses are in the creature's own facing: towards the hero is +x.

#include "tools/char-gen/Biped.hpp"
#include "tools/char-gen/Motion.hpp"
#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// The key poses of one creature in a fight.
struct EnemyMoves {
    Pose stance;       // its idle's pose
    Pose flinch;       // struck
    Pose windUp;       // before its strike
    Pose strike;       // its strike reaching the hero
    Pose recoil;       // its strike blocked
    Pose knocked;      // thrown by the finishing blow
    Pose down;         // beaten, on the floor: the end of a fight the hero wins
    Pose heavyWind;    // before its finishing blow
    Pose heavyStrike;  // its finishing blow
    Pose gloat;        // laughing at the beaten hero
    Pose squashed;     // beaten by a hammer (when it differs from `down`)
    bool hasSquashed = false;
};

/// The usual moves of a two-legged creature of the biped rig.
EnemyMoves BipedEnemyMoves(const BipedSize& size);

/// Writes the ten fights of `family` (won and lost against each weapon family) with the enemy's events
/// "scratch" (its strike) and "throb" (its finishing blow).
void AddEnemyFights(SkeletonDoc& doc, int family, const EnemyMoves& moves);
/// A breathing idle "idle" around the stance for creatures of the biped rig.
void AddBipedIdle(SkeletonDoc& doc, const Pose& stance, float duration);

}  // namespace chargen
