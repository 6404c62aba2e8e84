/*
 * Runs the win screen from binding its buttons and labels to the payout. Each showing resets the
 * state, then decides through `showNormal` whether the doubled reward is free or behind an ad, and
 * whether the next button comes up after a wait. Both reward buttons end in TakeReward, which
 * `rewardTaken` lets through once per showing: it pays, starts the next level and hides the frame.
 */
#include "game/ui/VictoryFrame.hpp"

#include <string>
#include <utility>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameEvent.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/widgets/ItemReads.hpp"

namespace game {

namespace {

constexpr const char* PERCENT_TEXT = "victory.percent";

engine::Ref<engine::GameObject> NamedObject(engine::GameObject& root, const char* name) {
    return engine::Ref<engine::GameObject>(FindNamedChild(root, name));
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

// A list shorter than three entries still fills each label: with two entries, index 2 writes "0"
// instead of reading past the end.
void WriteAmount(const engine::Ref<engine::Text>& label, const std::vector<ItemStack>& reward, size_t index) {
    if (engine::Text* text = label.Get())
        text->text = std::to_string(index < reward.size() ? reward[index].amount : 0);
}

}  // namespace

void VictoryFrame::ReadFields(const engine::AuthoredValues& values) {
    lstReward = ReadItemStacks(values, "lstReward");
    if (values.Has("sound")) sound = engine::LoadClip(values.String("sound"));
}

void VictoryFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (!btn_Home) btn_Home = FindNamed<engine::Button>(root, "btn_Home");
    if (!btn_BtnNextLevel) btn_BtnNextLevel = FindNamed<engine::Button>(root, "btn_BtnNextLevel");
    if (!btn_Ads) btn_Ads = FindNamed<engine::Button>(root, "btn_Ads");
    if (!iconAds) iconAds = NamedObject(root, "iconAds");
    if (!txtNoAds) txtNoAds = NamedObject(root, "txtNoAds");
    if (!txtCoin) txtCoin = FindNamed<engine::Text>(root, "txtCoin");
    if (!txtGem) txtGem = FindNamed<engine::Text>(root, "txtGem");
    if (!txtCrystal) txtCrystal = FindNamed<engine::Text>(root, "txtCrystal");
    if (!txtPercent) txtPercent = FindNamed<engine::Text>(root, "txtPercent");

    // Doubled once, here: an entry of 50 is paid as 100. A change to lstReward after this point
    // does not reach lstX2.
    lstX2.clear();
    for (const ItemStack& stack : lstReward) lstX2.push_back(stack * 2);

    // The two reward listeners hold a Ref and test it, so a press after the frame is gone does
    // nothing.
    engine::Ref<VictoryFrame> self(this);
    if (engine::Button* home = btn_Home.Get()) home->onClick.AddListener(LoadHomeScene);
    if (engine::Button* next = btn_BtnNextLevel.Get())
        nextLevelListener = next->onClick.AddListener([self] {
            if (self) self->Btn_NextLevel();
        });
    if (engine::Button* ads = btn_Ads.Get())
        ads->onClick.AddListener([self] {
            if (self) self->GetBonusReward();
        });
}

// Stops the wait or the pop, whichever is running, as both use the same handle.
void VictoryFrame::OnDisable() {
    Extentions::CheckKillTween(nextButtonDelay, false);
}

void VictoryFrame::OnDestroy() {
    if (engine::Button* next = btn_BtnNextLevel.Get()) next->onClick.RemoveListener(nextLevelListener);
}

void VictoryFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    rewardTaken = false;
    ShowReward();
    PlayScreenSound(sound);
    DataManager* data = DataManager::Find();
    // Without a manager or player data `showNormal` is false: the double is free and the next
    // button stays hidden.
    const PlayerData* player = data ? data->PlayerData() : nullptr;
    // The win is counted before the screen: Level is 1 only after the first win of level 0.
    showNormal = player && player->Level > 1;
    SetShown(iconAds, showNormal);
    SetShown(txtNoAds, !showNormal);
    // A wait left from an earlier showing could reveal the button too early, so it goes first. The
    // scale is put back to 1 because a pop cut short leaves it at some other value.
    Extentions::CheckKillTween(nextButtonDelay, false);
    if (engine::Button* next = btn_BtnNextLevel.Get()) {
        next->gameObject().SetActive(false);
        next->transform().SetLocalScale(engine::Vec3::One());
    }
    if (!showNormal) return;
    engine::Ref<VictoryFrame> self(this);
    nextButtonDelay = engine::DelayedCall(
                          NEXT_BUTTON_DELAY,
                          [self] {
                              if (self) self->RevealNextButton();
                          },
                          true)
                          .SetTarget(engine::Ref<engine::Object>(this));
}

void VictoryFrame::RevealNextButton() {
    engine::Button* next = btn_BtnNextLevel.Get();
    if (!next) return;
    engine::Transform& t = next->transform();
    // Scaled down while still inactive, so the button does not appear at full size before its pop.
    t.SetLocalScale({NEXT_BUTTON_POP_FROM, NEXT_BUTTON_POP_FROM, 1});
    next->gameObject().SetActive(true);
    nextButtonDelay = engine::DOScale(t, engine::Vec3::One(), NEXT_BUTTON_POP_SECONDS)
                          .SetEase(engine::Ease::OutBack)
                          .SetUpdate(true);
}

void VictoryFrame::Hide(std::function<void()> onCompleted, bool instant) {
    FrameBase::Hide(std::move(onCompleted), instant);
}

void VictoryFrame::ShowReward() {
    if (engine::Text* percent = txtPercent.Get()) percent->text = TextTable::Get(PERCENT_TEXT);
    WriteAmount(txtCoin, lstReward, 0);
    WriteAmount(txtGem, lstReward, 1);
    WriteAmount(txtCrystal, lstReward, 2);
}

void VictoryFrame::Btn_NextLevel() {
    TakeReward(lstReward);
}

void VictoryFrame::GetBonusReward() {
    // Tested before the ad is asked for, so that no ad starts for a reward that can no longer be
    // paid.
    if (rewardTaken) return;
    if (!showNormal) {
        TakeReward(lstX2);
        return;
    }
    GameAds* ads = GameAds::Find();
    if (!ads) {
        ShowAdNotLoaded();
        return;
    }
    engine::Ref<VictoryFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            if (!earned) {
                ShowAdNotLoaded();
                return;
            }
            // The answer comes later, when the plain reward may already be taken; TakeReward tests
            // again and then pays nothing.
            if (self) self->TakeReward(self->lstX2);
        },
        GameEvent::Create(AD_EVENT).Add("placement", AD_PLACEMENT), AD_PLACEMENT);
}

void VictoryFrame::TakeReward(const std::vector<ItemStack>& reward) {
    if (rewardTaken) return;
    // Set before paying, so a second press or a late ad answer returns at the test above.
    rewardTaken = true;
    // The icons' start point is read before Hide; without a coin label they start from the frame
    // itself.
    PayWithFlyIn(reward, ScreenPointOf(txtCoin ? &txtCoin->gameObject() : &gameObject()));
    if (GamePlayManager* play = GamePlayManager::Instance()) play->PlayGame();
    Hide();
}

}  // namespace game
