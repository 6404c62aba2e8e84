#pragma once
// GameFrameCheat: the testers' panel of the play screen: skip to the next level or go back one.

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// Connects none of its buttons itself: it acts only where a screen connects them (the play screen does,
/// in a run started with --cheats; otherwise the panel stays hidden).
class GameFrameCheat : public engine::Component {
public:
    // Authored (objects by name in the frame).
    engine::Ref<engine::Button> btn_Cheat;
    engine::Ref<engine::Button> btn_Next;
    engine::Ref<engine::Button> btn_Back;
    /// Shown and hidden together by btn_Cheat.
    std::vector<engine::Ref<engine::GameObject>> lstObjectUnActive;
    std::string btnCheatName = "btn_Cheat", btnNextName = "btn_Next", btnBackName = "btn_Back";
    std::vector<std::string> lstObjectUnActiveNames;

    /// Whether this run shows the panel: set once by the app from its command line (--cheats), before the
    /// first scene; off by default.
    static void SetAllowed(bool allowed);
    static bool Allowed();

    /// Every object of the list becomes the opposite of what the first one is now.
    void TurnOnOff();
    /// The player's level + 1 (held at the int range), then that level is played.
    void ButtonNext();
    /// The player's level − 1 when it is above 0, then that level is played.
    void ButtonBack();

protected:
    void Awake() override;
};

}  // namespace game
