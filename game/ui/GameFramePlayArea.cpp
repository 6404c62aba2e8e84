/*
 * Turns the screen rectangles of the HUD's two bars into shares of the screen height and hands
 * them to the camera. The bars are looked up once, on waking; the camera is looked up on every
 * late update and remembered, so that OnDisable can reset the one last told.
 */
#include "game/ui/GameFramePlayArea.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/input/CameraMain.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void GameFramePlayArea::Awake() {
    FrameBase* frame = gameObject().GetComponentInParent<FrameBase>();
    engine::GameObject& root = frame ? frame->gameObject() : gameObject();
    if (!topBar) topBar = FindNamed<engine::RectTransform>(root, topBarName);
    if (!bottomBar) bottomBar = FindNamed<engine::RectTransform>(root, bottomBarName);
}

PlayArea GameFramePlayArea::Measure() {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    const float height = canvas ? canvas->ScreenSize().y : 0.0f;
    // Written as a negation so that a NaN height also ends here, before the divisions below.
    if (!(height > 0)) return {};
    PlayArea area;
    // Screen pixels count downwards from the top edge.
    if (engine::RectTransform* top = topBar.Get(); top && top->gameObject().ActiveInHierarchy()) {
        const engine::Rect r = top->ScreenRect();
        // A top bar from y 0 to 100 on a screen 1000 high gives 0.1; a bottom bar starting at 880
        // gives 0.12.
        area.top = (r.y + r.h) / height;
    }
    if (engine::RectTransform* bottom = bottomBar.Get(); bottom && bottom->gameObject().ActiveInHierarchy())
        area.bottom = (height - bottom->ScreenRect().y) / height;
    return area.Clamped();
}

void GameFramePlayArea::LateUpdate() {
    CameraMain* target = CameraMain::Find();
    camera = engine::Ref<CameraMain>(target);
    if (target) target->SetPlayArea(Measure());
}

void GameFramePlayArea::OnDisable() {
    // Going with its scene, the HUD leaves the camera alone: it goes too.
    if (gameObject().IsDestroyRequested()) return;
    if (CameraMain* target = camera.Get()) target->SetPlayArea({});
}

}  // namespace game
