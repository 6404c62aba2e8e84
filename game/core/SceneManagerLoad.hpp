#pragma once
// SceneManagerLoad: performs every scene switch behind a full-screen cover.

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/Ref.hpp"
#include "engine/time/Coroutine.hpp"
#include "game/core/Singleton.hpp"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

namespace game {

/// Long-lived manager (created by the boot): its waiting step spans the switch, so it must survive it. The
/// cover `background` shows from its creation until the first switch is over, and afterwards during switches.
class SceneManagerLoad : public Singleton<SceneManagerLoad> {
public:
    // Scene names as registered with the engine, and their places in the build's scene list.
    static constexpr std::string_view SCENE_LOGO = "Logo";
    static constexpr int INDEX_SCENE_LOGO = 0;
    static constexpr std::string_view SCENE_HOME = "Home";
    static constexpr int INDEX_SCENE_HOME = 1;
    static constexpr std::string_view SCENE_GAME = "Game";
    static constexpr int INDEX_SCENE_GAME = 2;
    /// Declared; no game code switches to it.
    static constexpr std::string_view SCENE_CASTLE = "Castle";
    static constexpr int INDEX_SCENE_CASTLE = 3;

    // Authored.
    /// The fade overlay. Its image is switched off for good: its colour animation only times the switch.
    engine::Ref<engine::UIImage> fade;
    /// The cover shown while a switch is under way.
    engine::Ref<engine::GameObject> background;
    /// Seconds of game time waited after the switch has begun.
    float timeDelay = 0.5f;
    /// Paths below the loader's object of the overlay and the cover, resolved when it wakes (a template
    /// builds the children after the components of their parent).
    std::string fadePath = "fade";
    std::string backgroundPath = "background";

    /// Covers the screen, loads `sceneName` in place of every loaded scene and uncovers it once that scene is
    /// the active one: 0.5 s + `timeDelay` + the load at the least. The callbacks are accepted and ignored.
    /// A second request during a switch is not refused; both run.
    void LoadSceneAsyn(std::string_view sceneName, std::function<void()> onFadeIn = {},
                       std::function<void()> onFadeOut = {});

protected:
    void OnAwake() override;

private:
    static constexpr float FADE_DURATION = 0.5f;

    void BeginLoad(const std::string& sceneName);
    engine::Routine IEWaitLoad(std::string sceneName);
};

}  // namespace game
