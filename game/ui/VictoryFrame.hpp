#pragma once
// VictoryFrame: the victory screen, pushed one second after a won level.

#include "game/ui/FrameBase.hpp"

namespace game {

/// The play flow pushes it through the frame manager; until a template builds one, the push shows nothing.
/// Its content and buttons come with the result screens.
class VictoryFrame : public FrameBase {};

}  // namespace game
