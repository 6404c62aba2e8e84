#pragma once
// Reading a written PNG back for pixel checks: the file as RGBA bytes and the colour of one pixel.

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Image.hpp"
#include "engine/render/RenderTypes.hpp"

namespace enginetest {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// A PNG read back with the game's own reader into an RGBA surface; null when it cannot be read, and then
/// SDL_GetError() says why.
inline SurfacePtr LoadRgba(const std::filesystem::path& file) {
    std::string error;
    std::optional<engine::Image> image = engine::ReadPng(file, {}, &error);
    if (!image) {
        SDL_SetError("%s", error.c_str());
        return nullptr;
    }
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    for (int y = 0; y < image->height; ++y)
        std::memcpy(
            static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
            image->rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image->width) * 4,
            static_cast<std::size_t>(image->width) * 4);
    return surface;
}

/// The pixel at (x, y) of an RGBA surface.
inline engine::Color8 PixelAt(const SDL_Surface& s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch +
                    static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace enginetest
