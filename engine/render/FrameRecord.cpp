/*
 * Keeps the backend calls of a frame and compares two such records to find the rectangles whose
 * pixels may differ. The Add methods append a call and copy its vertices, indices or rectangles
 * into buffers shared by the whole frame. Reset has to come first, since clears and fallback
 * bounds use the surface size it stores, and AddClip has to precede the calls it limits, because
 * Push gives them the clip then in force. Damage walks two records side by side, lets Same decide
 * which calls match, and passes the bounds of the others to AddDamage, which keeps the list short.
 */
#include "engine/render/FrameRecord.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// One pixel more on every side: the bounds of a triangle or a rectangle come from floats, and a pixel SDL
// touches at an edge must never be left out.
RectI Grow(RectI r) {
    // An empty rectangle has to stay empty: widened, a call that draws nothing would claim a
    // damaged patch of 2 by 2 pixels.
    if (r.Empty()) return r;
    const auto widen = [](int v, int by) {
        const long long x = static_cast<long long>(v) + by;
        return static_cast<int>(
            std::clamp<long long>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    // The origin moves back by one, so the size grows by two to gain a pixel on the far side as
    // well: x 10 with w 5 covers 10 to 14, and becomes x 9 with w 7, covering 9 to 15.
    return {widen(r.x, -1), widen(r.y, -1), widen(r.w, 2), widen(r.h, 2)};
}

// The product is taken in 64 bits, because two int sides can overflow an int: 65536 by 65536
// already does.
long long Area(const RectI& r) {
    return r.Empty() ? 0 : static_cast<long long>(r.w) * r.h;
}

RectI Union(const RectI& a, const RectI& b) {
    // An empty side is dropped rather than merged, or its position would stretch the result over
    // pixels nobody touched.
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const long long x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    // The far edges are summed in 64 bits, since x + w may pass the int range; the result is
    // clamped back at the end.
    const long long x1 = std::max(static_cast<long long>(a.x) + a.w, static_cast<long long>(b.x) + b.w);
    const long long y1 = std::max(static_cast<long long>(a.y) + a.h, static_cast<long long>(b.y) + b.h);
    const auto cut = [](long long v) {
        return static_cast<int>(
            std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return {cut(x0), cut(y0), cut(x1 - x0), cut(y1 - y0)};
}

}  // namespace

// The offsets first and firstIndex are left out on purpose: they shift as soon as an earlier call
// is inserted, although the payload is the same. The bounds are left out too, as they follow from
// the compared fields and the surface size, which Damage has checked before.
bool RecordedCall::Same(const RecordedCall& o, const FrameRecord& mine, const FrameRecord& theirs) const {
    // This also settles that both payloads have equal lengths, which the byte comparisons below
    // rely on.
    if (op != o.op || hasClip != o.hasClip || clipped != o.clipped || !(clip == o.clip) ||
        !(color == o.color) || texture != o.texture || stamp != o.stamp || !(area == o.area) ||
        !(rect == o.rect) || count != o.count || indexCount != o.indexCount)
        return false;
    switch (op) {
        case Op::Triangles: {
            // Vertex is three packed members (no padding), so bytes compare as values.
            const auto a = mine.VerticesOf(*this), b = theirs.VerticesOf(o);
            const auto ia = mine.IndicesOf(*this), ib = theirs.IndicesOf(o);
            return std::memcmp(a.data(), b.data(), a.size_bytes()) == 0 &&
                   std::memcmp(ia.data(), ib.data(), ia.size_bytes()) == 0;
        }
        case Op::Rects: {
            const auto a = mine.RectsOf(*this), b = theirs.RectsOf(o);
            return std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
        }
        // The other operations keep their whole payload in the fields compared above.
        default:
            return true;
    }
}

void FrameRecord::Reset(Vec2 surface) {
    surface_ = surface;
    clipped_ = false;
    clip_ = {};
    calls_.clear();
    vertices_.clear();
    indices_.clear();
    rects_.clear();
}

void FrameRecord::Push(RecordedCall& c) {
    c.clipped = clipped_;
    c.clip = clipped_ ? clip_ : RectI{};
    // Pixels outside the clip cannot change, so a large call in a small clip costs only the clip's
    // area.
    if (clipped_) c.bounds = RectI::Intersect(c.bounds, clip_);
    calls_.push_back(c);
}

RectI FrameRecord::SurfaceRect() const {
    return RectI::Enclosing({0, 0, surface_.x, surface_.y});
}

void FrameRecord::AddClear(Color8 color) {
    RecordedCall c;
    c.op = RecordedCall::Op::Clear;
    c.color = color;
    c.bounds = SurfaceRect();
    calls_.push_back(c);  // a clear ignores the clip
}

void FrameRecord::AddClip(const RectI* clip) {
    RecordedCall c;
    c.op = RecordedCall::Op::Clip;
    c.hasClip = clip != nullptr;
    if (clip) c.area = *clip;
    // Drawing calls pushed from here on take this clip, until the next AddClip or Reset; a null
    // pointer lifts it.
    clipped_ = clip != nullptr;
    clip_ = c.area;
    // Draws nothing itself: every drawing call carries the clip it draws in.
    calls_.push_back(c);
}

void FrameRecord::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                               TextureId texture, std::uint64_t stamp) {
    RecordedCall c;
    c.op = RecordedCall::Op::Triangles;
    c.texture = texture;
    c.stamp = stamp;
    // Offsets are taken before the append and mark where this call's data starts: with 6 vertices
    // stored, a call of 4 gets first 6 and count 4. They stay valid when the buffers reallocate,
    // which pointers would not.
    c.first = static_cast<std::uint32_t>(vertices_.size());
    c.count = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    // A NaN corner leaves the bounds unknown: the whole surface.
    const bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    c.bounds = vertices.empty() ? RectI{}
               : finite         ? Grow(RectI::Enclosing({x0, y0, x1 - x0, y1 - y0}))
                                : SurfaceRect();
    Push(c);
}

void FrameRecord::AddRect(Rect rect, Color8 color) {
    RecordedCall c;
    c.op = RecordedCall::Op::Rect;
    c.rect = rect;
    c.color = color;
    c.bounds = Grow(RectI::Covered(rect));
    Push(c);
}

// The batch is one call with one box around all its rectangles, so a change to a single one also
// redraws the gaps between them.
void FrameRecord::AddRects(std::span<const Rect> rects, Color8 color) {
    RecordedCall c;
    c.op = RecordedCall::Op::Rects;
    c.color = color;
    c.first = static_cast<std::uint32_t>(rects_.size());
    c.count = static_cast<std::uint32_t>(rects.size());
    rects_.insert(rects_.end(), rects.begin(), rects.end());
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Rect& r : rects) {
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w);
        y1 = std::max(y1, r.y + r.h);
    }
    const bool finite = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    c.bounds = rects.empty() ? RectI{}
               : finite      ? Grow(RectI::Enclosing({x0, y0, x1 - x0, y1 - y0}))
                             : SurfaceRect();
    Push(c);
}

