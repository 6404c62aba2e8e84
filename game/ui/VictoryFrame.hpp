#pragma once
// VictoryFrame: the victory screen: the level's reward, offered doubled, and the way on to the next level.

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/data/ItemStack.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Pushed one second after a won level (the win is already counted). It shows the base reward (coins, gems,
/// crystals: `lstReward` entries 0, 1 and 2) and offers it doubled: free after the very first win, for a
/// rewarded ad after every later one, whose "next level" button appears after NEXT_BUTTON_DELAY seconds of
/// real time. Taking a reward starts the next level at once while the icons fly; the reward is credited
/// when they land. One reward per showing: a second press during the hide pays nothing.
class VictoryFrame : public FrameBase {
public:
    static constexpr float NEXT_BUTTON_DELAY = 3.0f;
    /// The button pops up when it comes: from this scale to its own, out-back.
    static constexpr float NEXT_BUTTON_POP_FROM = 0.6f;
    static constexpr float NEXT_BUTTON_POP_SECONDS = 0.25f;
    static constexpr const char* AD_PLACEMENT = "Victory";
    static constexpr const char* AD_EVENT = "rewarded_video";

    // Authored (the objects of those names below the frame).
    engine::Ref<engine::Button> btn_Home;
    engine::Ref<engine::Button> btn_BtnNextLevel;
    engine::Ref<engine::Button> btn_Ads;
    /// The ad marker on btn_Ads, and what shows instead of it when the doubled reward is free.
    engine::Ref<engine::GameObject> iconAds;
    engine::Ref<engine::GameObject> txtNoAds;
    /// The three base amounts; txtCoin is where the fly-in starts.
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtCrystal;
    engine::Ref<engine::Text> txtPercent;
    std::vector<ItemStack> lstReward;
    engine::AudioClipPtr sound;

    /// Each entry of lstReward times 2, built when the frame is created.
    std::vector<ItemStack> lstX2;
    /// The doubled reward needs an ad (every win after the first of level 0).
    bool showNormal = false;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    void Hide(std::function<void()> onCompleted = {}, bool instant = false) override;
    /// The labels: "x200%" and the base amounts.
    void ShowReward();
    /// The plain reward, and on to the next level.
    void Btn_NextLevel();
    /// The doubled reward: after a watched ad when `showNormal`, at once otherwise.
    void GetBonusReward();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    void RevealNextButton();
    void TakeReward(const std::vector<ItemStack>& reward);

    /// The wait for the next button, then its pop.
    engine::Tween nextButtonDelay;
    int nextLevelListener = 0;
    bool rewardTaken = false;
};

}  // namespace game
