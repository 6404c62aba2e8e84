#pragma once
// Matrix2D: the 2D affine map of a bone (linear part a b / c d plus translation), y up.

#include <cmath>
#include <numbers>

#include "engine/object/Math.hpp"
#include "engine/object/Transform.hpp"

namespace engine {

/// Maps (px, py) to (a px + b py + x, c px + d py + y). Columns (a, c) and (b, d) are the images of the x and
/// y axes.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1;
    float x = 0, y = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    constexpr Vec2 ApplyLinear(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.x + b * o.y + x, c * o.x + d * o.y + y};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    /// How much lengths grow on average (the square root of the area factor); a mirror counts as positive.
    float AreaScale() const { return std::sqrt(std::fabs(Determinant())); }
    /// Angle of the image of the x axis, in degrees counter-clockwise.
    float RotationDegrees() const { return std::atan2(c, a) * 180.0f / std::numbers::pi_v<float>; }
    /// True when circles stay circles: the axes stay perpendicular and equally long (mirrors included).
    bool IsSimilarity() const {
        const float lx = a * a + c * c, ly = b * b + d * d;
        const float tolerance = 1e-4f * (lx + ly);
        return std::fabs(a * b + c * d) <= tolerance && std::fabs(lx - ly) <= tolerance;
    }

    /// Translate, then rotate (degrees, counter-clockwise), then scale: a bone's local pose.
    static Matrix2D FromPose(float px, float py, float rotationDegrees, float scaleX, float scaleY) {
        const float rad = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, px, py};
    }
    /// The x/y part of a transform's map; depth is dropped, as an orthographic camera does.
    static Matrix2D FromAffine(const Affine& m) {
        return {m.m[0][0], m.m[0][1], m.m[1][0], m.m[1][1], m.t.x, m.t.y};
    }
};

}  // namespace engine
