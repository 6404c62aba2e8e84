#pragma once
// PointHand: the tutorials' pointing hand: a tap on a point, or a drag from one point to another with an
// arrow filling behind the hand.

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {
class RectTransform;
class UIImage;
}  // namespace engine

namespace game {

class PuppetUIBase;

/// Points at the play field through the main camera: the points are world positions, and the hand and
/// the arrow are laid out on the screen every frame, so they stay on their rooms while the camera moves or
/// the window changes its shape. A tap can also point at a UI object and follow it.
///
/// The drag loop (2 s): the hand taps at `start`; 0.5 s later it hovers and travels to `end` in 1 s while
/// the arrow fills behind it; it taps there, and 0.5 s later all starts again. Hints run on real time, so a
/// paused game keeps showing them.
class PointHand : public engine::Component {
public:
    static constexpr float TAP_SECONDS = 0.5f;
    static constexpr float TRAVEL_SECONDS = 1.0f;
    static constexpr const char* ANIM_TAP = "tap";

    // Authored (the objects "hand" and "arrow" below this one when not set).
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<PuppetUIBase> puppetHand;
    engine::Ref<engine::UIImage> arrow;

    engine::Vec3 start;
    engine::Vec3 end;
    engine::Tween tweenHand;
    engine::Tween tweenArrow;

    /// A drag hint from `from` to `to` (world positions).
    void Show(engine::Vec3 from, engine::Vec3 to);
    /// A tap hint on a world position.
    void Show(engine::Vec3 point);
    /// A tap hint on a UI object, following it.
    void ShowOn(engine::RectTransform& target);
    /// Hides hand and arrow; nothing loops any more.
    void Stop();

    bool Showing() const { return mode != Mode::NONE; }
    /// Where the hand's fingertip is on the screen (pixels), as the last layout put it.
    engine::Vec2 HandScreenPoint() const { return handAt; }
    /// The arrow's length and angle on the screen (canvas units, degrees counter-clockwise from +x).
    float ArrowLength() const { return arrowLength; }
    float ArrowAngle() const { return arrowAngle; }

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class Mode { NONE, TAP_WORLD, TAP_UI, DRAG };

    void Loop();
    void Arrive();
    void KillTweens();
    void Layout();
    void SetHandVisible(bool visible);
    void SetArrowVisible(bool visible);
    void SetFill(float fill);

    Mode mode = Mode::NONE;
    float progress = 0;  // of the hand from start to end
    engine::Ref<engine::RectTransform> target;
    engine::Vec2 handAt;
    float arrowLength = 0;
    float arrowAngle = 0;
};

}  // namespace game
