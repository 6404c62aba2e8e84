#pragma once
// InputManager: switches the play field between hero input and zoom mode's free view.

#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Singleton.hpp"

namespace engine {
struct KeyEvent;
}

namespace game {

class InputHero;
class InputZoom;

/// The scene singleton over the two inputs of the play field; exactly one of them is on. Each level starts
/// in hero mode. SetZoom is the one way into and out of zoom mode: the play screen's buttons and, on a
/// desktop, Escape (which leaves it) go through it, and every change of mode is announced with EventZoom.
class InputManager : public Singleton<InputManager> {
public:
    // Authored.
    engine::Ref<InputHero> inputHero;
    engine::Ref<InputZoom> inputZoom;

    /// True while zoom mode's free view is on.
    bool Zoom = false;

    /// Zoom mode on (a half-made gesture is cancelled) or off (the hero is idle again), announced with
    /// EventZoom. Asking for the mode already on does nothing.
    void SetZoom(bool zoom);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpZoom();
    void SetUpNoZoom();
    /// A level's START puts input back into hero mode; leaving zoom mode so is announced too.
    void HanlderLoadLevel(const EventKey::LoadLevel& e);
    void OnKey(const engine::KeyEvent& e);

    int keyHandler = 0;
};

}  // namespace game
