/*
 * Converts convex polygons, and the band between two of them, into rectangles that cover whole
 * pixels. A request first asks the memo for the rectangles of the same points and bounds; on a
 * miss, RowRange finds the rows touched, Rows finds the left and right extent of each, and Columns
 * turns an extent into pixel columns. Results are appended to the caller's list and offered to the
 * memo. The extent buffers are members shared by both builders, so one SpanFill cannot serve two
 * calls at once.
 */
#include "engine/render/SpanFill.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

// The first row (or column) whose centre c + 0.5 is at or after `from`.
int FirstCentre(float from) {
    // 2.5 gives 2, whose centre lies exactly there, and 2.6 gives 3. Using this for both the start
    // and the end of a range makes it half open, so neighbouring ranges neither overlap nor leave
    // a gap.
    return static_cast<int>(std::ceil(from - 0.5f));
}

// The edges are added as floats, so x + w cannot overflow an int.
struct Limits {
    float top, bottom, left, right;
    explicit Limits(const RectI& b)
        : top(static_cast<float>(b.y)),
          bottom(static_cast<float>(b.y) + static_cast<float>(b.h)),
          left(static_cast<float>(b.x)),
          right(static_cast<float>(b.x) + static_cast<float>(b.w)) {}
};

// Rows [first, end) of a polygon's vertical extent, clamped to the limits before converting to int, so a
// shape far off screen costs nothing and converts safely. Empty for a non-finite point.
bool RowRange(std::span<const Vec2> polygon, const Limits& limits, int& first, int& end) {
    // With no points these stay reversed, the clamps below put first at or after end, and the
    // result is an empty range.
    float top = INF, bottom = -INF;
    for (Vec2 p : polygon) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // An extent from 2.6 to 5.5 within limits 0 to 100 gives first = 3 and end = 5, so rows 3 and
    // 4.
    first = FirstCentre(std::clamp(top, limits.top, limits.bottom));
    end = FirstCentre(std::clamp(bottom, limits.top, limits.bottom));
    return end > first;
}

// Whole pixel columns [x0, x1) whose centres lie in [from, to), within the limits.
bool Columns(float from, float to, const Limits& limits, int& x0, int& x1) {
    // Written so that NaN fails as well as the INF, -INF pair of an empty row.
    if (!(from <= to)) return false;
    x0 = FirstCentre(std::clamp(from, limits.left, limits.right));
    x1 = FirstCentre(std::clamp(to, limits.left, limits.right));
    return x1 > x0;
}

Rect RowRect(int x0, int x1, int y) {
    return Rect{static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1 - x0), 1};
}

}  // namespace

// Walks the edges, starting with the closing one from the last point to the first, and widens the
// extent of each row whose centre an edge crosses. Needs a polygon with at least one point and end
// not below first.
bool SpanFill::Rows(std::span<const Vec2> polygon, int first, int end, float limitTop, float limitBottom,
                    std::vector<float>& left, std::vector<float>& right) {
    const auto rows = static_cast<size_t>(end - first);
    left.assign(rows, INF);
    right.assign(rows, -INF);
    Vec2 a = polygon.back();
    for (Vec2 b : polygon) {
        if (!std::isfinite(b.x) || !std::isfinite(b.y)) return false;
        // A level edge would divide by zero in the slope; the edges that meet its ends already
        // give the extent there.
        if (a.y != b.y) {
            const Vec2 lo = a.y < b.y ? a : b;
            const Vec2 hi = a.y < b.y ? b : a;
            const int r0 = std::max(first, FirstCentre(std::max(lo.y, limitTop)));
            const int r1 = std::min(end, FirstCentre(std::min(hi.y, limitBottom)));
            const float slope = (hi.x - lo.x) / (hi.y - lo.y);
            for (int r = r0; r < r1; ++r) {
                // The edge from (0, 0) to (4, 8) has slope 0.5, so row 2, sampled at its centre
                // 2.5, gets x = 1.25.
                const float x = lo.x + (static_cast<float>(r) + 0.5f - lo.y) * slope;
                const auto row = static_cast<size_t>(r - first);
                left[row] = std::min(left[row], x);
                right[row] = std::max(right[row], x);
            }
        }
        a = b;
    }
    return true;
}

void SpanFill::Convex(std::span<const Vec2> polygon, const RectI& bounds, std::vector<Rect>& out) {
    if (polygon.size() < 3 || bounds.Empty()) return;
    // Store reuses the digest and key bytes left by this sequence, so nothing between Find and
    // Store may touch memo_.
    memo_.BeginKey();
    memo_.AddKey(std::uint32_t{0});  // which of the two
    memo_.AddKey(bounds);
    memo_.AddKeys(polygon);
    if (const std::optional<std::span<const Rect>> known = memo_.Find()) {
        out.insert(out.end(), known->begin(), known->end());
        return;
    }
    // The caller's list may already hold rectangles; only the tail added from here on belongs to
    // this key.
    const size_t from = out.size();
    BuildConvex(polygon, bounds, out);
    memo_.Store(std::span<const Rect>(out).subspan(from));
}

