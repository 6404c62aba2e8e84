#include "engine/render/RenderTypes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

int SaturatingRound(float v) {
    // NaN fails both range checks below and would reach the cast.
    if (std::isnan(v)) return 0;
    // Compare in double: float cannot hold INT_MAX exactly, so a float bound would let 2^31 through.
    const double d = std::nearbyint(static_cast<double>(v));
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

RectI RectI::Intersect(const RectI& a, const RectI& b) {
    // 64-bit edges, clamped to the int range, so that x + w of the result never overflows an int.
    static constexpr std::int64_t LO = std::numeric_limits<int>::min(), HI = std::numeric_limits<int>::max();
    const auto edge = [](std::int64_t v) { return std::clamp(v, LO, HI); };
    const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
    const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
    // For x and w of 2000000000 the sum 4000000000 fits in 64 bits and is clamped to 2147483647. A
    // negative width puts right before left and so ends as empty.
    const std::int64_t right = edge(std::min(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w));
    const std::int64_t bottom = edge(std::min(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h));
    if (right <= left || bottom <= top) return {static_cast<int>(left), static_cast<int>(top), 0, 0};
    // The difference needs its own limit: from the lowest int to the highest it is 4294967295.
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::min(right - left, HI)),
            static_cast<int>(std::min(bottom - top, HI))};
}

RectI RectI::Enclosing(const Rect& r) {
    const int left = SaturatingRound(std::floor(r.x));
    const int top = SaturatingRound(std::floor(r.y));
    // The far edge is rounded, not the width: x = 10.9 with w = 5.2 spans 10 to 17, so 7 pixels,
    // where rounding the width up would give 6.
    const std::int64_t right = SaturatingRound(std::ceil(r.x + r.w));
    const std::int64_t bottom = SaturatingRound(std::ceil(r.y + r.h));
    const auto span = [](std::int64_t from, std::int64_t to) {
        return static_cast<int>(std::clamp<std::int64_t>(to - from, 0, std::numeric_limits<int>::max()));
    };
    return {left, top, span(left, right), span(top, bottom)};
}

namespace {

// Below this magnitude an edge converts to int directly: every rectangle on a screen takes this path.
constexpr float FAST = 1073741824.0f;  // 2^30

int FloorInt(float v) {
    const int i = static_cast<int>(v);  // towards zero: one too high for a negative fraction
    return i - (static_cast<float>(i) > v ? 1 : 0);
}

// The same in 64 bits for any value: NaN gives 0, the rest is cut to ±2^31 first, so the conversion is
// defined.
std::int64_t WideFloor(float v) {
    static constexpr float LIMIT = 2147483648.0f;
    if (std::isnan(v)) return 0;
    return static_cast<std::int64_t>(std::floor(std::clamp(v, -LIMIT, LIMIT)));
}

}  // namespace

RectI RectI::Covered(const Rect& r) {
    // Pixels floor(left) .. floor(right) - 1, and the same down.
    const float x1 = r.x + r.w, y1 = r.y + r.h;
    if (std::fabs(r.x) < FAST && std::fabs(x1) < FAST && std::fabs(r.y) < FAST && std::fabs(y1) < FAST) {
        const int left = FloorInt(r.x), top = FloorInt(r.y);
        int right = FloorInt(x1), bottom = FloorInt(y1);
        if (right == left && r.w > 0) right = left + 1;
        if (bottom == top && r.h > 0) bottom = top + 1;
        return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    if (std::isnan(r.x) || std::isnan(x1) || std::isnan(r.y) || std::isnan(y1)) return {};
    const std::int64_t left = WideFloor(r.x), top = WideFloor(r.y);
    std::int64_t right = WideFloor(x1), bottom = WideFloor(y1);
    if (right == left && r.w > 0) right = left + 1;
    if (bottom == top && r.h > 0) bottom = top + 1;
    static constexpr std::int64_t LO = std::numeric_limits<int>::min(), HI = std::numeric_limits<int>::max();
    const auto span = [](std::int64_t from, std::int64_t to) {
        return static_cast<int>(std::clamp<std::int64_t>(to - from, 0, HI));
    };
    return {static_cast<int>(std::clamp(left, LO, HI)), static_cast<int>(std::clamp(top, LO, HI)),
            span(left, right), span(top, bottom)};
}

namespace {
std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    // Adding a half rounds to nearest: 0.5 becomes 128.
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace

Color8 Color8::From(Color c, float alpha) {
    // Alpha is clamped after the product, so 0.5 times 4 gives 255.
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)};
}

}  // namespace engine
