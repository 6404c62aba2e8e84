#include "engine/render/SpanFill.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Rows (or columns) whose centre c + 0.5 lies in [from, to).
int FirstCentre(float from) {
    return static_cast<int>(std::ceil(from - 0.5f));
}

}  // namespace

void SpanFill::Convex(std::span<const Vec2> polygon, const RectI& bounds, std::vector<Rect>& out) {
    if (polygon.size() < 3 || bounds.Empty()) return;
    float top = std::numeric_limits<float>::infinity();
    float bottom = -top;
    for (Vec2 p : polygon) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Clamped before the conversion to int, so a shape far off screen costs nothing and converts safely.
    const float limitTop = static_cast<float>(bounds.y);
    const float limitBottom = static_cast<float>(bounds.y) + static_cast<float>(bounds.h);
    const int first = FirstCentre(std::clamp(top, limitTop, limitBottom));
    const int end = FirstCentre(std::clamp(bottom, limitTop, limitBottom));
    if (end <= first) return;
    const auto rows = static_cast<size_t>(end - first);
    left_.assign(rows, std::numeric_limits<float>::infinity());
    right_.assign(rows, -std::numeric_limits<float>::infinity());

    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        if (a.y == b.y) continue;
        const Vec2 lo = a.y < b.y ? a : b;
        const Vec2 hi = a.y < b.y ? b : a;
        const int r0 = std::max(first, FirstCentre(std::max(lo.y, limitTop)));
        const int r1 = std::min(end, FirstCentre(std::min(hi.y, limitBottom)));
        const float slope = (hi.x - lo.x) / (hi.y - lo.y);
        for (int r = r0; r < r1; ++r) {
            const float x = lo.x + (static_cast<float>(r) + 0.5f - lo.y) * slope;
            const auto row = static_cast<size_t>(r - first);
            left_[row] = std::min(left_[row], x);
            right_[row] = std::max(right_[row], x);
        }
    }

    const float limitLeft = static_cast<float>(bounds.x);
    const float limitRight = static_cast<float>(bounds.x) + static_cast<float>(bounds.w);
    const size_t runStart = out.size();
    int lastX0 = 0, lastX1 = 0, lastRow = 0;
    bool open = false;
    for (size_t row = 0; row < rows; ++row) {
        if (!(left_[row] <= right_[row])) continue;
        const int x0 = FirstCentre(std::clamp(left_[row], limitLeft, limitRight));
        const int x1 = FirstCentre(std::clamp(right_[row], limitLeft, limitRight));
        if (x1 <= x0) continue;
        const int y = first + static_cast<int>(row);
        if (open && x0 == lastX0 && x1 == lastX1 && y == lastRow + 1 && out.size() > runStart) {
            out.back().h += 1;  // the same span as the row above: one taller rectangle
        } else {
            out.push_back(
                Rect{static_cast<float>(x0), static_cast<float>(y), static_cast<float>(x1 - x0), 1});
        }
        lastX0 = x0;
        lastX1 = x1;
        lastRow = y;
        open = true;
    }
}

}  // namespace engine
