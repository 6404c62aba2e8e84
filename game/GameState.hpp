#pragma once
// What the app's state line and its scripts read of the running game, asked at any time without side effects
// (no accessor error lines when a manager is missing).

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Math.hpp"

namespace engine {
class UISystem;
}

namespace game {

/// The class names of the active scene's frames that are shown now, in drawing order ("HomeFrame"); empty
/// without a frame manager.
std::vector<std::string> ActiveFrameNames();

/// The name of the music clip that sounds now ("home_0"); none when no music plays.
std::optional<std::string> PlayingMusicName();

/// What the player sees of the UI now, the topmost screen first (a frame of the frame stack, or another
/// canvas: the notice line, an ad), each screen's own in drawing order.
struct VisibleUi {
    /// Names of the buttons that a tap at their centre would press now: shown on the screen, interactable,
    /// and covered by nothing that takes presses. Cards that repeat a button's name list it once each.
    std::vector<std::string> buttons;
    /// Where each of `buttons` is pressed: its centre in screen pixels, in the same order.
    std::vector<engine::Vec2> buttonCentres;
    /// The non-empty texts shown on the screen, at least in part.
    std::vector<std::string> texts;
};

/// Lays `ui` out for its screen (the pass every frame makes before input) and reads it.
VisibleUi ReadVisibleUi(engine::UISystem& ui);

}  // namespace game
