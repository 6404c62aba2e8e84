#pragma once
// GameFrameIcon: one of the HUD's side icons, which slide in and out together.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class RectTransform;
}

namespace game {

/// Slides its target between two anchored positions: in (`anchoShow`, with an overshoot) or out
/// (`anchoHide`, at once). An icon that is not active is only put where it belongs, without a slide.
class GameFrameIcon : public engine::Component {
public:
    // Authored.
    /// The moving rectangle; when not set, the object named `targetName` in the frame, else its own.
    engine::Ref<engine::RectTransform> target;
    std::string targetName;
    engine::Vec2 anchoShow;
    engine::Vec2 anchoHide;
    float duration = 0.5f;

    /// true: from `anchoHide`, slide to `anchoShow` over `duration` (out-back); false: at `anchoHide` at
    /// once. Either stops a slide under way.
    void Show(bool show);
    const engine::Tween& GetTween() const { return tween; }
    /// The moving rectangle, found on first use (an icon that was never active never woke).
    engine::RectTransform* Target();

protected:
    void OnDisable() override;

private:
    engine::Tween tween;
};

}  // namespace game
