#pragma once
// CreatureKit: small helpers the creature builders share: outlined shapes, copying and enlarging skins,
// the effect slots.

#include <string>
#include <vector>

#include "tools/char-gen/Biped.hpp"
#include "tools/char-gen/Shape.hpp"
#include "tools/char-gen/SkeletonDoc.hpp"

namespace chargen {

/// The shape with the characters' outline.
inline Shape Ink(Shape s) {
    return s.Outlined(INK, INK_WIDTH);
}

/// Copies every attachment of skin `from` into skin `to`, enlarged `scale` times: the parts of the arm
/// chains (bones in `limbChains`, each chain's first bone being its joint) grow about their joint, all other
/// parts about the root's origin, so the feet stay on the floor and the arms stay on their shoulders.
void CopyEnlarged(SkeletonDoc& doc, const std::string& from, const std::string& to, float scale,
                  const std::vector<std::vector<std::string>>& limbChains);
/// Copies every attachment of `from` into `to` unchanged.
void CopySkin(SkeletonDoc& doc, const std::string& from, const std::string& to);

/// For rigs other than the biped: a spark bone under root and the two spark slots, with their shapes in the
/// default skin.
void AddSparkSlots(SkeletonDoc& doc);
/// Eyes shut tight ("hurt") for an eye slot whose open eye is an ellipse at (x, y).
void AddHurtEye(SkeletonDoc& doc, const std::string& skin, const std::string& slot, float x, float y,
                float size);
/// The spark shapes every rig uses.
void AddSparkShapes(SkeletonDoc& doc);

}  // namespace chargen
