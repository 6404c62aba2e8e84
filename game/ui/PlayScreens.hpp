#pragma once
// PlayScreens: the screens the play flow shows around a level, pushed through the scene's frame manager.

#include "engine/object/Component.hpp"
#include "game/gameplay/IPlayScreens.hpp"

namespace game {

/// Placed once in the play scene, where the play flow finds it as its IPlayScreens. The result screens and
/// the rating request are pushed on top of the frames shown; a scene without their templates shows nothing
/// and says so in one information line. Level indices 0 and 1 get their tutorial (TutorialManager), the
/// intro runs through CreativeManager.
class PlayScreens : public engine::Component, public IPlayScreens {
public:
    void ShowVictory(int levelWon) override;
    void ShowLoser(int levelLost) override;
    void ShowRating() override;
    void ShowTutorial(int levelLoad) override;
    bool ShowIntro(LevelGame& level, Callback then) override;
};

}  // namespace game
