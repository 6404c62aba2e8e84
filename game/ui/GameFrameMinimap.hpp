#pragma once
// GameFrameMinimap: the HUD's minimap panel, which grows and shrinks when pressed.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"

namespace engine {
class Button;
class CameraView;
class RectTransform;
}  // namespace engine

namespace game {

/// Shows the minimap camera's picture (the whole castle, sized when a level starts) in its rectangle. A press
/// sends the rectangle to the other of its two places, small (`rectMin`) or large (`rectMax`), moving and
/// scaling at the constant `speed`; a press on the way turns it round from where it is.
class GameFrameMinimap : public engine::Component {
public:
    /// The scale of the small minimap; the large one is `scale` times as large.
    static constexpr float SCALE_SMALL = 0.8f;

    // Authored (objects by name in the frame).
    bool miniMap_min = true;  // small now, or on the way to small
    engine::Ref<engine::Button> btn_Minimap;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> rectMin;
    engine::Ref<engine::RectTransform> rectMax;
    /// Screen pixels a second (a UI object's world position is its screen position).
    float speed = 1500.0f;
    float scale = 3.0f;
    std::string btnName = "btn_Minimap", rectName, rectMinName, rectMaxName;

    /// The button's action: towards the other size.
    void BtnMinimap();
    const engine::Tween& TweenMove() const { return tweenMove; }
    const engine::Tween& TweenScale() const { return tweenScale; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLoadLevel(const EventKey::LoadLevel& e);
    /// Shows the scene's minimap camera in the panel.
    void LinkCamera();

    engine::Tween tweenMove;
    engine::Tween tweenScale;
};

}  // namespace game
