#pragma once
// Image: RGBA pixels read back from a frame, and their PNG file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

/// What a PNG from a file may cost before anything is decoded: its file size, each side and the pixels
/// (4 bytes each once decoded). The defaults hold any texture or screenshot the game makes.
struct PngLimits {
    std::uintmax_t maxFileBytes = 64u << 20;
    int maxSide = 8192;
    std::size_t maxPixels = std::size_t{16} << 20;
};

/// `image` as an RGBA PNG (8 bits a channel) in memory. False with `error` set when the image is empty or
/// libpng fails.
bool EncodePng(const Image& image, std::string& png, std::string* error = nullptr);

/// A PNG of any colour type and depth as RGBA bytes (palettes, grey and missing alpha expanded, 16 bits cut
/// to 8). None with `error` set when the bytes are no PNG, are damaged or truncated, or exceed `limits`.
std::optional<Image> DecodePng(std::string_view png, const PngLimits& limits = {},
                               std::string* error = nullptr);

/// Encodes `image` as PNG and writes it atomically, so a reader never sees half a file. False with `error`
/// set when the image is empty or the file cannot be written.
bool WritePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

/// The PNG file at `path` decoded as DecodePng does; a file larger than `limits` allows is not read. Errors
/// name the file.
std::optional<Image> ReadPng(const std::filesystem::path& path, const PngLimits& limits = {},
                             std::string* error = nullptr);

}  // namespace engine
