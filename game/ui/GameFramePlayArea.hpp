#pragma once
// GameFramePlayArea: tells the play scene's camera which part of the screen the HUD's bars leave to the
// castle.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/input/PlayArea.hpp"

namespace engine {
class RectTransform;
}

namespace game {

class CameraMain;

/// Sits on the HUD. Every frame it measures its top and bottom bars on the screen (a window may change shape
/// at any time) and hands them to `CameraMain::SetPlayArea` when they changed; while the HUD is not shown the
/// castle has the whole screen. The bars are what the HUD keeps for itself: their backgrounds take the
/// presses there, and the camera draws no room beneath them.
class GameFramePlayArea : public engine::Component {
public:
    // Authored (objects by name in the frame).
    engine::Ref<engine::RectTransform> topBar;
    engine::Ref<engine::RectTransform> bottomBar;
    std::string topBarName = "TopBar", bottomBarName = "BottomBar";

    /// The bars as they lie on the screen now.
    PlayArea Measure();

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Ref<CameraMain> camera;  // the camera last told
};

}  // namespace game
