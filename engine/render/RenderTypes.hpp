#pragma once
// Value types of drawing: pixel rectangles, 8-bit colours, vertices, text alignment and texture handles.

#include <cstdint>

#include "engine/object/Math.hpp"

namespace engine {

/// A rectangle with its origin at the top-left corner, y growing downwards (screen pixels or screen
/// fractions).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

/// A whole-pixel rectangle, for clipping and for filling.
struct RectI {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const RectI&) const = default;
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    /// The common part of two rectangles (empty when they do not overlap); never overflows.
    static RectI Intersect(const RectI& a, const RectI& b);
    /// The smallest whole-pixel rectangle around `r`, saturated to the int range.
    static RectI Enclosing(const Rect& r);
    /// The pixels a fill of `r` covers: those whose bottom-right corner lies inside (right and bottom edges
    /// included, left and top not), so rectangles that share an edge tile without a gap or an overlap. A
    /// rectangle starts on the pixel its left and top edges fall in, where SDL always started it (and where
    /// its wide fills stream whole cache lines best); one with area that holds no corner keeps that pixel, so
    /// a hairline stays visible. Saturated to the int range; a NaN edge covers nothing.
    static RectI Covered(const Rect& r);
};

/// Rounds to the nearest int, saturating at the int range; NaN gives 0. Float-to-int casts out of range are
/// undefined behaviour, and pixel maths sees infinities when a camera or a scale collapses.
int SaturatingRound(float v);

/// A colour as the device stores it: 8 bits per channel, straight (not premultiplied) alpha.
struct Color8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color8&) const = default;
    /// Channels are clamped to [0, 1] (NaN counts as 0); `alpha` multiplies the colour's own alpha.
    static Color8 From(Color c, float alpha = 1);
    constexpr std::uint32_t Rgb() const { return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b; }
};

/// One corner of a triangle in screen pixels, with its colour and texture coordinate.
struct Vertex {
    Vec2 position;
    Color8 color;
    Vec2 uv;
};

/// A texture on a device; 0 is none.
using TextureId = int;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a text is drawn: its size in pixels (the font's em height), colour, alignment around the anchor point
/// and an optional wrap width in pixels (0: lines break only at '\n').
struct TextStyle {
    float size = 32;
    Color color = Color::White();
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    int wrapWidth = 0;
};

}  // namespace engine