// The stamp is what tells a repainted layer from an unchanged one, as the id and the area may both
// stay the same. The area is already in whole pixels and needs no widening.
void FrameRecord::AddCopy(TextureId layer, RectI area, std::uint64_t stamp) {
    RecordedCall c;
    c.op = RecordedCall::Op::Copy;
    c.texture = layer;
    c.stamp = stamp;
    c.area = area;
    c.bounds = area;
    Push(c);
}

void AddDamage(std::vector<RectI>& areas, RectI area) {
    if (area.Empty()) return;
    for (RectI& a : areas) {
        // Overlapping or touching areas become one: drawing the overlap twice costs more than the merge.
        const RectI u = Union(a, area);
        // Two 10 by 10 areas side by side have a union of 200, equal to their sum, and merge; with
        // a gap of 10 between them it is 300 and they stay apart. Areas overlapping by just a
        // corner can fail this too, which the last pass of Damage catches.
        if (Area(u) <= Area(a) + Area(area)) {
            a = u;
            return;
        }
    }
    if (areas.size() < FrameRecord::MAX_AREAS) {
        areas.push_back(area);
        return;
    }
    // The list is full, so the new area goes into the rectangle that gains the fewest pixels by
    // it.
    auto best = areas.begin();
    long long growth = std::numeric_limits<long long>::max();
    for (auto it = areas.begin(); it != areas.end(); ++it) {
        const long long g = Area(Union(*it, area)) - Area(*it);
        if (g < growth) {
            growth = g;
            best = it;
        }
    }
    *best = Union(*best, area);
}

