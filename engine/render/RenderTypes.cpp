#include "engine/render/RenderTypes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

int SaturatingRound(float v) {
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
    const std::int64_t right = edge(std::min(std::int64_t{a.x} + a.w, std::int64_t{b.x} + b.w));
    const std::int64_t bottom = edge(std::min(std::int64_t{a.y} + a.h, std::int64_t{b.y} + b.h));
    if (right <= left || bottom <= top) return {static_cast<int>(left), static_cast<int>(top), 0, 0};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(std::min(right - left, HI)),
            static_cast<int>(std::min(bottom - top, HI))};
}

RectI RectI::Enclosing(const Rect& r) {
    const int left = SaturatingRound(std::floor(r.x));
    const int top = SaturatingRound(std::floor(r.y));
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

int CeilInt(float v) {
    const int i = static_cast<int>(v);  // towards zero: the ceiling of a negative value
    return i + (static_cast<float>(i) < v ? 1 : 0);
}
int FloorInt(float v) {
    const int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v ? 1 : 0);
}

// The same in 64 bits for any value: NaN gives 0, the rest is cut to ±2^31 first, so the conversion is
// defined.
template <float (*round)(float)>
std::int64_t WideEdge(float v) {
    static constexpr float LIMIT = 2147483648.0f;
    if (std::isnan(v)) return 0;
    return static_cast<std::int64_t>(round(std::clamp(v, -LIMIT, LIMIT)));
}

}  // namespace

RectI RectI::Covered(const Rect& r) {
    // An edge's first pixel is the first whose centre c + 0.5 is at or after it: ceil(edge - 0.5). A sliver
    // between two centres keeps the pixel its middle falls in.
    const float x1 = r.x + r.w, y1 = r.y + r.h;
    if (std::fabs(r.x) < FAST && std::fabs(x1) < FAST && std::fabs(r.y) < FAST && std::fabs(y1) < FAST) {
        int left = CeilInt(r.x - 0.5f), right = CeilInt(x1 - 0.5f);
        int top = CeilInt(r.y - 0.5f), bottom = CeilInt(y1 - 0.5f);
        if (right == left && r.w > 0) right = (left = FloorInt(r.x + r.w * 0.5f)) + 1;
        if (bottom == top && r.h > 0) bottom = (top = FloorInt(r.y + r.h * 0.5f)) + 1;
        return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    }
    std::int64_t left = WideEdge<std::ceil>(r.x - 0.5f), right = WideEdge<std::ceil>(x1 - 0.5f);
    std::int64_t top = WideEdge<std::ceil>(r.y - 0.5f), bottom = WideEdge<std::ceil>(y1 - 0.5f);
    if (right == left && r.w > 0) right = (left = WideEdge<std::floor>(r.x + r.w * 0.5f)) + 1;
    if (bottom == top && r.h > 0) bottom = (top = WideEdge<std::floor>(r.y + r.h * 0.5f)) + 1;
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
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
}  // namespace

Color8 Color8::From(Color c, float alpha) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a * alpha)};
}

}  // namespace engine
