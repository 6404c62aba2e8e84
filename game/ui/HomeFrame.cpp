#include "game/ui/HomeFrame.hpp"

#include <utility>

#include "engine/ui/Button.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/FrameMusic.hpp"
#include "game/ui/NamedChild.hpp"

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
