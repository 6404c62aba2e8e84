/*
 * Finds the wheel segment nearest to the pointer after each frame's updates and reacts when it
 * differs from the last one. Detect measures the angles, NearestSegment picks an index, and Enter
 * dims the old segment, remembers the new one and tells the listener.
 */
#include "game/ui/SpinArrow.hpp"

#include <cmath>

#include "engine/object/GameObject.hpp"
#include "engine/object/Transform.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/SpinSegments.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

namespace {

/// How far apart two angles are, 0 to 180 degrees.
float AngleBetween(float a, float b) {
    // The remainder drops full turns, and the shorter way round is taken: 350 and 10 differ by
    // 340, which gives 20.
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

}  // namespace

int SpinArrow::NearestSegment(const std::vector<float>& upAngles, float pointer) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < upAngles.size(); ++i) {
        const float d = AngleBetween(upAngles[i], pointer);
        // The strict comparison keeps the earlier of two equal distances; `best < 0` accepts the
        // first segment at any distance.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void SpinArrow::LateUpdate() {
    Detect();
}

bool SpinArrow::Detect() {
    // Angles are compared in the pointer's parent's frame, so a turned pointer shape changes nothing.
    const engine::Transform* parent = transform().Parent();
    const float base = parent ? parent->EulerAngles().z : 0;
    angles.clear();
    views.clear();
    for (const engine::Ref<ItemStackView>& segment : segments)
        if (ItemStackView* view = segment.Get()) {
            // Empty references are skipped, so an index into `angles` fits `views` but not
            // necessarily `segments`.
            views.push_back(view);
            angles.push_back(view->transform().EulerAngles().z - base);
        }
    const int nearest = NearestSegment(angles, pointerAngle);
    // The test for -1 has to come first, as the index is used right after it.
    if (nearest < 0 || views[static_cast<size_t>(nearest)] == viewCol.Get()) return false;
    Enter(*views[static_cast<size_t>(nearest)]);
    return true;
}

void SpinArrow::Enter(ItemStackView& view) {
    if (ItemStackView* previous = viewCol.Get())
        if (engine::UIImage* lit = SegmentHighlight(*previous)) lit->color = engine::Color(1, 1, 1, 0);
    // Stored before the callback runs, since the wheel's frame reads ViewCol from inside it.
    viewCol = engine::Ref<ItemStackView>(&view);
    if (onSound) PlayScreenSound(audioSound);
    if (callbackcEnter) callbackcEnter();
}

}  // namespace game
