#pragma once
// UIMatrix and UIRect: the 2D maps and rectangles of the UI (canvas units to screen pixels).

#include <cmath>

#include "engine/object/Math.hpp"
#include "engine/object/Transform.hpp"

namespace engine {

/// A rectangle in a rect transform's own space: canvas units, y up, origin at the pivot.
struct UIRect {
    Vec2 min;
    Vec2 size;

    constexpr Vec2 Max() const { return min + size; }
    constexpr Vec2 Center() const { return min + size * 0.5f; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= min.x + size.x && p.y >= min.y && p.y <= min.y + size.y;
    }
    constexpr bool operator==(const UIRect&) const = default;
};

/// screen = [a b; c d] · local + t. The z parts of a transform play no role in the UI.
struct UIMatrix {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;

    static UIMatrix FromAffine(const Affine& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.xy()};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
    constexpr Vec2 ApplyLinear(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    /// Pixels per canvas unit along the local x and y axes (a flip does not make them negative).
    float ScaleX() const { return std::hypot(a, c); }
    float ScaleY() const { return std::hypot(b, d); }
    /// False (and `out` untouched) when the map collapses the plane, as a zero scale does: nothing can be hit
    /// then.
    bool Invert(UIMatrix& out) const {
        const float det = a * d - b * c;
        if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det)) return false;
        const float inv = 1.0f / det;
        UIMatrix r{d * inv, -b * inv, -c * inv, a * inv, {}};
        r.t = Vec2{} - r.ApplyLinear(t);
        out = r;
        return true;
    }
};

}  // namespace engine
