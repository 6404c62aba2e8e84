/*
 * Turns shapes, texts, textures and layers in screen pixels into triangles, rectangles or copies
 * for a backend. A drawing method first tries to skip what lies outside the clip, then takes the
 * plain rectangle path, the span path or the mesh, and ends in one of the Emit functions. These
 * submit at once, or record into the current frame while frames are kept and no layer is open.
 * EndFrame then compares the record with the frame last shown and replays the changed areas
 * through the backend's hooks. The mesh, point and span buffers are shared scratch, so each shape
 * must leave the mesh empty for the next.
 */
#include "engine/render/RenderDevice.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

// The cache makes and drops textures through these two callbacks. A fresh text image is stamped so
// that a reused id counts as a new picture, and a dropped one goes through ReleaseWhenDrawn
// because the recorded frame may still refer to it.
RenderDevice::RenderDevice(TextCache::Limits textLimits)
    : texts_(
          [this](const TextKey& key) {
              std::optional<TextImage> image = RasteriseText(key);
              if (image) Stamp(image->texture);
              return image;
          },
          [this](TextureId texture) { ReleaseWhenDrawn(texture); }, textLimits) {
    clips_.reserve(8);
}

// The backend's own part is already destroyed when this runs, so ReleaseTexture can no longer
// reach it; a backend has to call ReleaseTexts in its own destructor.
RenderDevice::~RenderDevice() = default;

// The order matters: inFrame_ is set and the record reset before the clip and the clear are
// emitted, so that both become the first calls of the new record when frames are kept.
void RenderDevice::BeginFrame(Color clear) {
    ++stats_.frames;
    // A layer left open would keep Recording() false and send this frame's calls into the layer.
    // Closing it also brings back the surface's clip stack, which is emptied below.
    if (inLayer_) EndLayer();
    inFrame_ = true;
    if (keepFrames_) frame_.Reset(OutputSize());
    clips_.clear();
    EmitClip(nullptr);
    Clear(clear);
}

void RenderDevice::Clear(Color color) {
    ++stats_.clears;
    EmitClear(Color8::From(color));
}

void RenderDevice::SetKeepFrames(bool on) {
    if (on == keepFrames_) return;
    keepFrames_ = on;
    // Calls made without recording change the surface but not shown_, so after a switch the two
    // may differ and the next kept frame has to be drawn whole.
    forgetFrame_ = true;
}

// Returns true for an unrecorded frame, and also when BeginFrame was not called, since nothing is
// known then about what the surface shows. Only a recorded frame without damage gives false.
bool RenderDevice::EndFrame(bool redrawAll) {
    if (inLayer_) EndLayer();
    const bool recorded = keepFrames_ && inFrame_;
    inFrame_ = false;
    damage_.clear();
    bool drawn = true;
    if (recorded) {
        frame_.Damage(shown_, damage_);
        const RectI surface = frame_.SurfaceRect();
        // Without the pixels of the frame before, any change redraws everything.
        if (forgetFrame_ || redrawAll || (!damage_.empty() && !KeepsPixels())) damage_.assign(1, surface);
        // A single area equal to the surface is replayed without an area, so clears go to
        // ClearSurface and no call is tested for reach.
        if (damage_.size() == 1 && damage_.front() == surface) {
            Replay(frame_, nullptr);
        } else if (!damage_.empty()) {
            for (const RectI& area : damage_) Replay(frame_, &area);
            ++stats_.framesPartial;
        }
        // Read after the forced full redraw above, so a forgotten frame counts as drawn even if
        // its calls equal those of the last one.
        drawn = !damage_.empty();
        if (!drawn) ++stats_.framesKept;
        forgetFrame_ = false;
        // The new record becomes the reference for the next comparison; the old one is handed back
        // to be reset by the next BeginFrame.
        std::swap(frame_, shown_);
    }
    // inFrame_ is already false here, so texts the cache drops now are released at once. That is
    // only right after the replay, which may have drawn them.
    texts_.EndFrame();
    // These were released during the frame while recorded calls could still name them; the replay
    // above was their last use.
    for (TextureId t : releaseAfterFrame_) ReleaseTexture(t);
    releaseAfterFrame_.clear();
    return drawn;
}

