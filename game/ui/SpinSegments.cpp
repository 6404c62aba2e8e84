/*
 * Angle arithmetic, a random draw and a child lookup that keep no state between calls. The snapped
 * start and the target angle are left unnormalized, so the whole turns between them are not lost.
 */
#include "game/ui/SpinSegments.hpp"

#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

float NormalizeAngle(float z) {
    if (!std::isfinite(z)) return 0;
    float a = std::fmod(z, 360.0f);
    if (a < 0) a += 360;
    // fmod of a tiny negative angle can come back as 360 after the addition.
    return a >= 360 ? 0 : a;
}

float SnapSpinAngle(float z) {
    if (z > 0) return z - std::fmod(z, SPIN_SEGMENT_DEGREES);
    // -50 gives -50 + 5 - 45 = -90, and an exact -90 moves on to -135.
    if (z < 0) return z + std::fmod(std::fabs(z), SPIN_SEGMENT_DEGREES) - SPIN_SEGMENT_DEGREES;
    return z;
}

float SpinTargetAngle(int a) {
    // Segment 2 gives -90 - 1440 + 22.5 = -1507.5, which normalizes to 292.5.
    return -SPIN_SEGMENT_DEGREES * static_cast<float>(a) - SPIN_TURNS_DEGREES + SPIN_SEGMENT_DEGREES / 2;
}

int DrawSegment(int count, std::mt19937& rng) {
    if (count <= 0) return 0;
    std::uniform_int_distribution<int> pick(0, count - 1);
    return pick(rng);
}

engine::UIImage* SegmentHighlight(ItemStackView& view) {
    const engine::Transform& t = view.transform();
    // The named child decides alone: its image, or the lack of one, is returned without trying the
    // child position.
    if (const engine::Transform* named = t.Find("highlight"))
        return named->gameObject().GetComponent<engine::UIImage>();
    constexpr int HIGHLIGHT_CHILD = 2;
    if (t.ChildCount() > HIGHLIGHT_CHILD)
        return t.GetChild(HIGHLIGHT_CHILD).gameObject().GetComponent<engine::UIImage>();
    return nullptr;
}

}  // namespace game
