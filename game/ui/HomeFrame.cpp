/*
 * Wires up the home screen's buttons once, on waking, and refreshes music, banner and level label
 * on every show. Keeping the binding out of OnShow means that showing the frame again adds no
 * second listener. The managers are fetched at the moment of use and tested for null, so the
 * screen still works in part when one is absent.
 */
#include "game/ui/HomeFrame.hpp"

#include <limits>
#include <string>
#include <utility>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/data/DataManager.hpp"
#include "game/services/GameAds.hpp"
#include "game/ui/ADShopFrame.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/CastleFrame.hpp"
#include "game/ui/EventFrame.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameMusic.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/SettingFrame.hpp"
#include "game/ui/ShopFrame.hpp"

namespace game {

namespace {

/// What a meta button does: push its frame over the home screen, without callbacks.
template <class F>
void PushFrame() {
    if (FrameManager* frames = FrameManager::Instance()) frames->Push<F>();
}

// Takes a plain function pointer, which captures nothing, so these listeners need no check that
// the frame still exists. A button that was not found is skipped.
void Bind(const engine::Ref<engine::Button>& button, void (*action)()) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(action);
}

}  // namespace

void HomeFrame::ReadFields(const engine::AuthoredValues& values) {
    lstMusicHome = ReadClips(values, "lstMusicHome");
}

void HomeFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    // Fills a field only when it is still empty, so an authored reference is kept.
    auto find = [&root](engine::Ref<engine::Button>& field, const char* name) {
        if (!field) field = FindNamed<engine::Button>(root, name);
    };
    find(btn_Play, "btn_Play");
    find(btn_Spin, "btn_Spin");
    find(btn_Setting, "btn_Setting");
    find(btn_Shop, "btn_Shop");
    find(btn_ADShop, "btn_ADShop");
    find(btn_Castle, "btn_Castle");
    find(btn_Daily, "btn_Daily");
    find(btn_Event, "btn_Event");
    find(btn_Quest, "btn_Quest");
    if (!textLevel) textLevel = FindNamed<engine::Text>(root, "textLevel");
    // Has to follow the lookups: a button still null at this point gets no listener, and nothing
    // binds it later.
    BindButtons();
}

void HomeFrame::BindButtons() {
    engine::Ref<HomeFrame> self(this);
    if (engine::Button* play = btn_Play.Get())
        play->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    Bind(btn_Setting, &PushFrame<SettingFrame>);
    Bind(btn_Castle, &PushFrame<CastleFrame>);
    Bind(btn_Event, &PushFrame<EventFrame>);
    Bind(btn_Shop, &PushFrame<ShopFrame>);
    Bind(btn_ADShop, &PushFrame<ADShopFrame>);
    // The lucky spin, the daily reward and the quests: authored hidden until their frames come; one line each
    // here then (btn_Spin, btn_Daily, btn_Quest).
}

void HomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // `onCompleted` is moved into the base call and must not be used after it.
    FrameBase::OnShow(std::move(onCompleted), instant);
    PlayRandomMusic(lstMusicHome, HOME_MUSIC_VOLUME_SCALE);
    if (GameAds* ads = GameAds::Find()) ads->ShowBanner(true);
    ShowLevel();
}

void HomeFrame::ShowLevel() {
    DataManager* data = DataManager::Instance();
    const PlayerData* player = data ? data->PlayerData() : nullptr;
    // Without a data manager or a record the level counts as 0, so the label reads 1; a stored 41
    // reads 42.
    const int level = player ? player->Level : 0;
    // Saturating: the label of the last level there can be is that level, not a negative number.
    const int shown = level < std::numeric_limits<int>::max() ? level + 1 : level;
    Extentions::CheckSetString(textLevel.Get(), std::to_string(shown));
}

void HomeFrame::StartGame() {
    // Without a scene loader the press does nothing and the home screen stays.
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}

}  // namespace game