// Calls the backend's hooks directly and never the Emit functions. ReadPixels replays while
// Recording() is still true, and emitting would append to the very record being read.
void RenderDevice::Replay(const FrameRecord& frame, const RectI* area) {
    // A partial replay draws every call that reaches into `area`, cut to it; the clip calls are cut too.
    std::optional<RectI> clip;
    const auto applyClip = [&] {
        if (!area) {
            ApplyClip(clip ? &*clip : nullptr);
            return;
        }
        // With clip {0, 0, 100, 50} and area {80, 40, 40, 40} the backend gets {80, 40, 20, 10}.
        // Without a recorded clip the area alone limits drawing. The rectangle is a local, so the
        // pointer holds only during the call.
        const RectI cut = clip ? RectI::Intersect(*clip, *area) : *area;
        ApplyClip(&cut);
    };
    const auto reaches = [&](const RecordedCall& c) {
        if (!area) return true;
        RectI visible = RectI::Intersect(c.bounds, *area);
        if (clip) visible = RectI::Intersect(visible, *clip);
        return !visible.Empty();
    };
    // The backend may still have the clip of the previous area's replay, so the starting state is
    // applied before the first call.
    clip.reset();
    applyClip();
    for (const RecordedCall& c : frame.Calls()) {
        switch (c.op) {
            case RecordedCall::Op::Clip:
                if (c.hasClip) {
                    clip = c.area;
                } else {
                    clip.reset();
                }
                applyClip();
                break;
            case RecordedCall::Op::Clear:
                // A clear ignores the clip; a partial one covers the area only.
                if (area) {
                    ClearArea(*area, c.color);
                } else {
                    ClearSurface(c.color);
                }
                break;
            case RecordedCall::Op::Triangles:
                // Calls that miss the area are skipped, but clip calls are followed in every case,
                // since later calls depend on them.
                if (reaches(c)) SubmitTriangles(frame.VerticesOf(c), frame.IndicesOf(c), c.texture);
                break;
            case RecordedCall::Op::Rect:
                if (reaches(c)) SubmitRect(c.rect, c.color);
                break;
            case RecordedCall::Op::Rects:
                if (reaches(c)) SubmitRects(frame.RectsOf(c), c.color);
                break;
            case RecordedCall::Op::Copy:
                if (reaches(c)) SubmitCopy(c.texture, c.area);
                break;
        }
    }
}

bool RenderDevice::ReadPixels(Image& out, std::string* error) {
    if (Recording()) {
        // The surface does not hold this frame yet. Draw what it has so far; the end of the frame then
        // draws it whole again.
        Replay(frame_, nullptr);
        // The surface now holds part of this frame, so it no longer matches shown_ and a
        // comparison with it would miss areas to redraw.
        forgetFrame_ = true;
    }
    return ReadSurface(out, error);
}

void RenderDevice::EmitTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                                 TextureId texture) {
    if (Recording()) {
        // The stamp is stored as it is now, so the same id with another picture in a later frame
        // compares as a change.
        frame_.AddTriangles(vertices, indices, texture, StampOf(texture));
        return;
    }
    SubmitTriangles(vertices, indices, texture);
}

void RenderDevice::EmitRect(Rect rect, Color8 color) {
    if (Recording()) {
        frame_.AddRect(rect, color);
        return;
    }
    SubmitRect(rect, color);
}

void RenderDevice::EmitRects(std::span<const Rect> rects, Color8 color) {
    if (Recording()) {
        frame_.AddRects(rects, color);
        return;
    }
    SubmitRects(rects, color);
}

void RenderDevice::EmitClear(Color8 color) {
    if (Recording()) {
        frame_.AddClear(color);
        return;
    }
    ClearSurface(color);
}

void RenderDevice::EmitClip(const RectI* clip) {
    if (Recording()) {
        frame_.AddClip(clip);
        return;
    }
    ApplyClip(clip);
}

void RenderDevice::EmitCopy(TextureId layer, RectI area) {
    if (Recording()) {
        // Layers are painted at once while this copy waits for the replay, so it shows the layer
        // as last painted before the frame ends.
        frame_.AddCopy(layer, area, StampOf(layer));
        return;
    }
    SubmitCopy(layer, area);
}

