#pragma once
// The game's entry into the engine: component types, templates and scenes it registers before the first
// frame.

#include <string>

namespace engine {
class Engine;
}

namespace game {

/// The scene the game starts in: the boot object and the loading screen live there.
inline constexpr const char* FIRST_SCENE = "Logo";

/// Registers every component type the assets may name, the code-defined templates and the scenes.
void RegisterGame(engine::Engine& engine);

/// Switches to `scene` the way the game does (behind the loader's cover); for testers who start at a scene.
/// False when the scene is unknown.
bool OpenScene(const std::string& scene);

/// The boot object's progress as its state name ("None", "Loaded", "Started", "Quiting"), or "None" without
/// one.
const char* BootStateName();

}  // namespace game
