#pragma once
// UIImage: a picture or a plain shape in a rectangle, optionally filled only in part (progress bars, rings).

#include <string>

#include "engine/render/RenderTypes.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

/// The shape drawn when an image has no sprite; it fills the rectangle.
enum class ImageShape {
    Rect,
    RoundedRect,  // corners of `cornerRadius` canvas units
    Circle,       // the ellipse inscribed in the rectangle
    Ring,         // the ellipse's outline, `ringThickness` units wide, inside the rectangle; fills radially
};

/// Which part of the image `fillAmount` leaves visible.
enum class FillMethod {
    None,        // all of it
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial360,   // a sector from the top, clockwise unless `fillClockwise` is false
};

/// The UI's image (the name `Image` belongs to the read-back pixels of the render layer). Draws `sprite` (an
/// asset name of the texture library: "ui/coin" is assets/ui/coin.png) stretched over its rectangle, tinted
/// by its colour, or with no sprite the `shape` in its colour. A sprite that cannot be loaded draws nothing.
class UIImage : public Graphic {
public:
    std::string sprite;
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 0;
    float ringThickness = 8;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // 0..1; 0 draws nothing
    bool fillClockwise = true;
    /// The part of the texture shown, in texture fractions from the top-left; beyond [0, 1] it repeats (a
    /// background that scrolls by moving x and y).
    Rect uvRect{0, 0, 1, 1};

    void Draw(UIDrawContext& context) override;

private:
    void DrawSprite(UIDrawContext& context, TextureId texture, Color color, float fill);
    void DrawRepeated(UIDrawContext& context, TextureId texture, Color color);
    void DrawShape(UIDrawContext& context, Color color, float fill);
    void DrawRing(UIDrawContext& context, Color color, float fill);
};

}  // namespace engine