// Tests keepFrames_ and inFrame_ rather than Recording(), because a release while a layer is being
// painted can still concern a texture the surface's record uses. The stamp is dropped at once in
// either case.
void RenderDevice::ReleaseWhenDrawn(TextureId texture) {
    if (texture == 0) return;
    if (texture > 0 && static_cast<std::size_t>(texture) < stamps_.size())
        stamps_[static_cast<std::size_t>(texture)] = 0;
    if (keepFrames_ && inFrame_) {
        releaseAfterFrame_.push_back(texture);
        return;
    }
    ReleaseTexture(texture);
}

// Zero means no stamp: texture 0, ids outside the table, released ids and textures loaded from
// files, which are not stamped. Real stamps start at 1.
std::uint64_t RenderDevice::StampOf(TextureId texture) const {
    if (texture <= 0 || static_cast<std::size_t>(texture) >= stamps_.size()) return 0;
    return stamps_[static_cast<std::size_t>(texture)];
}

void RenderDevice::Stamp(TextureId texture) {
    // Ids are small on the SDL device (freed slots are reused); the null device's wrap and are not kept.
    if (texture <= 0 || texture > (1 << 20)) return;
    // Growing fills the gap with zeros, so skipped ids read as unstamped: stamping id 5 in a table
    // of 2 makes it 6 long, with entries 2 to 4 at zero.
    if (static_cast<std::size_t>(texture) >= stamps_.size())
        stamps_.resize(static_cast<std::size_t>(texture) + 1);
    stamps_[static_cast<std::size_t>(texture)] = nextStamp_++;
}

// Hands the mesh over as one batch and empties it even when nothing is submitted; otherwise a
// hidden shape's triangles would come out with the next one.
void RenderDevice::Flush(TextureId texture) {
    // An empty clip hides everything; backends differ on what an empty SDL clip rectangle means.
    const bool hidden = !clips_.empty() && clips_.back().Empty();
    if (!hidden && mesh_.TriangleCount() > 0) {
        ++stats_.geometryCalls;
        stats_.triangles += static_cast<std::uint64_t>(mesh_.TriangleCount());
        EmitTriangles(mesh_.Vertices(), mesh_.Indices(), texture);
    }
    mesh_.Clear();
}

