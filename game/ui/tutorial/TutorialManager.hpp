#pragma once
// TutorialManager: shows one tutorial at a time on its own canvas above the play screen.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/SingletonResource.hpp"
#include "game/ui/tutorial/TutorialID.hpp"

namespace engine {
class Canvas;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class Tutorial;

/// The scene singleton built from the template "TutorialManager" on first use. At most one tutorial is
/// alive: a new one replaces it (the old one's completion never runs); a finished one stays, inert, until
/// the next ShowTutorial or Clear, or the next level's START.
///
/// Drawing: the tutorial layer is canvas order TUTORIAL_LAYER_ORDER (above the frames at 0, below the
/// reward fly-in at 15 and the notice line at 20); orders within the layer are added to it, so a highlighted
/// object (order 1) draws above the tutorial's own panel (order 0), and the pointing hand (2) above both.
class TutorialManager : public SingletonResource<TutorialManager> {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view SORTING_LAYER_NAME = "Tutorial";
    static constexpr int SORTING_Order = 0;
    static constexpr int HIGHLIGHT_ORDER = 1;
    /// The pointing hand draws above what is highlighted.
    static constexpr int HAND_ORDER = 2;
    static constexpr int TUTORIAL_LAYER_ORDER = 10;

    /// The canvas order of `order` within the tutorial layer.
    static constexpr int CanvasOrder(int order) { return TUTORIAL_LAYER_ORDER + order; }

    // Authored.
    engine::Ref<engine::Canvas> canvas;              // on this object when not set
    std::vector<const engine::Template*> tutorials;  // one template per identifier
    engine::Ref<engine::GameObject> root;            // the child "root" when not set

    /// Replaces the live tutorial by a new one of `tutorialID` and shows it; `onCompleted` when it
    /// finishes. Without a template for it: a warning, and nothing else changes but the old one's going.
    void ShowTutorial(TutorialID tutorialID, Callback onCompleted = {});
    /// A tutorial is alive and not finished.
    bool HasTutorial() const;
    /// The live tutorial (finished or not), or none.
    Tutorial* CurTutorial() const { return curTutorial.Get(); }
    /// Destroys the live tutorial, if any.
    void Clear();
    /// The tutorial canvas draws on the tutorial layer.
    void SetUpCanvas();
    /// The first template of `tutorials` authored for `tutorialID`, or none.
    const engine::Template* GetTutorial(TutorialID tutorialID) const;

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A tutorial belongs to the level it teaches: a level's START takes it away, whatever follows.
    void OnLoadLevel(const EventKey::LoadLevel& e);

    engine::Ref<Tutorial> curTutorial;
};

}  // namespace game
