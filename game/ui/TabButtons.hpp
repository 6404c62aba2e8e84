#pragma once
// TabButtons: how a screen's tab buttons show which tab is open.

#include <initializer_list>

namespace engine {
class Button;
}

namespace game {

/// Paints `chosen` as the open tab (a black face, white labels) and every other of `tabs` as closed (a white
/// face, black labels). A tab's face is the image named "Face" below it; null tabs are skipped.
void ShowChosenTab(std::initializer_list<const engine::Button*> tabs, const engine::Button* chosen);

}  // namespace game