namespace {

// The rectangle a four-point polygon covers when its sides are axis-aligned (a rectangle shape under a
// camera that scales and moves but does not turn), so that it can take the device's rectangle path.
std::optional<Rect> AxisAlignedRect(std::span<const Vec2> p) {
    // The comparisons are exact, so a slightly turned rectangle takes the general path, and so
    // does one with a NaN coordinate.
    if (p.size() != 4) return std::nullopt;
    // Both corner orders are accepted, with the first side level or upright. (10,20), (40,20),
    // (40,30), (10,30) is level first and gives {10, 20, 30, 10}.
    const bool across = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool down = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!across && !down) return std::nullopt;
    // Points 0 and 2 are opposite corners, so they span the rectangle; min and max also cover
    // mirrored shapes.
    const float x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
    const float y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

RectI RenderDevice::SpanBounds() const {
    if (!clips_.empty()) return clips_.back();
    const Vec2 size = OutputSize();
    return RectI::Enclosing(Rect{0, 0, size.x, size.y});
}

bool RenderDevice::OutOfBounds(std::span<const Vec2> points, float margin) const {
    // No points means no bounds to judge, so the shape is not reported as outside.
    if (points.empty()) return false;
    float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return OutOfBounds(Rect{x0, y0, x1 - x0, y1 - y0}, margin);
}

bool RenderDevice::OutOfBounds(Rect a, float margin) const {
    // NaN compares false everywhere: such a shape goes on to the usual path, which copes with it.
    const RectI b = SpanBounds();
    // Two extra pixels keep shapes touching the edge. On an unclipped surface 720 wide with margin
    // 0, a shape is skipped when its left side lies beyond 722 or its right side before -2.
    const float m = std::fabs(margin) + 2;
    // The sums are made in float, so a clip with very large integer values cannot overflow.
    return a.x + a.w + m < static_cast<float>(b.x) ||
           a.x - m > static_cast<float>(b.x) + static_cast<float>(b.w) ||
           a.y + a.h + m < static_cast<float>(b.y) ||
           a.y - m > static_cast<float>(b.y) + static_cast<float>(b.h);
}

// True means the shape is dealt with, even if it covers no pixel and no span results; the caller
// must not tessellate it as well.
bool RenderDevice::FillSpans(std::span<const Vec2> polygon, Color8 color) {
    if (!FillsBySpans()) return false;
    spans_.clear();
    spanFill_.Convex(polygon, SpanBounds(), spans_);
    SubmitSpans(color);
    return true;
}

// Expects just one stroke in the mesh. On false the mesh is untouched and the caller flushes it as
// triangles; on true it has been emptied.
bool RenderDevice::FillStrokeSpans(bool closed) {
    if (!FillsBySpans()) return false;
    // Each point of a stroke gives two vertices, one either side (2i and 2i + 1), and each segment two
    // triangles (a, a+1, b) and (b, a+1, b+1): the quad a, b, b+1, a+1.
    const std::vector<Vertex>& v = mesh_.Vertices();
    const std::vector<int>& idx = mesh_.Indices();
    spans_.clear();
    const RectI bounds = SpanBounds();
    if (closed && FillRingSpans(bounds)) {
        // The colour is copied before the mesh is cleared, since v refers to the mesh's own
        // vertices. Clearing must also come before SubmitSpans, because the default SubmitRect
        // builds its rectangles in the same mesh.
        const Color8 color = v.front().color;
        mesh_.Clear();
        SubmitSpans(color);
        return true;
    }
    // Six indices make one segment. The first, 0, 1, 2, 2, 1, 3, gives the quad 0, 2, 3, 1, which
    // runs round the outline without crossing itself.
    for (size_t i = 0; i + 5 < idx.size(); i += 6) {
        const Vec2 quad[4] = {
            v[static_cast<size_t>(idx[i])].position, v[static_cast<size_t>(idx[i + 2])].position,
            v[static_cast<size_t>(idx[i + 5])].position, v[static_cast<size_t>(idx[i + 1])].position};
        spanFill_.Convex(quad, bounds, spans_);
    }
    // A stroke may have left no vertices; front() on an empty vector would be undefined.
    const Color8 color = v.empty() ? Color8{} : v.front().color;
    mesh_.Clear();
    SubmitSpans(color);
    return true;
}

bool RenderDevice::FillRingSpans(const RectI& bounds) {
    // The outline of a convex shape is the band between its two sides' rings when both are convex and turn
    // the same way (a stroke too thick for its shape folds its inner ring over): one pass over the rows
    // instead of one per segment.
    const std::vector<Vertex>& v = mesh_.Vertices();
    // Each ring needs at least three points, and each point gives two vertices, hence six.
    if (v.size() < 6 || v.size() % 2 != 0) return false;
    ringA_.clear();
    ringB_.clear();
    for (size_t i = 0; i + 1 < v.size(); i += 2) {
        ringA_.push_back(v[i].position);
        ringB_.push_back(v[i + 1].position);
    }
    float areaA = 0, areaB = 0;
    // Nothing has been added to spans_ when this fails, so the caller can go on with one quad per
    // segment.
    if (!SpanFill::IsConvex(ringA_, areaA) || !SpanFill::IsConvex(ringB_, areaB)) return false;
    if ((areaA > 0) != (areaB > 0)) return false;
    // Which side of the stroke is the outer one depends on the direction the points run, so the
    // larger area decides.
    const bool aOutside = std::fabs(areaA) > std::fabs(areaB);
    spanFill_.ConvexRing(aOutside ? ringA_ : ringB_, aOutside ? ringB_ : ringA_, bounds, spans_);
    return true;
}

// All spans of a shape count as one geometry call; they add nothing to the triangle count.
void RenderDevice::SubmitSpans(Color8 color) {
    if (spans_.empty()) return;
    ++stats_.geometryCalls;
    EmitRects(spans_, color);
}

void RenderDevice::SubmitRects(std::span<const Rect> rects, Color8 color) {
    for (const Rect& r : rects) SubmitRect(r, color);
}

void RenderDevice::FillPolygon(std::span<const Vec2> points, Color color) {
    // Comes before the count because FillRect counts the polygon itself. Below, a shape is counted
    // even if it is then skipped as out of view.
    if (const std::optional<Rect> rect = AxisAlignedRect(points)) {
        FillRect(*rect, color);
        return;
    }
    ++stats_.polygons;
    if (OutOfBounds(points, 0)) return;
    if (FillSpans(points, Color8::From(color))) return;
    mesh_.AddConvex(points, Color8::From(color));
    Flush(0);
}

void RenderDevice::OutlinePolygon(std::span<const Vec2> points, float width, Color color) {
    if (const std::optional<Rect> r = AxisAlignedRect(points); r && width > 0 && std::isfinite(width)) {
        // The mitred frame of an upright rectangle is four rectangles: the bands above and below run the
        // whole width, the sides fill in between.
        ++stats_.outlines;
        const float h = width * 0.5f;
        const Rect outer{r->x - h, r->y - h, r->w + width, r->h + width};
        // From this width on the hole is closed: a stroke of 60 round a height of 50 would give
        // side bands of height -10.
        if (width >= r->w || width >= r->h) {
            PlainRect(outer, color);
            return;
        }
        // For {10, 10, 100, 50} and width 4 the bands are {8, 8, 104, 4}, {8, 58, 104, 4}, {8, 12,
        // 4, 46} and {108, 12, 4, 46}. They meet without overlapping, so a translucent colour is
        // not blended twice at the corners.
        PlainRect({outer.x, outer.y, outer.w, width}, color);
        PlainRect({outer.x, r->y + r->h - h, outer.w, width}, color);
        PlainRect({outer.x, r->y + h, width, r->h - width}, color);
        PlainRect({r->x + r->w - h, r->y + h, width, r->h - width}, color);
        return;
    }
    ++stats_.outlines;
    // A mitred join reaches at most MITER_LIMIT half-widths out.
    if (OutOfBounds(points, width * Tessellator::MITER_LIMIT * 0.5f)) return;
    mesh_.AddStroke(points, true, width, Color8::From(color));
    if (!FillStrokeSpans(true)) Flush(0);
}

void RenderDevice::FillRect(Rect r, Color color) {
    ++stats_.polygons;
    PlainRect(r, color);
}

void RenderDevice::PlainRect(Rect r, Color color) {
    const bool hidden = !clips_.empty() && clips_.back().Empty();
    // Written as negated comparisons so that a NaN size is dropped along with zero and negative
    // ones.
    if (hidden || !(r.w > 0) || !(r.h > 0)) return;
    ++stats_.geometryCalls;
    stats_.triangles += 2;
    EmitRect(r, Color8::From(color));
}

// Needs an empty mesh on entry, as it submits everything in it. It calls SubmitTriangles directly
// because it also runs during a replay, where emitting could record the rectangle again.
void RenderDevice::SubmitRect(Rect r, Color8 color) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    mesh_.AddConvex(corners, color);
    SubmitTriangles(mesh_.Vertices(), mesh_.Indices(), 0);
    mesh_.Clear();
}

