#pragma once
// SpriteRenderer: a textured rectangle in world units.

#include <string>

#include "engine/object/Math.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// Draws `texture` (an asset name, see TextureLibrary) stretched over `size` world units around `pivot`
/// (fractions of the size from the bottom-left), under the object's transform. An empty texture name draws
/// a plain rectangle of `color`; a texture that cannot be loaded draws nothing.
class SpriteRenderer : public Renderer {
public:
    std::string texture;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Color color = Color::White();  // tints the texture
    bool flipX = false;
    bool flipY = false;

    void Draw(RenderContext& context) override;
};

}  // namespace engine
