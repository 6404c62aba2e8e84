#pragma once
// GameFrame: the play scene's heads-up display: the level's title and win condition, the ways home and back
// to the start of the level, zoom mode, the power button, the side icons and the play music.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"
#include "game/rules/LevelWinCodition.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameFrameCheat;
class GameFrameIcon;

/// The play scene's first frame (nothing pushes it). It has two modes, playing and zoomed: zoomed, the back
/// button and the zoom marker show and the side icons are out; playing, the reverse, except between a
/// level's START and END (the whole-castle view), when the side icons are out too. It follows
/// `EventKey::EventZoom` while active and the input's mode when shown, so every way in and out of zoom mode
/// (its own buttons, Escape, a level's start) leaves it agreeing with the input.
class GameFrame : public FrameBase {
public:
    // Authored (the objects of those names below the frame).
    engine::Ref<engine::Text> txt_UI;
    engine::Ref<engine::Text> txt_Codition;
    engine::Ref<engine::Button> btn_Home;
    /// Opens the bag (BagFrame).
    engine::Ref<engine::Button> btn_Bag;
    engine::Ref<engine::Button> btn_Zoom;
    engine::Ref<engine::Button> btn_Power;
    engine::Ref<engine::Button> btn_Replay;
    engine::Ref<engine::Button> btn_BackPlay;
    /// Every GameFrameIcon below the frame, in hierarchy order.
    std::vector<engine::Ref<GameFrameIcon>> lstGFIcon;
    engine::Ref<engine::GameObject> iconZoomWaring;
    /// Play-scene music; one is picked at random each time the frame is shown.
    std::vector<engine::AudioClipPtr> lstSound;
    /// The testers' panel; shown and connected only in a run that allows it (GameFrameCheat::Allowed).
    engine::Ref<GameFrameCheat> cheat;

    engine::Button* BtnZoom() const { return btn_Zoom.Get(); }
    engine::Button* BtnBackPlay() const { return btn_BackPlay.Get(); }

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// Slides every side icon in (true) or puts it out (false), in list order.
    void OnOffGFIcon(bool show);
    /// A tutorial keeps the side icons out while it teaches (true), whatever the mode does meanwhile; let go
    /// (false), they follow the level and the mode again. A level's START lets go.
    void HoldGFIcon(bool hold);
    /// The text of a win condition: "淘汰首领 " for KILLBOSS, "淘汰所有敌人" for anything else (in the
    /// language of the run).
    static std::string GetCoditionByTypeCodition(LevelWinCodition codition);
    /// The power gain of an ad watched for power: a whole number from 1 up to, not including, `power`;
    /// 1 when the power is 2 or less.
    static int PowerGain(int power, std::mt19937& rng);

    /// Zoom mode, when the hero is idle ("Hero is not ready !!!" otherwise).
    void ButtonZoom();
    /// Back from zoom mode.
    void ButtunBackPlay();
    /// A rewarded ad for power, when the hero is idle ("Hero isn't ready!!!" otherwise); a watched ad plays
    /// the hero's power animation and then adds PowerGain of its power. An ad not watched: "未加载！      ".
    void ButtonPower();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    void EventPlayGame(const EventKey::LoadLevel& e);
    void EventZoomHandler(const EventKey::EventZoom& e);
    void OnLanguageChange(const EventKey::LanguageChange&);
    void FindFields();
    void ConnectButtons();
    void ShowTexts();
    void ShowZoomMode(bool zoom);
    /// Side icons in exactly when a level is ready and zoom mode is off; a slide only on a change.
    void FollowIcons();

    std::optional<int> levelNumber;  // counted from 1
    std::optional<LevelWinCodition> codition;
    bool levelReady = false;  // between a level's END and the next START
    bool zoomMode = false;
    bool iconsHeld = false;
    std::optional<bool> iconsShown;
};

}  // namespace game
