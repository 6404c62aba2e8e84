#pragma once
// CastleManager: the marker on the object that holds the castle of the play scene.

#include "engine/object/Component.hpp"

namespace game {

/// No behaviour: it only marks the castle's root object so that it can be found by type.
class CastleManager : public engine::Component {};

}  // namespace game
