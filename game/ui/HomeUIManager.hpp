#pragma once
// HomeUIManager: the home screen's decorations, which take turns playing their idle animation.

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/time/Coroutine.hpp"

namespace game {

class PuppetUIBase;

/// When it starts, an endless step: shuffle the decorations, then play each one's idle animation once, in
/// that order, `timeDelay` seconds apart; then shuffle again. It runs until its object goes, with the home
/// scene. Without decorations it has nothing to play and ends at once.
class HomeUIManager : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<PuppetUIBase>> lstPuppet;
    /// Names of the decorations' objects below the manager, resolved when it wakes (when lstPuppet is empty).
    std::vector<std::string> lstPuppetNames;
    float timeDelay = 2;

    // Run time: the working copy of lstPuppet, shuffled before every pass.
    std::vector<engine::Ref<PuppetUIBase>> lstCache;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine IEPlayIdles();
};

}  // namespace game
