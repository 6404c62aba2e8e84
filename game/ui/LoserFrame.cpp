/*
 * Fills the defeat screen's labels on each show and turns its three buttons into calls on the play
 * flow. Awake finds the objects that are not set yet and connects the buttons. OnShow clears
 * `restarting`, which BtnRestart sets and both BtnRestart and BtnRevive test. The revive continues
 * in the ad's callback and the replay in the callback of Hide, and each looks up GamePlayManager
 * only at that moment.
 */
#include "game/ui/LoserFrame.hpp"

#include <string>
#include <utility>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/services/GameAds.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/widgets/ItemReads.hpp"

namespace game {

void LoserFrame::ReadFields(const engine::AuthoredValues& values) {
    gem = ReadItemStack(values["gem"], gem);
    power = values.Int("power", power);
    if (values.Has("sound")) sound = engine::LoadClip(values.String("sound"));
}

void LoserFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    if (!btn_Home) btn_Home = FindNamed<engine::Button>(root, "btn_Home");
    if (!btnRevive) btnRevive = FindNamed<engine::Button>(root, "btnRevive");
    if (!btnRestart) btnRestart = FindNamed<engine::Button>(root, "btnRestart");
    if (!txtLevel) txtLevel = FindNamed<engine::Text>(root, "txtLevel");
    if (!txtPower) txtPower = FindNamed<engine::Text>(root, "txtPower");
    if (!txtGem) txtGem = FindNamed<engine::Text>(root, "txtGem");
    if (!iconAds) iconAds = engine::Ref<engine::GameObject>(FindNamedChild(root, "iconAds"));

    // The listeners hold a Ref and test it on each click, so a click that comes after the frame is
    // gone does nothing.
    engine::Ref<LoserFrame> self(this);
    if (engine::Button* revive = btnRevive.Get())
        revive->onClick.AddListener([self] {
            if (self) self->BtnRevive();
        });
    if (engine::Button* home = btn_Home.Get())
        homeListener = home->onClick.AddListener([self] {
            if (self) self->BtnHome();
        });
    if (engine::Button* restart = btnRestart.Get())
        restartListener = restart->onClick.AddListener([self] {
            if (self) self->BtnRestart();
        });
}

void LoserFrame::OnDestroy() {
    if (engine::Button* home = btn_Home.Get()) home->onClick.RemoveListener(homeListener);
    if (engine::Button* restart = btnRestart.Get()) restart->onClick.RemoveListener(restartListener);
}

void LoserFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    // Without this reset a frame shown again after a restart would ignore both Restart and Revive.
    restarting = false;
    if (engine::Text* label = txtPower.Get()) label->text = "+" + std::to_string(power);
    if (engine::Text* label = txtGem.Get()) label->text = "+" + std::to_string(gem.amount);
    // Without a data manager or a record the label shows level 1; a stored Level of 4 shows 5.
    DataManager* data = DataManager::Find();
    const PlayerData* player = data ? data->PlayerData() : nullptr;
    // The highest level unlocked, counted from 1, whichever level was being played.
    const int level = player ? SaturatingAdd(player->Level, 1) : 1;
    if (engine::Text* label = txtLevel.Get())
        label->text = TextTable::Format(LEVEL_TEXT, {std::to_string(level)});
    PlayScreenSound(sound);
}

void LoserFrame::BtnHome() {
    LoadHomeScene();
}

void LoserFrame::BtnRevive() {
    if (restarting) return;
    GameAds* ads = GameAds::Find();
    if (!ads) {
        ShowAdNotLoaded();
        return;
    }
    // The ad can end after the frame is gone. Hiding needs the frame and is guarded by `self`; the
    // revive goes through the manager and happens either way.
    engine::Ref<LoserFrame> self(this);
    ads->ShowRewarded(
        [self](bool earned) {
            if (!earned) {
                ShowAdNotLoaded();
                return;
            }
            if (self) self->Hide();
            if (GamePlayManager* play = GamePlayManager::Find()) play->Revive(true);
        },
        std::nullopt, AD_PLACEMENT);
}

void LoserFrame::BtnRestart() {
    if (restarting) return;
    // Set before paying, so a second press while the frame is still hiding neither pays again nor
    // asks for another replay. The gem starts from its label, or from the frame when there is no
    // label.
    restarting = true;
    PayWithFlyIn(gem, ScreenPointOf(txtGem ? &txtGem->gameObject() : &gameObject()));
    Hide([] {
        if (GamePlayManager* play = GamePlayManager::Find()) play->Replay();
    });
}

}  // namespace game
