/*
 * Does component-wise float arithmetic on small types that are passed by value. Lerp needs only
 * plus, minus and scaling by a float, so one template serves numbers, vectors and colours, and
 * NearlyEqual covers computed values for which exact equality is too strict.
 */
#pragma once
// Small value types of the engine: 2D/3D vectors and colours.

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: under IEEE floats a zero s gives infinity or NaN, not an error.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can be used where a Vec3 is expected; z becomes 0, and xy() drops it
    // again.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are not clamped, and alpha takes part: White() + White() holds 2 in all four.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
    // t is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8. Rounding can leave the result
    // at t = 1 slightly off b.
    return a + (b - a) * t;
}

inline bool NearlyEqual(float a, float b, float eps = 1e-4f) {
    // The tolerance is absolute. From 1024 upward neighbouring floats lie about 0.00012 apart, so
    // the default eps accepts only equal values there.
    return std::fabs(a - b) <= eps;
}
inline bool NearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) {
    return NearlyEqual(a.x, b.x, eps) && NearlyEqual(a.y, b.y, eps) && NearlyEqual(a.z, b.z, eps);
}

}  // namespace engine
