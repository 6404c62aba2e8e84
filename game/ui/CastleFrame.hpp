#pragma once
// CastleFrame: the castle's story, opened from the home screen.

#include "game/ui/FrameBase.hpp"

namespace game {

/// Its content is all authored (the story's chapters with their pictures); it closes with its shared close
/// button. It adds nothing to the base frame.
class CastleFrame : public FrameBase {};

}  // namespace game
