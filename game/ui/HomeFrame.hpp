#pragma once
// HomeFrame: the main screen of the home scene: the next level, the buttons of the meta screens and play,
// the home music and the banner.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The home scene's first frame. Its play button loads the scene "Game" through the scene loader; the other
/// buttons push the frame they open on top of it. Each show plays one of its music tracks, picked at random,
/// asks for the banner and writes the level that play will start, counted from 1. A button whose screen is
/// not in the game yet is authored hidden and bound to nothing.
class HomeFrame : public FrameBase {
public:
    static constexpr float HOME_MUSIC_VOLUME_SCALE = 0.5f;

    // Authored (the objects of those names below the frame).
    engine::Ref<engine::Button> btn_Play;
    engine::Ref<engine::Button> btn_Spin;
    engine::Ref<engine::Button> btn_Setting;
    engine::Ref<engine::Button> btn_Shop;
    engine::Ref<engine::Button> btn_ADShop;
    engine::Ref<engine::Button> btn_Castle;
    engine::Ref<engine::Button> btn_Daily;
    engine::Ref<engine::Button> btn_Event;
    engine::Ref<engine::Button> btn_Quest;
    engine::Ref<engine::Text> textLevel;
    /// Music tracks of the home screen; may be empty, which leaves the current music playing.
    std::vector<engine::AudioClipPtr> lstMusicHome;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// The play button's action.
    void StartGame();
    /// `textLevel`: PlayerData.Level + 1 (the record counts from 0, the screen from 1).
    void ShowLevel();

protected:
    void Awake() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    void BindButtons();
};

}  // namespace game
