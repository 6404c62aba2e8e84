#pragma once
// Reading a written PNG back for pixel checks: the file as RGBA bytes and the colour of one pixel.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/render/RenderTypes.hpp"

namespace enginetest {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A PNG read back through SDL2_image, converted to RGBA bytes; null when it cannot be read.
inline SurfacePtr LoadRgba(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// The pixel at (x, y) of an RGBA surface.
inline engine::Color8 PixelAt(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch +
                    static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace enginetest
