#include "game/ui/GradientImage.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/UIDrawContext.hpp"

namespace game {

namespace {

engine::Color Tinted(engine::Color c, engine::Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}
}  // namespace

void GradientImage::Draw(engine::UIDrawContext& context) {
    const engine::UIRect& rect = context.LocalRect();
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    // Thin enough on the screen that neighbouring strips differ by less than a colour step.
    const float pixels = (context.ToScreen(rect.min) - context.ToScreen({rect.min.x, rect.Max().y})).Length();
    const float wanted = bandPixels > 0 ? pixels / bandPixels : static_cast<float>(MAX_BANDS);
    // Clamped as a float: a huge rectangle must not overflow the conversion.
    const int count =
        std::isnan(wanted) ? 1 : static_cast<int>(std::clamp(wanted, 1.0f, static_cast<float>(MAX_BANDS)));
    const engine::Color tint = DrawColor();
    // The device fills an upright rectangle by whole pixel rows, so two bands that meet inside a row may both
    // leave it out and show a dark seam. Opaque bands therefore reach one pixel into the next one, which is
    // drawn over them; translucent ones share their edge exactly, so they show no doubled rows.
    const float screenSpan = std::fabs(context.ToScreen(rect.min).y - context.ToScreen(rect.Max()).y);
    const bool opaque = tint.a >= 1 && top.a >= 1 && bottom.a >= 1;
    const float overlap = opaque && screenSpan >= 1 ? rect.size.y / screenSpan : 0;
    const float step = rect.size.y / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // The UI's own space has y up: band 0 sits at the top.
        const float y1 = rect.Max().y - step * static_cast<float>(i);
        const float y0 =
            i + 1 == count ? rect.min.y
                           : std::max(rect.min.y, rect.Max().y - step * static_cast<float>(i + 1) - overlap);
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const std::array<engine::Vec2, 4> quad{engine::Vec2{rect.min.x, y0}, engine::Vec2{rect.Max().x, y0},
                                               engine::Vec2{rect.Max().x, y1}, engine::Vec2{rect.min.x, y1}};
        context.FillLocal(quad, Tinted(engine::Lerp(top, bottom, t), tint));
    }
}

}  // namespace game
