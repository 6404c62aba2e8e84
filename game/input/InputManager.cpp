#include "game/input/InputManager.hpp"

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/input/InputHero.hpp"
#include "game/input/InputZoom.hpp"
#include "game/input/PlayFieldCover.hpp"

namespace game {
namespace {

void Enable(engine::Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace

void InputManager::OnAwake() {
    // A reference that is already set is kept; otherwise the component is looked up on this
    // object.
    if (!inputHero) inputHero = engine::Ref<InputHero>(GetComponent<InputHero>());
    if (!inputZoom) inputZoom = engine::Ref<InputZoom>(GetComponent<InputZoom>());
    Enable(inputZoom.Get(), false);
}

void InputManager::OnEnable() {
    EventDispatcher::AddListener(this, &InputManager::HanlderLoadLevel);
    // The handler holds a Ref instead of a bare this, so a key that arrives when Get gives null is
    // ignored.
    engine::Ref<InputManager> self(this);
    keyHandler = engine::Engine::Current().GetInput().AddKeyHandler([self](const engine::KeyEvent& e) {
        if (InputManager* manager = self.Get()) manager->OnKey(e);
    });
}

void InputManager::OnDisable() {
    EventDispatcher::RemoveListener(this, &InputManager::HanlderLoadLevel);
    if (engine::Engine::HasCurrent()) engine::Engine::Current().GetInput().RemoveHandler(keyHandler);
    keyHandler = 0;
}

void InputManager::OnKey(const engine::KeyEvent& e) {
    // The same path as the play screen's back button, so the screen hears of it and agrees.
    if (e.down && e.key == "Escape" && !PlayFieldCovered()) SetZoom(false);
}

void InputManager::SetZoom(bool zoom) {
    // Only a change acts and is announced: a back button or Escape outside zoom mode must not reset a hero
    // that is walking or fighting.
    if (zoom == Zoom) return;
    if (zoom) {
        SetUpZoom();
    } else {
        SetUpNoZoom();
    }
}

void InputManager::SetUpZoom() {
    Zoom = true;
    Enable(inputHero.Get(), false);
    // False leaves the hero where it is instead of putting it back at its stand point.
    if (InputHero* hero = inputHero.Get()) hero->Clear(false);
    engine::Engine::Current().SetMultiTouchEnabled(true);
    Enable(inputZoom.Get(), true);
    EventDispatcher::Dispatch(EventKey::EventZoom(true));
}

void InputManager::SetUpNoZoom() {
    Zoom = false;
    Enable(inputZoom.Get(), false);
    engine::Engine::Current().SetMultiTouchEnabled(false);
    Enable(inputHero.Get(), true);
    GamePlayManager* play = GamePlayManager::Find();
    if (HeroMain* hero = play ? play->Hero() : nullptr) {
        hero->SetStatus(HeroMain::Status::IDLE);
        if (HeroPuppet* puppet = hero->Hr_Puppet()) puppet->DOAnimIdle(0, true);
    }
    EventDispatcher::Dispatch(EventKey::EventZoom(false));
}

void InputManager::HanlderLoadLevel(const EventKey::LoadLevel& e) {
    if (e.StatusLevel != StatusLoadLevel::START) return;
    const bool left = Zoom;
    Zoom = false;
    Enable(inputZoom.Get(), false);
    engine::Engine::Current().SetMultiTouchEnabled(false);
    Enable(inputHero.Get(), true);
    // A level that starts in zoom mode leaves it: announced, so the play screen shows hero mode again.
    if (left) EventDispatcher::Dispatch(EventKey::EventZoom(false));
}

}  // namespace game
