#pragma once
// EventFrame: the calendar of the castle's coming events, opened from the home screen.

#include "game/ui/FrameBase.hpp"

namespace game {

/// Its content is all authored (one card per event of the year); it closes with its shared close button. It
/// adds nothing to the base frame.
class EventFrame : public FrameBase {};

}  // namespace game
