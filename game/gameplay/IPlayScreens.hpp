#pragma once
// IPlayScreens: what the play flow shows around a level (result screens, rating, tutorials, the intro). The
// play scene's screens implement it, so the play flow reaches them without including them.

#include <functional>

namespace game {

class LevelGame;

/// Implemented by one component of the play scene (found with FindSeam<IPlayScreens>). Without
/// one (tests, tools) the flow plays on: results are only logged, no tutorial starts, the overview runs.
class IPlayScreens {
public:
    using Callback = std::function<void()>;

    virtual ~IPlayScreens() = default;

    /// The victory screen of the level just won (`levelWon`, counted from 0).
    virtual void ShowVictory(int levelWon) = 0;
    /// The defeat screen of the level just lost.
    virtual void ShowLoser(int levelLost) = 0;
    /// The rating request, above the victory screen.
    virtual void ShowRating() = 0;
    /// A freshly built level is set up and ready (not one resumed from the level save): its tutorial, if
    /// level index `levelLoad` has one, starts now.
    virtual void ShowTutorial(int levelLoad) = 0;
    /// The one-time intro of `level` in place of the whole-castle overview. True when it runs; it then calls
    /// `then` exactly once at its end. False, with nothing changed, when there is none (the overview runs
    /// instead). The player's record already says the intro was shown when this is asked.
    virtual bool ShowIntro(LevelGame& level, Callback then) = 0;
};

}  // namespace game
