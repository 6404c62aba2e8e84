#pragma once
// TutorialID: the tutorials the guide knows by name.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One per tutorial template; the game starts only LEVEL0 and LEVEL1.
enum class TutorialID : int {
    NONE = 0,
    START = 1,
    LEVEL0 = 2,  // first level: drag, tap, swipe
    LEVEL1 = 3,  // second level: the zoom button
    LEVEL2 = 4,
    SKIN = 5,
    USEWEAPON = 6,
};

std::string ToString(TutorialID id);
std::optional<TutorialID> ParseTutorialID(std::string_view name);

}  // namespace game
