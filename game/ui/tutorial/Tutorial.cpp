#include "game/ui/tutorial/Tutorial.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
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
    canvas->overrideSorting = true;
    canvas->sortingOrder = TutorialManager::CanvasOrder(TutorialManager::HIGHLIGHT_ORDER);
}

void Tutorial::Finish() {
    finishTutorial = true;
    if (Callback done = std::exchange(callback, nullptr)) done();
}

}  // namespace game
