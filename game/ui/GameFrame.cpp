/*
 * Wires the play scene's home button when the frame wakes and starts a random track each time it
 * is shown.
 */
#include "game/ui/GameFrame.hpp"

#include <utility>

#include "engine/ui/Button.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/ui/FrameMusic.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

namespace {

constexpr float GAME_MUSIC_VOLUME_SCALE = 0.25f;

void GoHome() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

}  // namespace

void GameFrame::Awake() {
    FrameBase::Awake();
    if (!btn_Home) btn_Home = FindNamed<engine::Button>(gameObject(), "btn_Home");
    // GoHome uses no frame state, so the listener needs no reference to the frame.
    if (engine::Button* home = btn_Home.Get()) home->onClick.AddListener(GoHome);
}

void GameFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    // Returns without waiting for the show animation, so the music starts alongside it.
    FrameBase::OnShow(std::move(onCompleted), instant);
    PlayRandomMusic(lstSound, GAME_MUSIC_VOLUME_SCALE);
}

}  // namespace game
