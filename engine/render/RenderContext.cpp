/*
 * Copies the camera's eye, viewport centre and scale once, so ToScreen keeps the same mapping even
 * if the camera moves during the pass, while the device, camera, textures and scratch buffer are
 * held by reference and must outlive the context.
 */
#include "engine/render/RenderContext.hpp"

#include "engine/object/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TextureLibrary.hpp"

namespace engine {

RenderContext::RenderContext(RenderDevice& device, const Camera& camera, TextureLibrary& textures,
                             std::vector<Vec2>& scratch)
    : device_(device), camera_(camera), textures_(textures), scratch_(scratch) {
    eye_ = camera.transform().Position().xy();
    centre_ = camera.PixelRect().Center();
    ppu_ = camera.PixelsPerUnit();
}

TextureId RenderContext::Texture(std::string_view name) {
    return textures_.Get(name);
}

}  // namespace engine
