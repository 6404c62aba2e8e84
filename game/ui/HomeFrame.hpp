#pragma once
// HomeFrame: the main screen of the home scene, with the play button and the home music.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
}

namespace game {

/// The home scene's first frame. Its play button loads the scene "Game" through the scene loader; each show
/// plays one of its music tracks, picked at random.
class HomeFrame : public FrameBase {
public:
    // Authored (the buttons are the objects of those names below the frame).
    engine::Ref<engine::Button> btn_Play;
    /// Open the shop and the ad shop.
    engine::Ref<engine::Button> btn_Shop;
    engine::Ref<engine::Button> btn_ADShop;
    /// Music tracks of the home screen; may be empty, which leaves the current music playing.
    std::vector<engine::AudioClipPtr> lstMusicHome;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// The play button's action.
    void StartGame();

protected:
    void Awake() override;
    void ReadFields(const engine::AuthoredValues& values) override;
};

}  // namespace game
