#pragma once
// Tutorial: the base of one live tutorial: its identifier, whether it has finished, its completion.

#include <functional>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"
#include "game/ui/tutorial/TutorialID.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// A tutorial shown by the TutorialManager from its template. It follows the game through events and never
/// holds the hero's input back, except where its own panel covers the screen. Finished, it stays where it
/// is and ignores everything until the manager replaces or clears it.
class Tutorial : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// Authored: which tutorial this template is.
    TutorialID tutoriaID = TutorialID::NONE;

    TutorialID TutoriaID() const { return tutoriaID; }
    bool FinishTutorial() const { return finishTutorial; }
    /// The step the player is at, counted from 0; a tutorial of one step is always at 0.
    virtual int Step() const { return 0; }

    /// Starts the tutorial; `callBack` runs once, when it finishes.
    virtual void Show(Callback callBack) = 0;
    /// Drops the completion without running it: a tutorial replaced by another never reports.
    void Abandon() { callback = nullptr; }

    /// Lifts a UI object above the tutorial's canvas (highlight) so that it shows and takes presses over the
    /// tutorial's panel, or puts it back (a nested canvas of its own that overrides the drawing order).
    static void SetUIHighlight(engine::GameObject& target, bool highlight);

    /// The guide's place (canvas units from its anchor): 290 below the top edge, under the HUD's top bar of
    /// 200; on a wide screen 24 from the left edge, 40 below the bar.
    static constexpr engine::Vec2 GUIDE_TALL{0, -290};
    static constexpr engine::Vec2 GUIDE_WIDE{24, -288};
    /// Where a guide panel goes: centred below the HUD's top bar on a tall screen; on a wide one, where the
    /// castle (fitted to the screen's height) leaves the top-left corner free.
    static void PlaceGuide(engine::GameObject& panel);

protected:
    /// Finished: the completion runs, once.
    void Finish();

    bool finishTutorial = false;
    Callback callback;
};

}  // namespace game
