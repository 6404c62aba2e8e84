/*
 * Cuts convex outlines down to a radial fill. The constructor turns the amount into a
 * counter-clockwise range of up to four wedges; the caller clips its outline once per wedge index,
 * each time against two half planes through the centre, while `ArcPoints` samples the same range
 * as a curve.
 */
#include "engine/ui/FillGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float QUARTER = 90.0f;
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
}  // namespace

// `in` must not view `out`, which is cleared before reading. A corner exactly on the line can be
// emitted twice.
void ClipHalfPlane(std::span<const Vec2> in, Vec2 normal, float offset, std::vector<Vec2>& out) {
    out.clear();
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = in[i];
        const Vec2 q = in[(i + 1) % n];
        const float dp = Dot(normal, p) - offset;
        const float dq = Dot(normal, q) - offset;
        if (dp >= 0) out.push_back(p);
        if ((dp >= 0) != (dq >= 0)) {
            // The signs differ here, so the divisor is never zero; dp = 3 and dq = -1 give t =
            // 0.75.
            const float t = dp / (dp - dq);
            out.push_back(p + (q - p) * t);
        }
    }
    if (out.size() < 3) out.clear();
}

RadialSweep::RadialSweep(const UIRect& rect, float startDegrees, float amount, bool clockwise)
    : centre_(rect.Center()), half_(rect.size * 0.5f) {
    const float share = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    span_ = 360.0f * share;
    // In the y-up space counter-clockwise is the positive direction; a clockwise sweep ends where it would
    // start.
    from_ = clockwise ? startDegrees - span_ : startDegrees;
    // The small tolerance stops rounding just above a multiple of 90 from adding a sliver wedge;
    // the clamp below still gives a tiny positive span one wedge.
    wedges_ = span_ > 0 ? static_cast<int>(std::ceil(span_ / QUARTER - 1e-4f)) : 0;
    wedges_ = std::clamp(wedges_, span_ > 0 ? 1 : 0, 4);
}

Vec2 RadialSweep::Direction(float degrees) const {
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    // Scaling by the half size makes 45 degrees point at the corner; the result is not unit
    // length.
    return {std::cos(rad) * half_.x, std::sin(rad) * half_.y};
}

void RadialSweep::ClipWedge(int index, std::span<const Vec2> outline, std::vector<Vec2>& scratch,
                            std::vector<Vec2>& out) const {
    const float lo = from_ + QUARTER * static_cast<float>(index);
    // The last wedge is cut short: a span of 108 gives wedges of 90 and 18 degrees.
    const float hi = std::min(from_ + span_, lo + QUARTER);
    const Vec2 a = Direction(lo), b = Direction(hi);
    // Inside: counter-clockwise of `a` (cross(a, v) >= 0) and clockwise of `b` (cross(v, b) >= 0).
    const Vec2 na{-a.y, a.x}, nb{b.y, -b.x};
    ClipHalfPlane(outline, na, Dot(na, centre_), scratch);
    ClipHalfPlane(scratch, nb, Dot(nb, centre_), out);
}

// Appends to `out` without clearing it. Both ends are included, so a full turn repeats its first
// point.
void RadialSweep::ArcPoints(float inset, int segmentsPerTurn, std::vector<Vec2>& out) const {
    if (span_ <= 0) return;
    const Vec2 radius{std::max(0.0f, half_.x - inset), std::max(0.0f, half_.y - inset)};
    const int steps =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(segmentsPerTurn) * span_ / 360.0f)));
    for (int i = 0; i <= steps; ++i) {
        const float deg = from_ + span_ * static_cast<float>(i) / static_cast<float>(steps);
        const float rad = deg * std::numbers::pi_v<float> / 180.0f;
        out.push_back({centre_.x + std::cos(rad) * radius.x, centre_.y + std::sin(rad) * radius.y});
    }
}

}  // namespace engine
