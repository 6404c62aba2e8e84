#pragma once
// SpinReaders: the template reader of the lucky wheel's pointer.

namespace engine {
class Resources;
}

namespace game {

/// "SpinArrow": `audioSound` (a sound recipe's name), `onSound`, `pointerAngle`.
void RegisterSpinReaders(engine::Resources& resources);

}  // namespace game
