/*
 * Builds one indexed triangle list out of convex polygons, strokes and textured quads, and
 * generates the outline points of circles and rounded rectangles. Each Add method appends its
 * vertices and then indices offset by the vertex count it started from, so shapes can follow one
 * another until Clear. A stroke takes two steps: BuildStroke computes the points on both sides of
 * the line, which the memo can remember, and AppendStroke turns them into coloured triangles.
 */
#include "engine/render/Tessellator.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

namespace {
bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// A zero-length vector gives zero instead of a division by zero; BuildStroke relies on that to
// notice a line that turns straight back.
Vec2 Normalised(Vec2 v) {
    const float len = v.Length();
    return len > 0 ? v / len : Vec2{};
}

// A perpendicular of a unit direction; the band is symmetric, so which side it points to does not matter.
Vec2 Normal(Vec2 dir) {
    return {-dir.y, dir.x};
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
}  // namespace

// The stroke memo is left alone, so strokes repeated after a Clear can still be found.
void Tessellator::Clear() {
    vertices_.clear();
    indices_.clear();
}

// Makes a fan around the first point, which is correct for convex outlines: four points starting
// at vertex 10 give 10, 11, 12 and 10, 12, 13. All points are checked before the first is added,
// so a rejected polygon leaves nothing behind.
void Tessellator::AddConvex(std::span<const Vec2> points, Color8 color) {
    if (points.size() < 3) return;
    if (!std::all_of(points.begin(), points.end(), Finite)) return;
    const int base = static_cast<int>(vertices_.size());
    for (Vec2 p : points) vertices_.push_back({p, color, {}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

// The colour is not part of the key, since only side points are remembered: the same line in
// another colour is still a hit.
void Tessellator::AddStroke(std::span<const Vec2> points, bool closed, float width, Color8 color) {
    if (!(width > 0) || !std::isfinite(width)) return;
    strokes_.BeginKey();
    strokes_.AddKey(std::uint32_t{closed ? 1u : 0u});
    strokes_.AddKey(width);
    strokes_.AddKeys(points);
    if (const std::optional<std::span<const Vec2>> known = strokes_.Find()) {
        AppendStroke(*known, closed, color);
        return;
    }
    BuildStroke(points, closed, width);
    strokes_.Store(sides_);
    AppendStroke(sides_, closed, color);
}

// Leaves sides_ either empty, for a non-finite point or fewer than two distinct ones, or with
// exactly two entries per cleaned point. AppendStroke depends on that pairing.
void Tessellator::BuildStroke(std::span<const Vec2> points, bool closed, float width) {
    sides_.clear();
    clean_.clear();
    for (Vec2 p : points) {
        if (!Finite(p)) return;
        // A repeated point would make a segment without a direction, and so without a normal.
        if (clean_.empty() || !(clean_.back() == p)) clean_.push_back(p);
    }
    if (closed && clean_.size() > 2 && clean_.front() == clean_.back()) clean_.pop_back();
    const int n = static_cast<int>(clean_.size());
    if (n < 2) return;
    // AppendStroke makes the same decision from the number of sides; the two have to agree.
    if (n == 2) closed = false;  // a closed two-point outline is the segment itself

    const float half = width * 0.5f;
    // Sized once and written in place: a character's outlines are most of a frame's vertices.
    sides_.resize(2 * static_cast<size_t>(n));
    Vec2* out = sides_.data();
    for (int i = 0; i < n; ++i) {
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Vec2 p = clean_[static_cast<size_t>(i)];
        // The index wraps even on an open line, but the point fetched past an end is then ignored
        // through hasPrev or hasNext.
        const Vec2 prev = clean_[static_cast<size_t>((i + n - 1) % n)];
        const Vec2 next = clean_[static_cast<size_t>((i + 1) % n)];
        const Vec2 nIn = hasPrev ? Normal(Normalised(p - prev)) : Vec2{};
        const Vec2 nOut = hasNext ? Normal(Normalised(next - p)) : Vec2{};
        Vec2 offset;
        if (!hasPrev) {
            offset = nOut * half;
        } else if (!hasNext) {
            offset = nIn * half;
        } else {
            // Moving a corner along the averaged normal by half / cos of the half turn keeps both
            // edges at the full width. For a right angle with half = 1 the dot product is 0.707
            // and the offset 1.414 long.
            const Vec2 miter = Normalised(nIn + nOut);
            if (miter == Vec2{}) {
                offset = nOut * half;  // the line turns straight back
            } else {
                // The miter of a sharp corner tends to infinity; cut it at MITER_LIMIT half-widths.
                offset = miter * (half / std::max(Dot(miter, nOut), 1.0f / MITER_LIMIT));
            }
        }
        *out++ = p + offset;
        *out++ = p - offset;
    }
}

void Tessellator::AppendStroke(std::span<const Vec2> sides, bool closed, Color8 color) {
    // Each point gave two vertices, one either side: 2i and 2i + 1.
    const int n = static_cast<int>(sides.size() / 2);
    if (n < 2) return;
    if (n == 2) closed = false;
    const int base = static_cast<int>(vertices_.size());
    vertices_.resize(vertices_.size() + sides.size());
    // Taken after the resize, which may move the storage; the same holds for the index pointer
    // below.
    Vertex* out = vertices_.data() + base;
    for (Vec2 p : sides) *out++ = {p, color, {}};
    const int segments = closed ? n : n - 1;
    const size_t first = indices_.size();
    indices_.resize(first + 6 * static_cast<size_t>(segments));
    int* index = indices_.data() + first;
    for (int s = 0; s < segments; ++s) {
        const int a = base + 2 * s;
        // The modulo joins the last segment of a closed outline to the first pair: with n = 4 and
        // s = 3, a is base + 6 and b is base.
        const int b = base + 2 * ((s + 1) % n);
        const int quad[6] = {a, a + 1, b, b, a + 1, b + 1};
        for (int q : quad) *index++ = q;
    }
}

// Corners must run around the edge, because the two triangles share the diagonal from corner 0 to
// corner 2.
void Tessellator::AddQuad(std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs, Color8 color) {
    if (!std::all_of(corners.begin(), corners.end(), Finite)) return;
    const int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, uvs[i]});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

namespace {
// The unit circle's points for each segment count CircleSegments gives, computed once as CirclePoints used to
// compute them for every circle (the same angles, the same functions): a circle is then a multiply-add per
// point instead of a sine and a cosine.
struct UnitCircles {
    // These match the clamp in CircleSegments; a count outside them still works in CirclePoints
    // but computes its sines and cosines each time.
    static constexpr int FIRST = 12, LAST = 128;
    std::vector<Vec2> points;
    int offset[LAST + 1] = {};

    UnitCircles() {
        for (int n = FIRST; n <= LAST; ++n) {
            // The circles lie end to end: 12 starts at 0, 13 at 12, 14 at 25.
            offset[n] = static_cast<int>(points.size());
            const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(n);
            for (int i = 0; i < n; ++i) {
                const float a = step * static_cast<float>(i);
                points.push_back({std::cos(a), std::sin(a)});
            }
        }
    }
};

const UnitCircles& Unit() {
    // Built on the first call, and once only even if several threads arrive together; read-only
    // afterwards.
    static const UnitCircles circles;
    return circles;
}
}  // namespace

// Appends the points from angle 0 on without repeating the first at the end, so a stroke around
// them must be closed.
void Tessellator::CirclePoints(std::vector<Vec2>& out, Vec2 centre, float radius, int segments) {
    if (!(radius > 0) || segments < 3) return;
    if (segments >= UnitCircles::FIRST && segments <= UnitCircles::LAST) {
        const UnitCircles& unit = Unit();
        const Vec2* p = unit.points.data() + unit.offset[segments];
        for (int i = 0; i < segments; ++i, ++p)
            out.push_back({centre.x + radius * p->x, centre.y + radius * p->y});
        return;
    }
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = step * static_cast<float>(i);
        out.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

void Tessellator::RoundedRectPoints(std::vector<Vec2>& out, Rect rect, float radius, int segmentsPerCorner) {
    if (!(rect.w > 0) || !(rect.h > 0)) return;
    // A 10 by 4 rectangle with radius 5 gets 2, so opposite arcs cannot overlap. NaN is replaced
    // first because clamp would pass it through.
    const float r = std::clamp(std::isnan(radius) ? 0.0f : radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    if (r <= 0 || segmentsPerCorner < 1) {
        out.insert(out.end(), {{rect.x, rect.y},
                               {rect.x + rect.w, rect.y},
                               {rect.x + rect.w, rect.y + rect.h},
                               {rect.x, rect.y + rect.h}});
        return;
    }
    constexpr float PI = std::numbers::pi_v<float>;
    // Corner centres with the angle each arc starts at; y grows downwards, so pi..1.5pi is the top-left arc.
    const struct {
        Vec2 c;
        float start;
    } corners[4] = {{{rect.x + r, rect.y + r}, PI},
                    {{rect.x + rect.w - r, rect.y + r}, 1.5f * PI},
                    {{rect.x + rect.w - r, rect.y + rect.h - r}, 0.0f},
                    {{rect.x + r, rect.y + rect.h - r}, 0.5f * PI}};
    for (const auto& corner : corners)
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const float a =
                corner.start + 0.5f * PI * static_cast<float>(i) / static_cast<float>(segmentsPerCorner);
            out.push_back({corner.c.x + r * std::cos(a), corner.c.y + r * std::sin(a)});
        }
}

int Tessellator::CircleSegments(float radiusPixels) {
    if (!(radiusPixels > 0)) return 12;
    // About one segment per 4 pixels of circumference.
    const float wanted = 2.0f * std::numbers::pi_v<float> * std::min(radiusPixels, 1000.0f) / 4.0f;
    // A radius of 20 pixels wants 31.4 and gets 32. The cap of 1000 above keeps even an infinite
    // radius within int range for the cast.
    return std::clamp(static_cast<int>(std::ceil(wanted)), 12, 128);
}

}  // namespace engine
