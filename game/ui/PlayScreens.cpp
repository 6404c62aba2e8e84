#include "game/ui/PlayScreens.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/Log.hpp"
#include "game/core/TypeName.hpp"
#include "game/input/CreativeManager.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/LoserFrame.hpp"
#include "game/ui/RateFrame.hpp"
#include "game/ui/VictoryFrame.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"

namespace game {

namespace {

// Quiet on purpose: a scene may lack a screen (its template comes later, or a test has none).
template <class F>
void PushFrame() {
    FrameManager* frames = FrameManager::Find();
    if (!frames || !frames->Push<F>())
        engine::Log::Info("[PlayScreens] this scene has no " + std::string(TypeName<F>()) + " to show");
}

// A level that has ended has nothing more to teach: no hint stays over its result.
void ClearTutorial() {
    if (TutorialManager* tutorials = TutorialManager::Find()) tutorials->Clear();
}

}  // namespace

void PlayScreens::ShowVictory(int /*levelWon*/) {
    ClearTutorial();
    PushFrame<VictoryFrame>();
}

void PlayScreens::ShowLoser(int /*levelLost*/) {
    ClearTutorial();
    PushFrame<LoserFrame>();
}

void PlayScreens::ShowRating() {
    PushFrame<RateFrame>();
}

void PlayScreens::ShowTutorial(int levelLoad) {
    if (levelLoad != 0 && levelLoad != 1) return;
    if (TutorialManager* tutorials = TutorialManager::Instance())
        tutorials->ShowTutorial(levelLoad == 0 ? TutorialID::LEVEL0 : TutorialID::LEVEL1);
}

bool PlayScreens::ShowIntro(LevelGame& level, Callback then) {
    CreativeManager* intro = CreativeManager::Instance();
    return intro && intro->Show(level, std::move(then));
}

}  // namespace game