void SpanFill::BuildConvex(std::span<const Vec2> polygon, const RectI& bounds, std::vector<Rect>& out) {
    const Limits limits(bounds);
    int first = 0, end = 0;
    if (!RowRange(polygon, limits, first, end)) return;
    if (!Rows(polygon, first, end, limits.top, limits.bottom, left_, right_)) return;
    // Keeps the first span from merging into a rectangle that was in the list before this call.
    const size_t runStart = out.size();
    int lastX0 = 0, lastX1 = 0, lastRow = 0;
    for (size_t row = 0; row < left_.size(); ++row) {
        int x0 = 0, x1 = 0;
        if (!Columns(left_[row], right_[row], limits, x0, x1)) continue;
        const int y = first + static_cast<int>(row);
        if (out.size() > runStart && x0 == lastX0 && x1 == lastX1 && y == lastRow + 1) {
            out.back().h += 1;  // the same span as the row above: one taller rectangle
        } else {
            out.push_back(RowRect(x0, x1, y));
        }
        lastX0 = x0;
        lastX1 = x1;
        lastRow = y;
    }
}

void SpanFill::ConvexRing(std::span<const Vec2> outer, std::span<const Vec2> inner, const RectI& bounds,
                          std::vector<Rect>& out) {
    if (outer.size() < 3 || bounds.Empty()) return;
    memo_.BeginKey();
    memo_.AddKey(std::uint32_t{1});
    memo_.AddKey(bounds);
    // AddKeys writes the point count first, so points cannot shift between outer and inner and
    // still give the same key.
    memo_.AddKeys(outer);
    memo_.AddKeys(inner);
    if (const std::optional<std::span<const Rect>> known = memo_.Find()) {
        out.insert(out.end(), known->begin(), known->end());
        return;
    }
    const size_t from = out.size();
    BuildRing(outer, inner, bounds, out);
    memo_.Store(std::span<const Rect>(out).subspan(from));
}

void SpanFill::BuildRing(std::span<const Vec2> outer, std::span<const Vec2> inner, const RectI& bounds,
                         std::vector<Rect>& out) {
    const Limits limits(bounds);
    int first = 0, end = 0;
    if (!RowRange(outer, limits, first, end)) return;
    if (!Rows(outer, first, end, limits.top, limits.bottom, left_, right_)) return;
    // The inner polygon's rows over the same range; rows it does not reach stay empty.
    if (inner.size() < 3 || !Rows(inner, first, end, limits.top, limits.bottom, innerLeft_, innerRight_)) {
        // Rows may have stopped halfway at a non-finite point, so its partial extents are
        // overwritten. The ring is then filled as the solid outer polygon.
        innerLeft_.assign(left_.size(), INF);
        innerRight_.assign(left_.size(), -INF);
    }
    for (size_t row = 0; row < left_.size(); ++row) {
        const int y = first + static_cast<int>(row);
        int x0 = 0, x1 = 0;
        if (!(innerLeft_[row] <= innerRight_[row])) {
            if (Columns(left_[row], right_[row], limits, x0, x1)) out.push_back(RowRect(x0, x1, y));
            continue;
        }
        // An outer span of 0 to 10 with an inner one of 3 to 7 leaves columns 0 to 2 and 7 to 9.
        // The min and max keep both parts inside the outer span where the inner polygon sticks
        // out.
        if (Columns(left_[row], std::min(innerLeft_[row], right_[row]), limits, x0, x1))
            out.push_back(RowRect(x0, x1, y));
        if (Columns(std::max(innerRight_[row], left_[row]), right_[row], limits, x0, x1))
            out.push_back(RowRect(x0, x1, y));
    }
}

// Takes the cross product of the two edges at each corner and requires all non-zero turns to share
// one sign. The square (0, 0), (1, 0), (1, 1), (0, 1) turns by +1 at each corner and gives
// twiceArea = 2. After a false result twiceArea may be a partial sum.
bool SpanFill::IsConvex(std::span<const Vec2> polygon, float& twiceArea) {
    twiceArea = 0;
    const size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        // Wrapped by subtraction, not by division: outlines call this for both sides of every stroke.
        const size_t j = i + 1 < n ? i + 1 : i + 1 - n;
        const size_t k = j + 1 < n ? j + 1 : j + 1 - n;
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        const Vec2 c = polygon[k];
        twiceArea += a.x * b.y - b.x * a.y;
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (!std::isfinite(turn)) return false;
        const int s = turn > 0 ? 1 : turn < 0 ? -1 : 0;
        if (s == 0) continue;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    // A sign still 0 means all points are collinear, which encloses nothing.
    return sign != 0 && std::isfinite(twiceArea);
}

}  // namespace engine
