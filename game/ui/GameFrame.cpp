#include "game/ui/GameFrame.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/input/InputManager.hpp"
#include "game/ui/AuthoredReads.hpp"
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

void GameFrame::ReadFields(const engine::AuthoredValues& values) {
    lstSound = ReadClips(values, "lstSound");
}

void GameFrame::Awake() {
    FrameBase::Awake();
    if (!btn_Home) btn_Home = FindNamed<engine::Button>(gameObject(), "btn_Home");
    if (!btn_BackPlay) btn_BackPlay = FindNamed<engine::Button>(gameObject(), "btn_BackPlay");
    if (!iconZoomWaring) {
        if (engine::GameObject* marker = FindNamedChild(gameObject(), "iconZoomWaring"))
            iconZoomWaring = engine::Ref<engine::GameObject>(marker);
    }
    if (engine::Button* home = btn_Home.Get()) home->onClick.AddListener(GoHome);
    engine::Ref<GameFrame> self(this);
    if (engine::Button* back = btn_BackPlay.Get())
        back->onClick.AddListener([self] {
            if (self) self->ButtunBackPlay();
        });
}

void GameFrame::OnEnable() {
    EventDispatcher::AddListener(this, &GameFrame::EventZoomHandler);
}

void GameFrame::OnDisable() {
    EventDispatcher::RemoveListener(this, &GameFrame::EventZoomHandler);
}

void GameFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    PlayRandomMusic(lstSound, GAME_MUSIC_VOLUME_SCALE);
    // While hidden the frame heard no mode change: take the input's word for it.
    const InputManager* input = InputManager::Find();
    ShowZoomMode(input && input->Zoom);
}

void GameFrame::ButtunBackPlay() {
    if (InputManager* input = InputManager::Find()) input->SetZoom(false);
}

void GameFrame::EventZoomHandler(const EventKey::EventZoom& e) {
    ShowZoomMode(e.Zoom);
}

void GameFrame::ShowZoomMode(bool zoom) {
    if (engine::Button* back = btn_BackPlay.Get()) back->gameObject().SetActive(zoom);
    if (engine::GameObject* marker = iconZoomWaring.Get()) marker->SetActive(zoom);
}

}  // namespace game
