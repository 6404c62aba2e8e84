#pragma once
// RenderDevice: a 2D drawing surface in screen pixels; shapes and text become textured or plain triangles.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/FrameRecord.hpp"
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
    std::uint64_t layerPaints = 0;    // layers drawn anew
    std::uint64_t layerCopies = 0;    // layers copied onto the surface
    std::uint64_t framesKept = 0;     // kept frames the surface already showed: not drawn at all
    std::uint64_t framesPartial = 0;  // kept frames drawn only where they changed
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
    /// Keeping frames: the frame is recorded, and EndFrame hands the backend only what changed since the
    /// frame drawn before (all of it when `redrawAll` or when the backend does not keep its pixels). Off,
    /// calls reach the backend at once and EndFrame only reports true.
    void SetKeepFrames(bool on);
    bool KeepFrames() const { return keepFrames_; }
    /// Ends the frame BeginFrame started: false when the surface already showed exactly this picture, so
    /// there is nothing to present.
    bool EndFrame(bool redrawAll = false);
    /// The next EndFrame draws the whole frame (the surface's pixels were lost).
    void ForgetFrame() { forgetFrame_ = true; }
    /// The areas the last EndFrame redrew (the whole surface for a full redraw).
    const std::vector<RectI>& LastDamage() const { return damage_; }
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

    /// Layers: pictures of an area of the surface that are drawn once and copied onto the surface in later
    /// frames (a camera's static scenery). CreateLayer gives 0 on a backend without them.
    TextureId CreateLayer(int width, int height);
    /// Until EndLayer, drawing goes into `layer`, whose top-left pixel is `area`'s (surface pixels; the
    /// clip stack starts empty). False, with nothing changed, when the layer cannot be drawn into.
    bool BeginLayer(TextureId layer, RectI area);
    void EndLayer();
    bool InLayer() const { return inLayer_; }
    /// Copies `layer` onto `area` of the surface unblended: a layer is opaque. Within the clip.
    void DrawLayer(TextureId layer, RectI area);
    void ReleaseLayer(TextureId layer);

    /// Loads an image file (PNG) as a texture; 0 when it cannot be read (logged by the backend).
    virtual TextureId LoadTexture(const std::filesystem::path& file) = 0;
    virtual Vec2 TextureSize(TextureId texture) const = 0;
    virtual bool HasFont() const = 0;
    /// Reads the frame drawn so far back (before it is presented); false with `error` on a device without
    /// pixels. In the middle of a kept frame, what was recorded so far is drawn first.
    bool ReadPixels(Image& out, std::string* error = nullptr);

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
    /// Reads the surface's pixels as they are.
    virtual bool ReadSurface(Image& out, std::string* error) = 0;
    /// A texture of `width` x `height` pixels the backend can draw into; 0 without layers.
    virtual TextureId CreateTargetTexture(int /*width*/, int /*height*/) { return 0; }
    /// Draws into `target` (0: the surface again), shifting every submission by -`origin`.
    virtual bool SetTarget(TextureId /*target*/, Vec2 /*origin*/) { return false; }
    /// Copies a whole target texture onto `area` of the surface, unblended.
    virtual void SubmitCopy(TextureId /*texture*/, RectI /*area*/) {}
    /// Fills `area` with `color` unblended, as a clear of that part of the surface.
    virtual void ClearArea(RectI /*area*/, Color8 color) { ClearSurface(color); }
    /// True when the surface keeps its pixels from one frame to the next (a software surface), so a frame
    /// may redraw only where it changed; false where presenting loses them (an accelerated back buffer).
    virtual bool KeepsPixels() const { return false; }
    /// Frees every cached text texture; backends call it before they tear down.
    void ReleaseTexts() { texts_.Clear(); }

private:
    // Every call to the backend passes here: recorded while a kept frame is drawn, else submitted at once.
    void EmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture);
    void EmitRect(Rect rect, Color8 color);
    void EmitRects(std::span<const Rect> rects, Color8 color);
    void EmitClear(Color8 color);
    void EmitClip(const RectI* clip);
    void EmitCopy(TextureId layer, RectI area);
    bool Recording() const { return keepFrames_ && inFrame_ && !inLayer_; }
    /// Releases now, or after the recorded frame was drawn when it may still use the texture.
    void ReleaseWhenDrawn(TextureId texture);
    /// Which picture `texture` holds: texts and layers get a new stamp each time they are made or painted,
    /// so a reused id never passes for the picture it held before.
    std::uint64_t StampOf(TextureId texture) const;
    void Stamp(TextureId texture);
    void Replay(const FrameRecord& frame, const RectI* area);
    void Flush(TextureId texture);
    /// A rectangle that is part of another shape: drawn, but not counted as a shape of its own.
    void PlainRect(Rect rect, Color color);
    RectI SpanBounds() const;
    /// True when nothing within `points`' bounds grown by `margin` pixels can reach the clip (or the
    /// surface): the shape is skipped before it is tessellated, a character in a room out of view.
    bool OutOfBounds(std::span<const Vec2> points, float margin) const;
    bool OutOfBounds(Rect area, float margin) const;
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
    std::vector<RectI> surfaceClips_;  // the surface's clip stack while a layer is drawn
    bool inLayer_ = false;
    bool keepFrames_ = false;
    bool inFrame_ = false;
    bool forgetFrame_ = true;
    FrameRecord frame_, shown_;  // the frame being drawn, the one the surface shows
    std::vector<RectI> damage_;
    std::vector<TextureId> releaseAfterFrame_;
    std::vector<std::uint64_t> stamps_;  // by texture id
    std::uint64_t nextStamp_ = 1;
    TextCache texts_;
};

}  // namespace engine
