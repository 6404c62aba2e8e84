#pragma once
// RegisterFrames: every frame class of the game, one registration each.

namespace engine {
class Resources;
}

namespace game {

class FrameRegistry;

/// Registers each frame class the assets may name: its type for the frame managers and its component reader.
void RegisterFrames(FrameRegistry& frames, engine::Resources& resources);

}  // namespace game
