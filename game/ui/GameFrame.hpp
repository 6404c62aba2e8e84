#pragma once
// GameFrame: the main frame of the play scene. For now it carries the way home, the way back from zoom mode
// and the play music; the heads-up display of a level grows here.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// The play scene's first frame (nothing pushes it). Its home button loads the scene "Home"; each show plays
/// one of its music tracks, picked at random. The back button and the zoom marker, when the template has
/// them, are visible exactly while zoom mode is on: the frame follows `EventKey::EventZoom` while active and
/// the input's mode when shown, and the back button leaves zoom mode through `InputManager::SetZoom(false)`.
class GameFrame : public FrameBase {
public:
    // Authored (the objects of those names below the frame).
    engine::Ref<engine::Button> btn_Home;
    engine::Ref<engine::Button> btn_BackPlay;
    engine::Ref<engine::GameObject> iconZoomWaring;
    /// Play-scene music; one is picked at random each time the frame is shown.
    std::vector<engine::AudioClipPtr> lstSound;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// The back button's action: leaves zoom mode (the mode change hides the button and the marker).
    void ButtunBackPlay();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    void EventZoomHandler(const EventKey::EventZoom& e);
    void ShowZoomMode(bool zoom);
};

}  // namespace game
