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

RectI RectI::Covered(const Rect& r) {
    // The first pixel whose centre c + 0.5 is at or after `edge`.
    const auto first = [](float edge) { return std::int64_t{SaturatingRound(std::ceil(edge - 0.5f))}; };
    std::int64_t left = first(r.x), right = first(r.x + r.w);
    std::int64_t top = first(r.y), bottom = first(r.y + r.h);
    // A sliver between two centres: the pixel its middle falls in.
    if (right == left && r.w > 0) {
        left = SaturatingRound(std::floor(r.x + r.w * 0.5f));
        right = left + 1;
    }
    if (bottom == top && r.h > 0) {
        top = SaturatingRound(std::floor(r.y + r.h * 0.5f));
        bottom = top + 1;
    }
    static constexpr std::int64_t HI = std::numeric_limits<int>::max();
    const auto span = [](std::int64_t from, std::int64_t to) {
        return static_cast<int>(std::clamp<std::int64_t>(to - from, 0, HI));
    };
    return {static_cast<int>(std::min(left, HI)), static_cast<int>(std::min(top, HI)), span(left, right),
            span(top, bottom)};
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
