#pragma once
// Image: RGBA pixels read back from a frame, and their PNG file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.hpp"

namespace engine {

/// Pixels in rows from the top, 4 bytes per pixel in the order R, G, B, A.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y); transparent black outside the image.
    Color8 Pixel(int x, int y) const;
};

/// Encodes `image` as PNG (SDL2_image) and writes it atomically, so a reader never sees half a file. False
/// with `error` set when the image is empty or the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