void RenderDevice::OutlineRect(Rect r, float width, Color color) {
    // Shared sides are computed by the same expressions, so AxisAlignedRect matches them exactly
    // and a positive finite width takes the path of four bands.
    const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    OutlinePolygon(corners, width, color);
}

void RenderDevice::FillCircle(Vec2 centre, float radius, Color color) {
    ++stats_.circles;
    if (OutOfBounds(Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, 0)) return;
    points_.clear();
    Tessellator::CirclePoints(points_, centre, radius, Tessellator::CircleSegments(radius));
    if (FillSpans(points_, Color8::From(color))) return;
    mesh_.AddConvex(points_, Color8::From(color));
    Flush(0);
}

void RenderDevice::OutlineCircle(Vec2 centre, float radius, float width, Color color) {
    ++stats_.circles;
    if (OutOfBounds(Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius},
                    width * Tessellator::MITER_LIMIT * 0.5f))
        return;
    points_.clear();
    Tessellator::CirclePoints(points_, centre, radius, Tessellator::CircleSegments(radius));
    mesh_.AddStroke(points_, true, width, Color8::From(color));
    if (!FillStrokeSpans(true)) Flush(0);
}

void RenderDevice::FillRoundedRect(Rect rect, float radius, Color color) {
    ++stats_.roundedRects;
    if (OutOfBounds(rect, 0)) return;
    points_.clear();
    // Each corner gets a quarter of a full circle's segments, but at least two: 32 gives 8, while
    // 6 would give 1 and is raised to 2.
    Tessellator::RoundedRectPoints(points_, rect, radius,
                                   std::max(2, Tessellator::CircleSegments(radius) / 4));
    if (FillSpans(points_, Color8::From(color))) return;
    mesh_.AddConvex(points_, Color8::From(color));
    Flush(0);
}

