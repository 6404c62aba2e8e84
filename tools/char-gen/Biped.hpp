#pragma once
// Biped: the two-legged rig shared by the hero, the goblins, the skeletons, the demon lord and the girl:
// bone and slot names, proportions, and the helpers that pose it.

#include <string>

#include "tools/char-gen/Motion.hpp"
#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// Proportions in world units; the feet stand on y = 0 and the character faces +x.
struct BipedSize {
    float hipY = 0.42f;       // hip joint above the floor (the leg length)
    float legFrontX = 0.05f;  // legL, the near leg
    float legBackX = -0.07f;  // legR
    float legThickness = 0.17f;
    float torsoWidth = 0.5f;
    float torsoHeight = 0.48f;
    float headY = 0.44f;  // the head joint above the hip
    float headRadius = 0.34f;
    float shoulderY = 0.36f;  // above the hip
    float armLength = 0.32f;
    float armThickness = 0.13f;
    float handRadius = 0.085f;
    float capeY = 0.4f;
    /// Where the character stands in its skeleton's space, and whether it is drawn facing -x (the enemies:
    /// they meet the hero, who stands at the origin facing +x).
    float rootX = 0;
    bool facesLeft = false;
    /// The power label's point above the origin of the character's object.
    float labelY = 1.9f;
};

/// Bones: root (the character's place), hip (root motion), body (bob and lean), torso, head, cape, armB,
/// handB, armF, handF, weapon (on the front hand, pointing forward when the arm hangs), legL (front), legR
/// (back), spark (hit flashes, under root), label (where the power label goes).
/// Slots, back to front: aura, shadow, cape, hairBack, armB, handB, legR, bootR, torso, trim, mark, legL,
/// bootL, head, face, eye, eye2, mouth, gear, hat, hat2 .. hat5, weaponA .. weaponE, armF, handF, slash,
/// muzzle, fxSpark, fxSpark2.
void AddBipedRig(SkeletonDoc& doc, const BipedSize& size);

/// The rotation offset that points the front arm at `worldDegrees` (0 forward, 90 up, -90 down: the setup)
/// when the body is upright.
inline float ArmTo(float worldDegrees) {
    return worldDegrees + 90;
}
/// The weapon's rotation offset that points it at `worldDegrees` while the arm points at `armWorldDegrees`.
inline float WeaponTo(float armWorldDegrees, float worldDegrees) {
    return worldDegrees - armWorldDegrees - 90;
}
/// Arm and weapon together: the arm at `arm` degrees, the weapon at `weapon` degrees (world, upright body).
Pose Hold(float arm, float weapon);

/// The breathing of a standing character at phase 0 (in) or 1 (out).
Pose Breath(float amount);
/// Lying on the back (a defeat): hip low, body tipped back, legs forward.
Pose Lying(const BipedSize& size);
/// A hit spark at (x, y) of the root's space, shown from `time` for a moment.
void Spark(Motion& m, float time, float x, float y);

/// Outline colour and width every character part uses.
inline constexpr const char* INK = "2b1d16";
inline constexpr float INK_WIDTH = 0.035f;

}  // namespace chargen
