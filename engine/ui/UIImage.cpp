/*
 * Draw settles the tint and the visible fraction, then takes one of three routes: textured quads
 * for a sprite, a thick line for a ring, a filled polygon for the other shapes. Geometry is built
 * in the rectangle's own space, y up, and mostly handed to the context in that space; DrawRepeated
 * and DrawRing map their points to pixels themselves and call the device directly. The routes
 * borrow numbered point buffers from the context and append to them without clearing, so they rely
 * on getting them empty, and a buffer still being read must not be borrowed again under the same
 * number.
 */
#include "engine/ui/UIImage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.hpp"
#include "engine/render/Tessellator.hpp"
#include "engine/ui/FillGeometry.hpp"
#include "engine/ui/UIDrawContext.hpp"

namespace engine {

namespace {
constexpr float FILL_START_DEGREES = 90;  // radial fills start at the top
// A texture rectangle spanning more repeats than this is drawn squeezed into this many, to bound the quads.
constexpr int MAX_REPEATS = 256;

// True when the rectangle leaves the unit square on any side: x 0.5 with w 0.75 ends at 1.25 and
// repeats, while exactly 0 to 1 does not.
bool Repeats(const Rect& uv) {
    return uv.x < 0 || uv.y < 0 || uv.x + uv.w > 1 || uv.y + uv.h > 1;
}
}  // namespace

void UIImage::Draw(UIDrawContext& context) {
    const Color c = DrawColor();
    // Written as a negation so that a NaN alpha is turned away too; the size test below does the
    // same.
    if (!(c.a > 0)) return;
    // Without a fill method the amount is ignored. NaN is caught first because clamp would let it
    // through.
    const float fill = fillMethod == FillMethod::None ? 1.0f
                       : std::isnan(fillAmount)       ? 0.0f
                                                      : std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    const UIRect& r = context.LocalRect();
    if (!(r.size.x > 0) || !(r.size.y > 0)) return;
    if (!sprite.empty()) {
        const TextureId texture = context.Texture(sprite);
        if (texture != 0) DrawSprite(context, texture, c, fill);
        // Returns even when no texture came back, so a failed sprite never falls through to the
        // plain shape.
        return;
    }
    if (shape == ImageShape::Ring)
        DrawRing(context, c, fill);
    else
        DrawShape(context, c, fill);
}

void UIImage::DrawSprite(UIDrawContext& context, TextureId texture, Color color, float fill) {
    const UIRect& r = context.LocalRect();
    // A full fill counts as None, so a progress bar at 1 is drawn like an unfilled image and may
    // repeat its texture; a partial fill never reaches DrawRepeated.
    switch (fill >= 1 ? FillMethod::None : fillMethod) {
        case FillMethod::None:
            // DrawRepeated divides by the width and height, so zero or negative ones stay with the
            // single quad.
            if (Repeats(uvRect) && uvRect.w > 0 && uvRect.h > 0)
                DrawRepeated(context, texture, color);
            else
                context.TextureRect(texture, r, uvRect, color);
            return;
        case FillMethod::Horizontal:
            context.TextureRect(texture, {r.min, {r.size.x * fill, r.size.y}}, uvRect, color);
            return;
        case FillMethod::Vertical:
            context.TextureRect(texture, {r.min, {r.size.x, r.size.y * fill}}, uvRect, color);
            return;
        case FillMethod::Radial360: {
            const Vec2 lo = r.min, hi = r.Max();
            const Vec2 outline[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
            const RadialSweep sweep(r, FILL_START_DEGREES, fill, fillClockwise);
            // Each wedge is drawn before the next one is clipped. Buffer 0 is free as scratch
            // because the outline is a local array here, unlike in DrawShape.
            for (int i = 0; i < sweep.WedgeCount(); ++i) {
                auto& scratch = context.Points(0);
                auto& piece = context.Points(1);
                sweep.ClipWedge(i, outline, scratch, piece);
                context.TextureLocal(texture, piece, uvRect, color);
            }
            return;
        }
    }
}

void UIImage::DrawRepeated(UIDrawContext& context, TextureId texture, Color color) {
    // Each whole repeat of the texture is its own quad: devices clamp coordinates outside [0, 1].
    const UIRect& r = context.LocalRect();
    // Walks the whole-number cells the rectangle touches. With x 0.5 and w 2 the cells start at 0,
    // 1 and 2, giving the pieces 0.5 to 1, 1 to 2 and 2 to 2.5, which cover a quarter, a half and
    // a quarter of the width.
    const float u0 = uvRect.x, v0 = uvRect.y;
    const float uw = std::min(uvRect.w, static_cast<float>(MAX_REPEATS));
    const float vh = std::min(uvRect.h, static_cast<float>(MAX_REPEATS));
    const float firstU = std::floor(u0), firstV = std::floor(v0);
    if (!std::isfinite(firstU) || !std::isfinite(firstV)) return;
    int drawn = 0;
    for (float kv = firstV; kv < v0 + vh && drawn < MAX_REPEATS; kv += 1) {
        const float va = std::max(v0, kv), vb = std::min(v0 + vh, kv + 1);
        for (float ku = firstU; ku < u0 + uw && drawn < MAX_REPEATS; ku += 1, ++drawn) {
            const float ua = std::max(u0, ku), ub = std::min(u0 + uw, ku + 1);
            // Far from zero, adding 1 no longer changes a float and the cell comes out empty. The
            // count sits in the loop header, so skipped cells still use it up and the inner loop
            // ends.
            if (ub <= ua || vb <= va) continue;
            const float left = r.min.x + (ua - u0) / uw * r.size.x;
            const float right = r.min.x + (ub - u0) / uw * r.size.x;
            // Texture v runs down while local y runs up, so v0 lies on the top edge and offsets
            // are subtracted from it.
            const float top = r.Max().y - (va - v0) / vh * r.size.y;
            const float bottom = r.Max().y - (vb - v0) / vh * r.size.y;
            const Vec2 corners[4] = {context.ToScreen({left, top}), context.ToScreen({right, top}),
                                     context.ToScreen({right, bottom}), context.ToScreen({left, bottom})};
            // Taking off the cell's start brings the piece back into [0, 1]: 2 to 2.5 becomes
            // start 0, width 0.5.
            context.Device().DrawTexture(texture, corners, color, {ua - ku, va - kv, ub - ua, vb - va});
        }
    }
}

void UIImage::DrawShape(UIDrawContext& context, Color color, float fill) {
    const UIRect& r = context.LocalRect();
    const UIMatrix& m = context.Matrix();
    // Curves are divided by their size in pixels, not canvas units, so an enlarged canvas stays
    // smooth; the larger axis scale decides.
    const float pixelScale = std::max(m.ScaleX(), m.ScaleY());
    auto& outline = context.Points(0);
    switch (shape) {
        case ImageShape::RoundedRect: {
            const float radius = std::max(0.0f, cornerRadius);
            // Each corner is a quarter of a circle: 32 segments give 8 per corner, and very small
            // radii still get 2.
            const int segments = std::max(2, Tessellator::CircleSegments(radius * pixelScale) / 4);
            Tessellator::RoundedRectPoints(outline, {r.min.x, r.min.y, r.size.x, r.size.y}, radius, segments);
            break;
        }
        case ImageShape::Circle: {
            const Vec2 centre = r.Center(), half = r.size * 0.5f;
            // A unit circle at the origin, stretched below by the half sizes into the ellipse; the
            // longer half picks the segment count.
            Tessellator::CirclePoints(outline, {}, 1,
                                      Tessellator::CircleSegments(std::max(half.x, half.y) * pixelScale));
            for (Vec2& p : outline) p = {centre.x + p.x * half.x, centre.y + p.y * half.y};
            break;
        }
        default:
            outline.insert(outline.end(), {r.min, {r.Max().x, r.min.y}, r.Max(), {r.min.x, r.Max().y}});
            break;
    }
    auto& piece = context.Points(1);
    switch (fill >= 1 ? FillMethod::None : fillMethod) {
        case FillMethod::None:
            context.FillLocal(outline, color);
            return;
        case FillMethod::Horizontal:  // keep x <= the fill's edge
            ClipHalfPlane(outline, {-1, 0}, -(r.min.x + r.size.x * fill), piece);
            context.FillLocal(piece, color);
            return;
        case FillMethod::Vertical:
            // The same cut on y: with min.y -50, height 100 and fill 0.25 the edge is at -25, and
            // the bottom quarter stays.
            ClipHalfPlane(outline, {0, -1}, -(r.min.y + r.size.y * fill), piece);
            context.FillLocal(piece, color);
            return;
        case FillMethod::Radial360: {
            const RadialSweep sweep(r, FILL_START_DEGREES, fill, fillClockwise);
            // Points(0) holds the outline; the wedges clip through Points(1) into a buffer of their own.
            std::vector<Vec2>& wedge = context.Points(2);
            for (int i = 0; i < sweep.WedgeCount(); ++i) {
                sweep.ClipWedge(i, outline, piece, wedge);
                context.FillLocal(wedge, color);
            }
            return;
        }
    }
}

void UIImage::DrawRing(UIDrawContext& context, Color color, float fill) {
    // A ring is a line along the ellipse; a partial one follows the radial sweep whatever the fill method.
    const UIRect& r = context.LocalRect();
    const UIMatrix& m = context.Matrix();
    const float pixelScale = (m.ScaleX() + m.ScaleY()) * 0.5f;
    // At most half the shorter side, so a 100 by 40 rectangle allows 20. A NaN thickness passes
    // the clamp and is stopped by the next test.
    const float thickness = std::clamp(ringThickness, 0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    if (!(thickness > 0)) return;
    const int segments = Tessellator::CircleSegments(std::max(r.size.x, r.size.y) * 0.5f * pixelScale);
    auto& local = context.Points(0);
    auto& screen = context.Points(1);
    const RadialSweep sweep(r, FILL_START_DEGREES, fill, fillClockwise);
    sweep.ArcPoints(thickness * 0.5f, segments, local);
    for (Vec2 p : local) screen.push_back(m.Apply(p));
    // A full ring goes out as a closed polygon, a partial one as an open line with two ends.
    if (fill >= 1) {
        screen.pop_back();  // the last point repeats the first
        context.Device().OutlinePolygon(screen, thickness * pixelScale, color);
    } else {
        context.Device().DrawPolyline(screen, thickness * pixelScale, color);
    }
}

}  // namespace engine
