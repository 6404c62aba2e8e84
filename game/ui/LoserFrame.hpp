#pragma once
// LoserFrame: the defeat screen: a revive for a rewarded ad, a restart with a small gem consolation, or home.

#include <functional>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/data/ItemStack.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Pushed when the hero has lost a fight. A failed or skipped ad leaves it open with the notice, so the
/// revive can be asked for again at once; a watched one hides it and revives the hero in place. A restart
/// flies the consolation `gem` (credited when it lands) and replays the level once the screen is hidden; it
/// pays once per showing.
class LoserFrame : public FrameBase {
public:
    static constexpr const char* AD_PLACEMENT = "Lose";
    static constexpr const char* LEVEL_TEXT = "loser.level";

    // Authored (the objects of those names below the frame).
    engine::Ref<engine::Button> btn_Home;
    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnRestart;
    ItemStack gem{ItemID::GEM, 1};
    /// The power bonus the revive offer shows (the revive itself adds GamePlayManager::REVIVE_POWER).
    int power = 5;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtPower;
    engine::Ref<engine::Text> txtGem;
    engine::AudioClipPtr sound;
    /// The ad marker on the revive button; never changed.
    engine::Ref<engine::GameObject> iconAds;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void BtnHome();
    void BtnRevive();
    void BtnRestart();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    int homeListener = 0;
    int restartListener = 0;
    bool restarting = false;
};

}  // namespace game
