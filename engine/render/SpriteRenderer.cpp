/*
 * Places a rectangle around its pivot in local space, maps its four corners to the screen and
 * passes them to the device with a tint and a possibly mirrored uv rectangle.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/object/Transform.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"

namespace engine {

void SpriteRenderer::Draw(RenderContext& context) {
    TextureId id = 0;
    if (!texture.empty()) {
        id = context.Texture(texture);
        // Must leave here, because id 0 would otherwise be drawn as a plain rectangle.
        if (id == 0) return;
    }
    const Affine m = transform().LocalToWorld();
    // Width 2 with pivot 0.5 spans -1 to 1; with pivot 0 it spans 0 to 2.
    const float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    const float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    const Vec2 corners[4] = {
        context.ToScreen(m.Apply({left, top, 0})), context.ToScreen(m.Apply({right, top, 0})),
        context.ToScreen(m.Apply({right, bottom, 0})), context.ToScreen(m.Apply({left, bottom, 0}))};
    // A negative-width uv rectangle mirrors the image.
    const Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    context.Device().DrawTexture(id, corners, Multiply(color, Color::White(), alpha), uv);
}

}  // namespace engine
