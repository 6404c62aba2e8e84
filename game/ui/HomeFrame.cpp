#include "game/ui/HomeFrame.hpp"

#include <utility>

#include "engine/ui/Button.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/ui/ADShopFrame.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameMusic.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ShopFrame.hpp"

namespace game {

namespace {
constexpr float HOME_MUSIC_VOLUME_SCALE = 0.5f;
}

void HomeFrame::ReadFields(const engine::AuthoredValues& values) {
    lstMusicHome = ReadClips(values, "lstMusicHome");
}

void HomeFrame::Awake() {
    FrameBase::Awake();
    if (!btn_Play) btn_Play = FindNamed<engine::Button>(gameObject(), "btn_Play");
    engine::Ref<HomeFrame> self(this);
    if (engine::Button* play = btn_Play.Get())
        play->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    if (!btn_Shop) btn_Shop = FindNamed<engine::Button>(gameObject(), "btn_Shop");
    if (!btn_ADShop) btn_ADShop = FindNamed<engine::Button>(gameObject(), "btn_ADShop");
    if (engine::Button* shop = btn_Shop.Get())
        shop->onClick.AddListener([] {
            if (FrameManager* frames = FrameManager::Instance()) frames->Push<ShopFrame>();
        });
    if (engine::Button* adShop = btn_ADShop.Get())
        adShop->onClick.AddListener([] {
            if (FrameManager* frames = FrameManager::Instance()) frames->Push<ADShopFrame>();
        });
}

void HomeFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    PlayRandomMusic(lstMusicHome, HOME_MUSIC_VOLUME_SCALE);
}

void HomeFrame::StartGame() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
}

}  // namespace game
