#pragma once
// InputZoom: zoom mode's free view: one finger pans the castle, two fingers pinch; on a desktop the wheel and
// a trackpad pinch zoom and a held right button pans.

#include <cstdint>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
struct WheelEvent;
}

namespace game {

class CameraMain;

/// Enabled only in zoom mode (InputManager switches it). Each frame it follows the first two touches of the
/// engine's input: a new finger starts from where it lands, so it never makes the view jump.
class InputZoom : public engine::Component {
public:
    /// One wheel notch changes the orthographic size by this fraction of itself.
    static constexpr float WHEEL_ZOOM_STEP = 0.1f;

    // Authored.
    engine::Ref<game::CameraMain> cameraMain;
    std::uint32_t layerHero = 0;  // not used
    std::uint32_t layerRoom = 0;  // not used

    int FingerID_One() const { return fingerID_One; }
    int FingerID_Two() const { return fingerID_Two; }

    /// The zoom for a change `a` of the finger distance (a fraction of the screen diagonal): spreading gives
    /// a negative value (a smaller size, closer), pinching a positive one; always within [-1, 1].
    static float PinchValue(float a);
    /// The zoom for a wheel turn of `delta` notches (positive: away from the user, closer), within [-1, 1].
    static float WheelValue(float delta);

    void Update_MoveRoomInOut_OneTourch();
    void Update_MoveRoomInOut_TwoTourch();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnWheel(const engine::WheelEvent& e);
    /// Moves the view so that the castle follows a pointer that moved by `delta` screen pixels.
    void Pan(engine::Vec2 delta);
    CameraMain* MainCamera() const;
    /// The height in pixels of the view the pan divides by (the play area).
    float ScreenHeight() const;

    int fingerID_One = -1;
    int fingerID_Two = -1;
    engine::Vec2 prePositionOneTourch;
    engine::Vec2 prePositionTwoTourch;
    engine::Vec2 curPositionOneTourch;
    engine::Vec2 curPositionTwoTourch;
    float diagonalScreen = 1;
    int wheelHandler = 0;
};

}  // namespace game
