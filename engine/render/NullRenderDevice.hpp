#pragma once
// NullRenderDevice: draws nothing, records what it was asked to draw (tests and headless runs).

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.hpp"

namespace engine {

/// One batch of triangles as the null device received it.
struct NullSubmission {
    TextureId texture = 0;
    int vertices = 0;
    int triangles = 0;
    Color8 firstColor;  // tells shapes apart in tests
    Vec2 firstUv;
    Rect bounds;  // of the vertices, in pixels
};

/// A device without pixels. It tessellates and caches texts exactly like the SDL device, so counts and
/// orders match a real run; texts are "rasterised" with a fixed metric (half the size per ASCII character,
/// the whole size per other character, 1.25 × size per line) so that layouts are reproducible. It keeps the
/// submissions since the last clear (BeginFrame clears).
class NullRenderDevice final : public RenderDevice {
public:
    explicit NullRenderDevice(Vec2 outputSize = {720, 1280}, TextCache::Limits textLimits = {});
    ~NullRenderDevice() override;

    Vec2 OutputSize() const override { return outputSize_; }
    void SetOutputSize(Vec2 size) { outputSize_ = size; }
    TextureId LoadTexture(const std::filesystem::path& file) override;
    Vec2 TextureSize(TextureId texture) const override;
    bool HasFont() const override { return hasFont_; }
    /// Without a font, texts are skipped as on a machine that has none.
    void SetHasFont(bool has) { hasFont_ = has; }

    const std::vector<NullSubmission>& Submissions() const { return submissions_; }
    /// The colour of the last clear.
    Color8 LastClear() const { return lastClear_; }
    int LiveTextures() const { return static_cast<int>(live_.size()); }

protected:
    bool ReadSurface(Image& out, std::string* error) override;
    void SubmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                         TextureId texture) override;
    void ClearSurface(Color8 color) override;
    void ApplyClip(const RectI* clip) override;
    std::optional<TextImage> RasteriseText(const TextKey& key) override;
    void ReleaseTexture(TextureId texture) override;

private:
    TextureId NewId();

    Vec2 outputSize_;
    bool hasFont_ = true;
    TextureId nextTexture_ = 0;
    std::map<std::string, TextureId, std::less<>> loaded_;
    std::map<TextureId, Vec2> live_;
    std::vector<NullSubmission> submissions_;
    Color8 lastClear_;
};

}  // namespace engine
