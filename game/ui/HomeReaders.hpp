#pragma once
// RegisterHomeReaders: the template readers of the home screen's own components.

namespace engine {
class Resources;
}

namespace game {

/// "HomeHeroPuppet" and "HomeUIManager" as template component types.
void RegisterHomeReaders(engine::Resources& resources);

}  // namespace game
