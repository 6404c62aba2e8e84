/*
 * Draws a label by turning the alignment point of its rectangle into a device position and handing
 * the string to the render device. Shadow, outline copies and main text go out in that order, so
 * the letters end up on top.
 */
#include "engine/ui/Text.hpp"

#include <cmath>

#include "engine/render/RenderDevice.hpp"
#include "engine/ui/UIDrawContext.hpp"

namespace engine {

namespace {
Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}
}  // namespace

void Text::Draw(UIDrawContext& context) {
    const Color main = DrawColor();
    // Written as a negated comparison so that a NaN alpha is skipped too.
    if (text.empty() || !(main.a > 0)) return;
    const UIMatrix& m = context.Matrix();
    const UIRect& r = context.LocalRect();
    // Relies on the enumerators' order, three columns per row: LowerCenter is 7, which gives
    // column 1 and row 2.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;

    TextStyle style;
    style.size = fontSize * m.ScaleY();
    style.align = column == 0 ? HAlign::Left : column == 1 ? HAlign::Center : HAlign::Right;
    style.valign = row == 0 ? VAlign::Top : row == 1 ? VAlign::Middle : VAlign::Bottom;
    const float wrapPixels = r.size.x * m.ScaleX();
    // A width of 0 means no wrapping; the finite check also keeps the cast to int defined.
    style.wrapWidth = wrap && wrapPixels >= 1 && std::isfinite(wrapPixels) ? static_cast<int>(wrapPixels) : 0;

    // The anchor is the point of the rectangle the alignment names; y up, so the upper row is the rect's max.
    const Vec2 anchorLocal{r.min.x + r.size.x * 0.5f * static_cast<float>(column),
                           r.Max().y - r.size.y * 0.5f * static_cast<float>(row)};
    const Vec2 anchor = m.Apply(anchorLocal);
    RenderDevice& device = context.Device();

    if (shadowColor) {
        style.color = WithAlpha(*shadowColor, main.a);
        device.DrawText(text, anchor + m.ApplyLinear(effectDistance), style);
    }
    if (outlineColor) {
        style.color = WithAlpha(*outlineColor, main.a);
        const Vec2 d{std::fabs(effectDistance.x), std::fabs(effectDistance.y)};
        for (const Vec2 offset : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}})
            device.DrawText(text, anchor + m.ApplyLinear(offset), style);
    }
    style.color = main;
    device.DrawText(text, anchor, style);
}

}  // namespace engine
