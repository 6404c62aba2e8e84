#include "engine/ui/UIDrawContext.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/TextureLibrary.hpp"

namespace engine {

namespace {
// Halving a slab this often makes any sliver's slabs short enough to draw as trapezoids without visible
// error.
constexpr int MAX_SLAB_SPLITS = 6;

/// The x range where the horizontal line at `y` crosses a convex polygon.
bool IntervalAt(std::span<const Vec2> poly, float y, float& left, float& right) {
    left = INFINITY;
    right = -INFINITY;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 p = poly[i];
        const Vec2 q = poly[(i + 1) % poly.size()];
        if (p.y == y) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
        if ((p.y - y) * (q.y - y) < 0) {
            const float x = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return left <= right;
}
}  // namespace

TextureId UIDrawContext::Texture(std::string_view name) {
    return textures_ ? textures_->Get(name) : 0;
}

void UIDrawContext::FillLocal(std::span<const Vec2> local, Color color) {
    auto& screen = Points(3);
    for (Vec2 p : local) screen.push_back(matrix_.Apply(p));
    device_.FillPolygon(screen, color);
}

Vec2 UIDrawContext::UvOf(Vec2 p, const Rect& uv) const {
    const float fx = rect_.size.x != 0 ? (p.x - rect_.min.x) / rect_.size.x : 0;
    const float fy = rect_.size.y != 0 ? (p.y - rect_.min.y) / rect_.size.y : 0;
    return {uv.x + uv.w * fx, uv.y + uv.h * (1 - fy)};  // v counts from the top, local y from the bottom
}

void UIDrawContext::TextureRect(TextureId texture, const UIRect& part, Rect uv, Color tint) {
    const Vec2 lo = part.min, hi = part.Max();
    const Vec2 uvTopLeft = UvOf({lo.x, hi.y}, uv), uvBottomRight = UvOf({hi.x, lo.y}, uv);
    const Vec2 corners[4] = {matrix_.Apply({lo.x, hi.y}), matrix_.Apply(hi), matrix_.Apply({hi.x, lo.y}),
                             matrix_.Apply(lo)};
    device_.DrawTexture(
        texture, corners, tint,
        {uvTopLeft.x, uvTopLeft.y, uvBottomRight.x - uvTopLeft.x, uvBottomRight.y - uvTopLeft.y});
}

void UIDrawContext::TextureTriangle(TextureId texture, Vec2 a, Vec2 b, Rect uv, Color tint) {
    // Corners 0, 1, 2 of the quad carry the uv rectangle's corners (xa, ya), (xb, ya), (xb, yb) exactly; the
    // fourth sits on the first, so the quad's second triangle has no area.
    const Vec2 ua = UvOf(a, uv), ub = UvOf(b, uv);
    const Vec2 first = matrix_.Apply(a);
    const Vec2 corners[4] = {first, matrix_.Apply({b.x, a.y}), matrix_.Apply(b), first};
    device_.DrawTexture(texture, corners, tint, {ua.x, ua.y, ub.x - ua.x, ub.y - ua.y});
}

void UIDrawContext::TextureSlab(TextureId texture, std::span<const Vec2> local, float y0, float y1, Rect uv,
                                Color tint, int depth) {
    float l0, r0, l1, r1;
    if (!IntervalAt(local, y0, l0, r0) || !IntervalAt(local, y1, l1, r1)) return;
    float innerL = std::max(l0, l1), innerR = std::min(r0, r1);
    if (innerL > innerR) {
        // Both sides lean the same way by more than the slab is wide: halve it until they do not.
        if (depth < MAX_SLAB_SPLITS) {
            const float mid = (y0 + y1) * 0.5f;
            TextureSlab(texture, local, y0, mid, uv, tint, depth + 1);
            TextureSlab(texture, local, mid, y1, uv, tint, depth + 1);
            return;
        }
        innerL = innerR = (innerL + innerR) * 0.5f;
    }
    if (l0 < l1) TextureTriangle(texture, {l0, y0}, {l1, y1}, uv, tint);
    if (l1 < l0) TextureTriangle(texture, {l1, y1}, {l0, y0}, uv, tint);
    if (innerR > innerL) TextureRect(texture, {{innerL, y0}, {innerR - innerL, y1 - y0}}, uv, tint);
    if (r0 > r1) TextureTriangle(texture, {r0, y0}, {r1, y1}, uv, tint);
    if (r1 > r0) TextureTriangle(texture, {r1, y1}, {r0, y0}, uv, tint);
}

void UIDrawContext::TextureLocal(TextureId texture, std::span<const Vec2> local, Rect uv, Color tint) {
    if (local.size() < 3) return;
    // The slab edges are the vertices' heights, sorted and without repeats.
    auto& heights = Points(2);
    for (Vec2 p : local) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        heights.push_back({p.y, 0});
    }
    std::sort(heights.begin(), heights.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    for (size_t i = 0; i + 1 < heights.size(); ++i)
        if (heights[i + 1].x > heights[i].x)
            TextureSlab(texture, local, heights[i].x, heights[i + 1].x, uv, tint, 0);
}

}  // namespace engine
