#pragma once
// LoserFrame: the defeat screen, pushed when the hero has lost a fight.

#include "game/ui/FrameBase.hpp"

namespace game {

/// The play flow pushes it through the frame manager; until a template builds one, the push shows nothing.
/// Its content and buttons come with the result screens.
class LoserFrame : public FrameBase {};

}  // namespace game
