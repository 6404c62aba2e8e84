#pragma once
// Text: a UTF-8 label laid out in its rectangle.

#include <optional>
#include <string>

#include "engine/ui/Graphic.hpp"

namespace engine {

/// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Draws `text` at `fontSize` canvas units (the font's em height) in its colour, aligned in the rectangle;
/// lines break at '\n' and, with `wrap`, at the rectangle's width. What does not fit runs over the edges.
/// Texts stay upright: rotation of the object is ignored. The device keeps the rasterised image, so a label
/// that keeps its text, size, colour and width is rasterised once; fading it does not rasterise it again.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    /// Drawn around the letters (four copies shifted by `effectDistance`) and below-right of them.
    std::optional<Color> outlineColor;
    std::optional<Color> shadowColor;
    Vec2 effectDistance{2, -2};  // canvas units; the shadow's offset, the outline's reach

    Text() { raycastTarget = false; }  // labels on buttons must not keep the press from the button's image

    void Draw(UIDrawContext& context) override;
};

}  // namespace engine