void FrameRecord::Damage(const FrameRecord& before, std::vector<RectI>& areas) const {
    areas.clear();
    // With another surface size the old pixels are of no use, so no calls are compared.
    if (!(surface_ == before.surface_)) {
        areas.push_back(SurfaceRect());
        return;
    }
    const std::vector<RecordedCall>& a = before.calls_;
    const std::vector<RecordedCall>& b = calls_;
    const RectI surface = SurfaceRect();
    // Bounds may reach past the surface; the part outside is cut off, and a call wholly outside
    // adds nothing.
    const auto lost = [&](const RecordedCall& c) { AddDamage(areas, RectI::Intersect(c.bounds, surface)); };
    // Clip calls draw nothing; the drawing calls carry their clip.
    const auto next = [](const std::vector<RecordedCall>& v, std::size_t i) {
        while (i < v.size() && v[i].op == RecordedCall::Op::Clip) ++i;
        return i;
    };
    // How far ahead a call inserted or removed is looked for (a label that appears, a spray of particles).
    constexpr int LOOK_AHEAD = 24;
    std::size_t i = next(a, 0), j = next(b, 0);
    while (i < a.size() && j < b.size()) {
        // The record passed first must be the one that owns the call Same is invoked on, hence the
        // swapped order in the reverse search below.
        if (b[j].Same(a[i], *this, before)) {
            i = next(a, i + 1);
            j = next(b, j + 1);
            continue;
        }
        // Calls inserted in this frame, or calls the frame before had and this one dropped.
        std::size_t ib = next(b, j + 1), ia = next(a, i + 1);
        int found = 0;  // 1: b[j..ib) inserted; 2: a[i..ia) removed
        // Example: before has A B C and this frame A X B C. At B against X, the next call of this
        // frame is B, so X counts as inserted, only its bounds are damaged, and matching resumes
        // at B.
        for (int k = 0; k < LOOK_AHEAD && !found; ++k) {
            if (ib < b.size() && b[ib].Same(a[i], *this, before))
                found = 1;
            else if (ia < a.size() && a[ia].Same(b[j], before, *this))
                found = 2;
            else {
                ib = next(b, ib + 1);
                ia = next(a, ia + 1);
            }
        }
        if (found == 1) {
            for (; j < ib; j = next(b, j + 1)) lost(b[j]);
        } else if (found == 2) {
            for (; i < ia; i = next(a, i + 1)) lost(a[i]);
        } else {
            // A replaced call damages both places: where the old one must vanish and where the new
            // one appears.
            lost(a[i]);
            lost(b[j]);
            i = next(a, i + 1);
            j = next(b, j + 1);
        }
    }
    // Whatever remains on either side has no partner left and is damage as a whole.
    for (; i < a.size(); i = next(a, i + 1)) lost(a[i]);
    for (; j < b.size(); j = next(b, j + 1)) lost(b[j]);
    // Merging may have made areas overlap; once more until they are apart.
    for (bool merged = true; merged;) {
        merged = false;
        // The search restarts after each merge, because the grown rectangle may now overlap one
        // already checked. It ends since every merge removes a rectangle.
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (!RectI::Intersect(areas[i], areas[j]).Empty()) {
                    areas[i] = Union(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
}

}  // namespace engine
