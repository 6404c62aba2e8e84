#pragma once
// GradientImage: a rectangle filled with a vertical colour gradient (screen backgrounds and covers).

#include "engine/object/Math.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

/// Blends from `top` at the upper edge to `bottom` at the lower one in horizontal strips of `bandPixels`
/// screen pixels (the device fills flat polygons), at most MAX_BANDS of them. Both colours are multiplied by
/// the graphic's `color`, so fading it fades the whole.
class GradientImage : public engine::Graphic {
public:
    static constexpr int MAX_BANDS = 256;

    engine::Color top{0.2f, 0.2f, 0.4f, 1};
    engine::Color bottom{0.05f, 0.05f, 0.1f, 1};
    float bandPixels = 3;

    void Draw(engine::UIDrawContext& context) override;
};

}  // namespace game
