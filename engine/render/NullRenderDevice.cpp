/*
 * A render device that draws nothing: it records each triangle submission for inspection, hands
 * out texture ids without reading pixels, and measures text by a fixed rule instead of a font. The
 * map live_ ties this together, holding the ids in use with their sizes: NewId avoids them,
 * TextureSize looks them up and ReleaseTexture removes them.
 */
#include "engine/render/NullRenderDevice.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

NullRenderDevice::NullRenderDevice(Vec2 outputSize, TextCache::Limits textLimits)
    : RenderDevice(textLimits), outputSize_(outputSize) {
    submissions_.reserve(256);
}

NullRenderDevice::~NullRenderDevice() {
    // Done here, because in the base destructor live_ and this class's overrides would already be
    // gone.
    ReleaseTexts();
}

TextureId NullRenderDevice::NewId() {
    // Ids wrap instead of overflowing; one still in use is skipped.
    do {
        // The id after the largest is 1, so wrapping does not hand out 0.
        nextTexture_ = nextTexture_ == std::numeric_limits<TextureId>::max() ? 1 : nextTexture_ + 1;
    } while (live_.count(nextTexture_) != 0);
    return nextTexture_;
}

TextureId NullRenderDevice::LoadTexture(const std::filesystem::path& file) {
    const std::string key = file.string();
    // Loading the same path again gives the same id.
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    const TextureId id = NewId();
    loaded_.emplace(key, id);
    live_.emplace(id, Vec2{});  // no pixels are read, so no size is known
    return id;
}

Vec2 NullRenderDevice::TextureSize(TextureId texture) const {
    auto it = live_.find(texture);
    return it == live_.end() ? Vec2{} : it->second;
}

void NullRenderDevice::SubmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                       TextureId texture) {
    NullSubmission s;
    s.texture = texture;
    s.vertices = static_cast<int>(vertices.size());
    // Whole triangles only: 7 indices count as 2.
    s.triangles = static_cast<int>(indices.size() / 3);
    if (!vertices.empty()) {
        s.firstColor = vertices.front().color;
        s.firstUv = vertices.front().uv;
        // Starting from the first vertex keeps the box finite without sentinel values.
        float minX = vertices.front().position.x, maxX = minX;
        float minY = vertices.front().position.y, maxY = minY;
        for (const Vertex& v : vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        s.bounds = {minX, minY, maxX - minX, maxY - minY};
    }
    submissions_.push_back(s);
}

void NullRenderDevice::ClearSurface(Color8 color) {
    // What was drawn before a clear is gone from the surface, so it leaves the record too.
    submissions_.clear();
    lastClear_ = color;
}

bool NullRenderDevice::ReadSurface(Image&, std::string* error) {
    if (error) *error = "the null renderer draws no pixels";
    return false;
}

void NullRenderDevice::ApplyClip(const RectI*) {}

std::optional<TextImage> NullRenderDevice::RasteriseText(const TextKey& key) {
    if (!hasFont_) return std::nullopt;
    // Widest line in the fixed metric; UTF-8 continuation bytes do not count as characters.
    float line = 0, widest = 0;
    int lines = 1;
    for (unsigned char c : key.text) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else if ((c & 0xC0) != 0x80) {
            // ASCII counts half the pixel size, other characters the full size. At size 20, "abc"
            // above "中" has lines of 1.5 and 1.0, so the image is 30 wide and 1.25 * 20 * 2 = 50
            // high.
            line += c < 0x80 ? 0.5f : 1.0f;
        }
    }
    widest = std::max(widest, line);
    const auto size = static_cast<float>(key.pixelSize);
    const TextureId id = NewId();
    // Empty text still gets a width of 1.
    const TextImage image{id, std::max(1, static_cast<int>(std::ceil(widest * size))),
                          static_cast<int>(std::ceil(1.25f * size * static_cast<float>(lines)))};
    live_.emplace(id, Vec2{static_cast<float>(image.width), static_cast<float>(image.height)});
    return image;
}

void NullRenderDevice::ReleaseTexture(TextureId texture) {
    live_.erase(texture);
}

}  // namespace engine
