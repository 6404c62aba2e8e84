#pragma once
// GameFrame: the main frame of the play scene. For now it carries the way home and the play music; the
// heads-up display of a level grows here.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
}

namespace game {

/// The play scene's first frame (nothing pushes it). Its home button loads the scene "Home"; each show plays
/// one of its music tracks, picked at random.
class GameFrame : public FrameBase {
public:
    // Authored (the buttons are the objects of those names below the frame).
    engine::Ref<engine::Button> btn_Home;
    /// Play-scene music; one is picked at random each time the frame is shown.
    std::vector<engine::AudioClipPtr> lstSound;

    void OnShow(std::function<void()> onCompleted, bool instant) override;

protected:
    void Awake() override;
};

}  // namespace game
