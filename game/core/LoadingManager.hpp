#pragma once
// LoadingManager: the loading screen of the first scene. It holds that scene for at least `time` seconds and
// opens the home scene once the boot has finished as well.

#include <string>

#include "engine/object/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/Singleton.hpp"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

namespace game {

/// Requests "Home" exactly once, at the later of the end of the boot (the LoadFinal event) and the end of its
/// minimum time, which runs on real time so that the game's time scale cannot hold it.
class LoadingManager : public Singleton<LoadingManager> {
public:
    // Authored.
    /// Minimum seconds the loading screen stays.
    float time = 7.0f;
    /// The bar that fills over the minimum time, and the label that shows its percentage; either may be none.
    engine::Ref<engine::UIImage> imgProgress;
    engine::Ref<engine::Text> txtProgress;
    /// Paths of those two below the manager's object, resolved when it wakes.
    std::string progressPath;
    std::string progressTextPath;

    /// True once the minimum time has passed (a flag, not the event of the same name).
    bool LoadFinal = false;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnLoadFinal(const EventKey::LoadFinal& e);
    void OnTimerEnd();
    void ShowProgress(float progress);

    /// The running minimum-time timer.
    engine::Tween tween;
    int shownPercent = -1;
};

}  // namespace game
