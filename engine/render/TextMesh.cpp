/*
 * Converts a label's world size and position into pixels and hands the text to the device with the
 * resulting style.
 */
#include "engine/render/TextMesh.hpp"

#include <cmath>

#include "engine/object/Transform.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

void TextMesh::Draw(RenderContext& context) {
    if (text.empty()) return;
    const Affine m = transform().LocalToWorld();
    // The length of the transformed up vector: the vertical scale, whatever the rotation.
    const float scaleY = std::hypot(m.m[0][1], m.m[1][1]);
    const float ppu = context.PixelsPerUnit();
    TextStyle style;
    // Size 0.5 at vertical scale 2 and 100 pixels per unit gives 100 pixels.
    style.size = size * scaleY * ppu;
    style.color = Multiply(color, Color::White(), alpha);
    style.align = alignment;
    style.valign = anchor;
    // Scaled by the same factor as the size, so the wrap width keeps its proportion to the
    // letters.
    style.wrapWidth = wrapWidth > 0 ? SaturatingRound(wrapWidth * scaleY * ppu) : 0;
    context.Device().DrawText(text, context.ToScreen(m.t), style);
}

}  // namespace engine
