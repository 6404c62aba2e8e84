#pragma once
// RateFrame: the rating request, pushed after some victories while the player has not rated.

#include "game/ui/FrameBase.hpp"

namespace game {

/// The play flow pushes it through the frame manager; until a template builds one, the push shows nothing.
/// Its stars and its store link come with the rating screen.
class RateFrame : public FrameBase {};

}  // namespace game
