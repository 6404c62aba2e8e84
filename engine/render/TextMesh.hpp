#pragma once
// TextMesh: text placed in the world (power labels over characters).

#include <string>

#include "engine/object/Math.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// Draws `text` at the object's position, `size` world units high (the font's em height, times the object's
/// vertical scale), aligned around that point. Labels stay upright and readable: rotation and mirroring of
/// the object are ignored.
class TextMesh : public Renderer {
public:
    std::string text;
    float size = 0.5f;
    Color color = Color::White();
    HAlign alignment = HAlign::Center;
    VAlign anchor = VAlign::Middle;
    float wrapWidth = 0;  // world units; 0: lines break only at '\n'

    void Draw(RenderContext& context) override;
};

}  // namespace engine