void RenderDevice::OutlineRoundedRect(Rect rect, float radius, float width, Color color) {
    ++stats_.roundedRects;
    if (OutOfBounds(rect, width * Tessellator::MITER_LIMIT * 0.5f)) return;
    points_.clear();
    Tessellator::RoundedRectPoints(points_, rect, radius,
                                   std::max(2, Tessellator::CircleSegments(radius) / 4));
    mesh_.AddStroke(points_, true, width, Color8::From(color));
    if (!FillStrokeSpans(true)) Flush(0);
}

void RenderDevice::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 ends[2] = {from, to};
    DrawPolyline(ends, width, color);
}

void RenderDevice::DrawPolyline(std::span<const Vec2> points, float width, Color color) {
    ++stats_.lines;
    // Two equal points have no direction and are left to the stroke path, as are slanted segments
    // and longer polylines.
    if (points.size() == 2 && width > 0 && std::isfinite(width) && !(points[0] == points[1]) &&
        (points[0].x == points[1].x || points[0].y == points[1].y)) {
        // An upright or level segment without caps is a rectangle.
        const float h = width * 0.5f;
        const float x0 = std::min(points[0].x, points[1].x), x1 = std::max(points[0].x, points[1].x);
        const float y0 = std::min(points[0].y, points[1].y), y1 = std::max(points[0].y, points[1].y);
        // A level line from (10, 20) to (50, 20) of width 4 becomes {10, 18, 40, 4}: the width is
        // split evenly about the line and the ends are not extended.
        if (y0 == y1) {
            PlainRect({x0, y0 - h, x1 - x0, width}, color);
        } else {
            PlainRect({x0 - h, y0, width, y1 - y0}, color);
        }
        return;
    }
    if (OutOfBounds(points, width * Tessellator::MITER_LIMIT * 0.5f)) return;
    mesh_.AddStroke(points, false, width, Color8::From(color));
    if (!FillStrokeSpans(false)) Flush(0);
}

void RenderDevice::DrawTexture(TextureId texture, std::span<const Vec2, 4> corners, Color tint, Rect uv) {
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    DrawTextureQuad(texture, corners, uvs, tint);
}

// Goes out as triangles whatever the texture, with no test against the bounds; only an empty clip
// stops it, in Flush.
void RenderDevice::DrawTextureQuad(TextureId texture, std::span<const Vec2, 4> corners,
                                   std::span<const Vec2, 4> uvs, Color tint) {
    ++stats_.texturedQuads;
    mesh_.AddQuad(corners, uvs, Color8::From(tint));
    Flush(texture);
}

const TextImage* RenderDevice::TextFor(std::string_view text, const TextStyle& style, float& scale) {
    const float size = style.size;
    // The negated comparison also refuses a NaN size, before it is rounded.
    if (text.empty() || !(size >= 1) || !HasFont()) return nullptr;
    // Whole pixel sizes, so a label that keeps its size keeps its cache entry; above the cap the image
    // scales.
    const int pixels = std::clamp(SaturatingRound(size), 1, MAX_TEXT_PIXELS);
    // A size of 512 gives 256 pixels and scale 2, while 20.4 gives 20 and 1.02. An infinite size
    // is clamped to 256 too, but its scale stays infinite and is refused below.
    scale = size / static_cast<float>(pixels);
    if (!std::isfinite(scale) || scale <= 0) return nullptr;
    // Wrapping happens in the image's own pixels, so the width is divided by the scale: 600 at
    // scale 2 wraps at 300. The minimum of 1 keeps a tiny width from becoming 0, which stands for
    // no wrapping.
    const int wrap =
        style.wrapWidth > 0 ? std::max(1, SaturatingRound(static_cast<float>(style.wrapWidth) / scale)) : 0;
    // The key leaves out alpha, so a text that fades keeps using one image; DrawText applies the
    // alpha when drawing.
    return texts_.Get(TextKey{text, pixels, Color8::From(style.color).Rgb(), wrap, style.align});
}

