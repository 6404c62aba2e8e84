#pragma once
// Renderer: the base of components that the render system draws in world space.

#include <optional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Math.hpp"

namespace engine {

class RenderContext;

/// An upright area of the world (y up): from its lower-left corner `min` to its upper-right corner `max`.
struct WorldBox {
    Vec2 min;
    Vec2 max;
    constexpr bool operator==(const WorldBox&) const = default;
};

/// Something drawn through the main camera. Renderers are drawn by sorting layer, then `sortingOrder`, then
/// creation order; only while enabled and active in the hierarchy, and not once a destroy was requested.
class Renderer : public Component {
public:
    std::string sortingLayer = "Default";  // one of SORTING_LAYERS
    int sortingOrder = 0;
    float alpha = 1;  // multiplies the alpha of everything drawn; 0 skips the renderer
    /// When set, what the renderer draws is cut to this area of the world (to whole pixels, within the
    /// camera's viewport): a character's body kept inside its room.
    std::optional<WorldBox> worldClip;

    /// Draws in screen pixels through the context's camera. It must leave game state alone: a screenshot
    /// draws the same frame a second time.
    virtual void Draw(RenderContext& context) = 0;
};

/// Channel-wise product of two colours, with an extra alpha factor.
constexpr Color Multiply(Color a, Color b, float alpha = 1) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}

}  // namespace engine
