#pragma once
// UIDrawContext: what a graphic draws with: the device, its own rectangle's map to the screen, textures.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/render/RenderTypes.hpp"
#include "engine/ui/UIMatrix.hpp"

namespace engine {

class RenderDevice;
class RenderSystem;
class TextureLibrary;

/// Point buffers that outlive a frame, so that drawing reuses their capacity instead of allocating.
struct UIScratch {
    std::array<std::vector<Vec2>, 4> points;
};

/// Valid for one UI pass; rebound to each graphic before it draws.
class UIDrawContext {
public:
    UIDrawContext(RenderDevice& device, TextureLibrary* textures, RenderSystem* render, UIScratch& scratch)
        : device_(device), textures_(textures), render_(render), scratch_(scratch) {}

    void Bind(const UIMatrix& matrix, const UIRect& rect) {
        matrix_ = matrix;
        rect_ = rect;
    }

    RenderDevice& Device() const { return device_; }
    /// Null when the UI draws without a render system (tests on a bare device).
    RenderSystem* Render() const { return render_; }
    /// The graphic's space (canvas units, y up) to screen pixels.
    const UIMatrix& Matrix() const { return matrix_; }
    /// The graphic's rectangle in its own space.
    const UIRect& LocalRect() const { return rect_; }
    Vec2 ToScreen(Vec2 local) const { return matrix_.Apply(local); }
    /// The texture of an asset name; 0 when it cannot be had (or without a texture library).
    TextureId Texture(std::string_view name);

    /// A scratch buffer (0 to 3), emptied; it keeps its capacity from frame to frame. FillLocal uses buffer 3
    /// and TextureLocal buffer 2, so a graphic keeps its own points in the others across those calls.
    std::vector<Vec2>& Points(size_t index) {
        auto& buffer = scratch_.points[index];
        buffer.clear();
        return buffer;
    }
    /// Fills a convex polygon given in the graphic's space.
    void FillLocal(std::span<const Vec2> local, Color color);
    /// Maps `texture` onto part of the graphic's rectangle: `uv` is the texture rectangle that covers the
    /// whole rectangle (fractions, origin top-left as on the device), `part` the piece to draw.
    void TextureRect(TextureId texture, const UIRect& part, Rect uv, Color tint);
    /// The same onto a convex polygon inside the rectangle. The device maps textures onto quads with
    /// rectangular texture coordinates only, so the polygon is cut into horizontal slabs, and each slab into
    /// a rectangle and two right triangles whose legs follow the texture's axes: exact, a few quads per slab.
    void TextureLocal(TextureId texture, std::span<const Vec2> local, Rect uv, Color tint);

private:
    Vec2 UvOf(Vec2 local, const Rect& uv) const;
    void TextureSlab(TextureId texture, std::span<const Vec2> local, float y0, float y1, Rect uv, Color tint,
                     int depth);
    /// The right triangle (xa, ya), (xb, ya), (xb, yb) of the graphic's space.
    void TextureTriangle(TextureId texture, Vec2 a, Vec2 b, Rect uv, Color tint);

    RenderDevice& device_;
    TextureLibrary* textures_;
    RenderSystem* render_;
    UIScratch& scratch_;
    UIMatrix matrix_;
    UIRect rect_;
};

}  // namespace engine