void RenderDevice::DrawText(std::string_view text, Vec2 anchor, const TextStyle& style) {
    float scale = 1;
    const TextImage* image = TextFor(text, style, scale);
    if (!image || image->texture == 0) return;
    ++stats_.texts;
    const float w = static_cast<float>(image->width) * scale;
    const float h = static_cast<float>(image->height) * scale;
    const float fx = style.align == HAlign::Left ? 0.0f : style.align == HAlign::Center ? 0.5f : 1.0f;
    const float fy = style.valign == VAlign::Top ? 0.0f : style.valign == VAlign::Middle ? 0.5f : 1.0f;
    // The fractions move the box against the anchor: a centred text 80 wide at x = 100 starts at
    // 60.
    float x = anchor.x - w * fx;
    float y = anchor.y - h * fy;
    if (scale == 1) {
        // At its own size an image on whole pixels maps texel to pixel: no blur, no dropped columns.
        x = std::round(x);
        y = std::round(y);
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The text colour is already in the image, so the quad is white and carries only the alpha;
    // tinting again would multiply the colour twice.
    mesh_.AddQuad(corners, uvs, Color8{255, 255, 255, Color8::From(style.color).a});
    Flush(image->texture);
}

Vec2 RenderDevice::MeasureText(std::string_view text, const TextStyle& style) {
    float scale = 1;
    // Uses the same lookup and scale as DrawText, so the size matches what is drawn, apart from
    // the rounding of its position.
    const TextImage* image = TextFor(text, style, scale);
    if (!image) return {};
    return {static_cast<float>(image->width) * scale, static_cast<float>(image->height) * scale};
}

TextureId RenderDevice::CreateLayer(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    const TextureId layer = CreateTargetTexture(width, height);
    // A failed creation gives 0, which Stamp ignores.
    Stamp(layer);
    return layer;
}

// Layers do not nest. SetTarget comes before any state changes, so a refusal leaves the clip stack
// and the flags as they were.
bool RenderDevice::BeginLayer(TextureId layer, RectI area) {
    if (inLayer_ || layer == 0 || area.Empty()) return false;
    if (!SetTarget(layer, {static_cast<float>(area.x), static_cast<float>(area.y)})) return false;
    // Must be set before the clip is emitted, so that the call goes to the backend for the layer
    // and not into the surface's record.
    inLayer_ = true;
    ++stats_.layerPaints;
    // A new stamp for every painting makes later copies of this layer differ from those in the
    // frame shown before.
    Stamp(layer);
    surfaceClips_.swap(clips_);
    clips_.clear();
    EmitClip(nullptr);
    return true;
}

void RenderDevice::EndLayer() {
    if (!inLayer_) return;
    SetTarget(0, {});
    // Cleared before the clip is emitted again, so that in a kept frame the surface's clip is
    // recorded; otherwise it goes straight to the backend, which still has the layer's clip.
    inLayer_ = false;
    clips_.swap(surfaceClips_);
    surfaceClips_.clear();
    EmitClip(clips_.empty() ? nullptr : &clips_.back());
}

void RenderDevice::DrawLayer(TextureId layer, RectI area) {
    const bool hidden = !clips_.empty() && clips_.back().Empty();
    if (hidden || layer == 0 || area.Empty()) return;
    ++stats_.layerCopies;
    EmitCopy(layer, area);
}

void RenderDevice::ReleaseLayer(TextureId layer) {
    ReleaseWhenDrawn(layer);
}

// Each entry is already cut to the one below, so the top alone is the clip in force: {50, 50, 100,
// 100} on {0, 0, 100, 100} stores {50, 50, 50, 50}. An empty result is kept too, and hides drawing
// until it is popped.
void RenderDevice::PushClip(RectI clip) {
    const RectI next = clips_.empty() ? clip : RectI::Intersect(clips_.back(), clip);
    clips_.push_back(next);
    EmitClip(&clips_.back());
}

void RenderDevice::PopClip() {
    // A pop without a matching push does nothing.
    if (clips_.empty()) return;
    clips_.pop_back();
    EmitClip(clips_.empty() ? nullptr : &clips_.back());
}

std::optional<RectI> RenderDevice::CurrentClip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace engine
