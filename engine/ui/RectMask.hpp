#pragma once
// RectMask: clips the drawing of an object's children to its rectangle.

#include "engine/object/Component.hpp"

namespace engine {

/// While enabled, the children's graphics draw only inside the object's rectangle (its box on the screen),
/// and presses outside it do not reach them. Masks nest. The object's own graphics are not clipped.
class RectMask : public Component {};

}  // namespace engine
