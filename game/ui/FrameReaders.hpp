#pragma once
// Template readers for the game's UI components: frames, their animations and transitions, the frame
// manager, and the gradient backgrounds.

#include <memory>

namespace engine {
class Resources;
}

namespace game {

class FrameTypes;

/// Registers every game UI component type and answers the frame classes it registered, which the frame
/// managers it builds share.
std::shared_ptr<const FrameTypes> RegisterFrameReaders(engine::Resources& resources);

}  // namespace game
