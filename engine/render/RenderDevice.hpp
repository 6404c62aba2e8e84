#pragma once
// RenderDevice: a 2D drawing surface in screen pixels; shapes and text become textured or plain triangles.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/render/SpanFill.hpp"
#include "engine/render/Tessellator.hpp"
#include "engine/render/TextCache.hpp"

namespace engine {

/// Counts of what a device drew since the last ResetStats, for tests and frame budgets. 64-bit: they only
/// grow.
struct RenderStats {
    std::uint64_t frames = 0;
    std::uint64_t clears = 0;
    std::uint64_t polygons = 0;
    std::uint64_t outlines = 0;
    std::uint64_t circles = 0;
    std::uint64_t roundedRects = 0;
    std::uint64_t lines = 0;
    std::uint64_t texturedQuads = 0;
    std::uint64_t texts = 0;
    std::uint64_t geometryCalls = 0;  // batches handed to the backend
    std::uint64_t triangles = 0;
};

/// Draws in screen pixels, origin top-left, y down. Every shape is tessellated here and handed to the backend
/// as triangles (SDL_RenderGeometry for SDL), so the SDL and the null device draw exactly the same geometry.
/// Colours are straight alpha and blend over what is below. Main thread only.
class RenderDevice {
public:
    /// Texts are rasterised at most this many pixels high and scaled above, to bound texture sizes.
    static constexpr int MAX_TEXT_PIXELS = 256;

    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// The surface size in pixels (a high-DPI window's drawable size, not its size in points).
    virtual Vec2 OutputSize() const = 0;

    /// Starts a frame: forgets the clip stack and clears the whole surface.
    void BeginFrame(Color clear);
    /// Fills the whole surface, ignoring the clip.
    void Clear(Color color);

    /// Convex polygons are filled as a fan from the first point; a concave one comes out wrong, never unsafe.
    void FillPolygon(std::span<const Vec2> points, Color color);
    void OutlinePolygon(std::span<const Vec2> points, float width, Color color);
    void FillRect(Rect rect, Color color);
    void OutlineRect(Rect rect, float width, Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    void OutlineCircle(Vec2 centre, float radius, float width, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);
    void OutlineRoundedRect(Rect rect, float radius, float width, Color color);
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    /// An open polyline with mitred joins.
    void DrawPolyline(std::span<const Vec2> points, float width, Color color);

    /// A texture mapped onto a quad; corners top-left, top-right, bottom-right, bottom-left of `uv` (texture
    /// fractions). The tint multiplies the texture's colours and alpha. Texture 0 draws a plain quad of
    /// `tint`.
    void DrawTexture(TextureId texture, std::span<const Vec2, 4> corners, Color tint, Rect uv = {0, 0, 1, 1});
    /// The same with a texture coordinate per corner (sliced or skewed images).
    void DrawTextureQuad(TextureId texture, std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs,
                         Color tint);
    /// Draws `text` (UTF-8, '\n' breaks lines) aligned around `anchor`. Nothing happens without a font.
    void DrawText(std::string_view text, Vec2 anchor, const TextStyle& style);
    /// The size in pixels `text` takes in `style`; zero without a font. Measuring with the style it is drawn
    /// in shares the rasterised image with the draw.
    Vec2 MeasureText(std::string_view text, const TextStyle& style);

    /// Restricts drawing to `clip` within the current clip (clips nest); PopClip restores the previous one.
    void PushClip(RectI clip);
    void PopClip();
    /// The clip in force, none when drawing is not restricted.
    std::optional<RectI> CurrentClip() const;

    /// Loads an image file (PNG) as a texture; 0 when it cannot be read (logged by the backend).
    virtual TextureId LoadTexture(const std::filesystem::path& file) = 0;
    virtual Vec2 TextureSize(TextureId texture) const = 0;
    virtual bool HasFont() const = 0;
    /// Reads the frame drawn so far back (before it is presented); false with `error` on a device without
    /// pixels.
    virtual bool ReadPixels(Image& out, std::string* error = nullptr) = 0;

    const RenderStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }
    const TextCache& Texts() const { return texts_; }

protected:
    explicit RenderDevice(TextCache::Limits textLimits = {});

    /// Draws an indexed triangle list, textured when `texture` is not 0.
    virtual void SubmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                 TextureId texture) = 0;
    /// An axis-aligned solid rectangle; backends with a faster path than two triangles override it.
    virtual void SubmitRect(Rect rect, Color8 color);
    /// Rectangles of one colour that do not overlap; by default one SubmitRect each.
    virtual void SubmitRects(std::span<const Rect> rects, Color8 color);
    /// True for a backend that fills rows of pixels much faster than it rasterises triangles: untextured
    /// shapes then reach it as whole-pixel rectangles (SpanFill) instead of triangles.
    virtual bool FillsBySpans() const { return false; }
    virtual void ClearSurface(Color8 color) = 0;
    /// Null: no clip.
    virtual void ApplyClip(const RectI* clip) = 0;
    /// A texture holding `key.text` in `key.rgb` with alpha coverage; none on failure.
    virtual std::optional<TextImage> RasteriseText(const TextKey& key) = 0;
    virtual void ReleaseTexture(TextureId texture) = 0;
    /// Frees every cached text texture; backends call it before they tear down.
    void ReleaseTexts() { texts_.Clear(); }

private:
    void Flush(TextureId texture);
    /// A rectangle that is part of another shape: drawn, but not counted as a shape of its own.
    void PlainRect(Rect rect, Color color);
    RectI SpanBounds() const;
    /// The span path for a convex outline or for the stroke just added to the mesh; false: not this backend.
    bool FillSpans(std::span<const Vec2> polygon, Color8 color);
    bool FillStrokeSpans(bool closed);
    bool FillRingSpans(const RectI& bounds);
    void SubmitSpans(Color8 color);
    const TextImage* TextFor(std::string_view text, const TextStyle& style, float& scale);

    RenderStats stats_;
    Tessellator mesh_;
    std::vector<Vec2> points_;
    SpanFill spanFill_;
    std::vector<Rect> spans_;
    std::vector<Vec2> ringA_, ringB_;
    std::vector<RectI> clips_;
    TextCache texts_;
};

}  // namespace engine
