#include "game/ui/PlayScreens.hpp"

#include <string>
#include <string_view>

#include "engine/platform/Log.hpp"
#include "game/core/TypeName.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/LoserFrame.hpp"
#include "game/ui/RateFrame.hpp"
#include "game/ui/VictoryFrame.hpp"

namespace game {

namespace {

// Quiet on purpose: a scene may lack a screen (its template comes later, or a test has none).
template <class F>
void PushFrame() {
    FrameManager* frames = FrameManager::Find();
    if (!frames || !frames->Push<F>())
        engine::Log::Info("[PlayScreens] this scene has no " + std::string(TypeName<F>()) + " to show");
}

}  // namespace

void PlayScreens::ShowVictory(int /*levelWon*/) {
    PushFrame<VictoryFrame>();
}

void PlayScreens::ShowLoser(int /*levelLost*/) {
    PushFrame<LoserFrame>();
}

void PlayScreens::ShowRating() {
    PushFrame<RateFrame>();
}

void PlayScreens::ShowTutorial(int /*levelLoad*/) {}

bool PlayScreens::ShowIntro(LevelGame& /*level*/, Callback /*then*/) {
    return false;
}

}  // namespace game
