/*
 * Holds what tutorials share: lifting a UI object above the panel, placing the guide for the
 * screen's shape, and reporting the end once.
 */
#include "game/ui/tutorial/Tutorial.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"

namespace game {

void Tutorial::SetUIHighlight(engine::GameObject& target, bool highlight) {
    engine::Canvas* canvas = target.GetComponent<engine::Canvas>();
    if (!highlight) {
        // Only a canvas of a root would be the screen itself; a nested one is ours to take away.
        if (canvas && !canvas->IsRootCanvas()) engine::Object::Destroy(canvas);
        return;
    }
    if (!canvas) canvas = &target.AddComponent<engine::Canvas>();
    // Also applied to a canvas the target already had.
    canvas->overrideSorting = true;
    canvas->sortingOrder = TutorialManager::CanvasOrder(TutorialManager::HIGHLIGHT_ORDER);
}

void Tutorial::PlaceGuide(engine::GameObject& panel) {
    auto* rect = panel.GetComponent<engine::RectTransform>();
    const auto* canvas = panel.GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return;
    const engine::Vec2 size = canvas->Size();
    // A 1280 by 720 canvas is wide: top-left anchor, GUIDE_WIDE. A square one counts as tall.
    const bool wide = size.x > size.y;
    const engine::Vec2 anchor = wide ? engine::Vec2{0, 1} : engine::Vec2{0.5f, 1};
    const engine::Vec2 pivot = wide ? engine::Vec2{0, 0.5f} : engine::Vec2{0.5f, 0.5f};
    const engine::Vec2 at = wide ? GUIDE_WIDE : GUIDE_TALL;
    // Written only when different, so repeated calls with an unchanged shape set nothing.
    if (rect->AnchorMin() != anchor || rect->Pivot() != pivot) {
        rect->SetAnchors(anchor, anchor);
        rect->SetPivot(pivot);
    }
    if (rect->AnchoredPosition() != at) rect->SetAnchoredPosition(at);
}

void Tutorial::Finish() {
    finishTutorial = true;
    // The callback is emptied before it runs, so a second Finish, even from inside it, calls
    // nothing; after Abandon there is nothing to run.
    if (Callback done = std::exchange(callback, nullptr)) done();
}

}  // namespace game
