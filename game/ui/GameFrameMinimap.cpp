/*
 * Keeps the panel's view on the scene's minimap camera and moves and scales the panel between its
 * two places when the button is pressed. Awake finds the objects and binds the button. The camera
 * link is tried on enabling and again at a level's start, because the first try may come before
 * there is a camera. A press and OnDisable both act on the same two tweens, so each kills what is
 * under way before going on.
 */
#include "game/ui/GameFrameMinimap.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CameraView.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/input/CameraMain.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void GameFrameMinimap::Awake() {
    // Names are unique within a frame, and the two places lie outside the panel.
    FrameBase* frame = gameObject().GetComponentInParent<FrameBase>();
    engine::GameObject& root = frame ? frame->gameObject() : gameObject();
    // A reference that is already set wins over its name; the lookup only fills empty ones.
    if (!btn_Minimap) btn_Minimap = FindNamed<engine::Button>(root, btnName);
    if (!rect) rect = FindNamed<engine::RectTransform>(root, rectName);
    if (!rect) rect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    if (!rectMin) rectMin = FindNamed<engine::RectTransform>(root, rectMinName);
    if (!rectMax) rectMax = FindNamed<engine::RectTransform>(root, rectMaxName);
    // The listener tests this reference before the call, so a click that comes after the component
    // is gone does nothing.
    engine::Ref<GameFrameMinimap> self(this);
    if (engine::Button* button = btn_Minimap.Get())
        button->onClick.AddListener([self] {
            if (self) self->BtnMinimap();
        });
}

void GameFrameMinimap::OnEnable() {
    EventDispatcher::AddListener(this, &GameFrameMinimap::HandleLoadLevel);
    LinkCamera();
}

void GameFrameMinimap::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameFrameMinimap::HandleLoadLevel);
    Extentions::CheckKillTween(tweenMove, false);
    Extentions::CheckKillTween(tweenScale, false);
}

void GameFrameMinimap::LinkCamera() {
    const CameraMain* camera = CameraMain::Find();
    engine::Camera* map = camera ? camera->miniMap.Get() : nullptr;
    engine::GameObject* panel = btn_Minimap ? &btn_Minimap->gameObject()
                                : rect      ? &rect->gameObject()
                                            : nullptr;
    engine::CameraView* view = panel ? panel->GetComponentInChildren<engine::CameraView>(true) : nullptr;
    // Without a minimap camera the view keeps the one it has, and a view already on the right
    // camera is not set again.
    if (map && view && view->GetCamera() != map) view->SetCamera(map);
}

void GameFrameMinimap::HandleLoadLevel(const EventKey::LoadLevel& e) {
    if (e.StatusLevel != StatusLoadLevel::START) return;
    // The scene's camera is made after the HUD: by a level's start it is there.
    LinkCamera();
    const LevelGame* level = e.LevelGame.Get();
    if (const CameraMain* camera = CameraMain::Find(); camera && level)
        camera->SetUpCameraForMiniMap(level->LevelData());
}

void GameFrameMinimap::BtnMinimap() {
    // Flipped before anything else, because the place and the size below are both chosen by where
    // the panel is going.
    miniMap_min = !miniMap_min;
    Extentions::CheckKillTween(tweenMove, false);
    Extentions::CheckKillTween(tweenScale, false);
    engine::RectTransform* panel = rect.Get();
    engine::RectTransform* place = (miniMap_min ? rectMin : rectMax).Get();
    if (!panel || !place) return;
    panel->ForceUpdate();
    place->ForceUpdate();
    const engine::Vec3 destination = place->transform().Position();
    // With `scale` at 3 the large size is 0.8 * 3 = 2.4 and the small one 0.8.
    const engine::Vec3 size = engine::Vec3::One() * (SCALE_SMALL * (miniMap_min ? 1.0f : scale));
    // The duration follows the distance left, so a turn half-way takes half the time.
    const float duration = speed > 0 ? (panel->transform().Position() - destination).Length() / speed : 0.0f;
    // Zero comes from a `speed` that is not positive or from a panel already at its place: it is
    // then put there without tweens. Otherwise 900 pixels at speed 1500 take 0.6 seconds.
    if (duration <= 0) {
        panel->transform().SetPosition(destination);
        panel->transform().SetLocalScale(size);
        return;
    }
    // Both tweens share one duration and a linear ease, so place and size stay in step and arrive
    // together.
    tweenMove = engine::DOMove(panel->transform(), destination, duration).SetEase(engine::Ease::Linear);
    tweenScale = engine::DOScale(panel->transform(), size, duration).SetEase(engine::Ease::Linear);
}

}  // namespace game
