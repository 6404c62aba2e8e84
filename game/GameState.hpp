#pragma once
// What the app's state line and its scripts read of the running game, asked at any time without side effects
// (no accessor error lines when a manager is missing).

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The class names of the active scene's frames that are shown now, in drawing order ("HomeFrame"); empty
/// without a frame manager.
std::vector<std::string> ActiveFrameNames();

/// The name of the music clip that sounds now ("home_0"); none when no music plays.
std::optional<std::string> PlayingMusicName();

}  // namespace game
