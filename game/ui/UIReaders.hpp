#pragma once
// Template readers for the game's UI components: the frame manager and every frame class, the frames'
// animations and transitions, the notice line, the play scene's screens and the gradient backgrounds.

#include <memory>

namespace engine {
class Resources;
}

namespace game {

class FrameRegistry;

/// Registers every game UI component type and answers the frame classes registered (`RegisterFrames`), which
/// the frame managers it builds share.
std::shared_ptr<const FrameRegistry> RegisterUIReaders(engine::Resources& resources);

}  // namespace game
