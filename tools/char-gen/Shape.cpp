/*
 * Makes and transforms the flat shapes that skeleton attachments are drawn from. The factories
 * fill in just the fields their kind uses, and ellipses, arcs, bursts and triangles all become
 * polygons. The transforms return changed copies, so calls can be chained and a shared shape can
 * be reused.
 */
#include "tools/char-gen/Shape.hpp"

#include <cmath>
#include <numbers>

namespace chargen {

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
}

Shape Shape::Outlined(const std::string& color, float width_) const {
    Shape s = *this;
    s.outline = color;
    s.outlineWidth = width_;
    return s;
}

// Points and x, y are both shifted without looking at the kind, as each kind ignores the fields it
// does not use.
Shape Shape::Moved(float dx, float dy) const {
    Shape s = *this;
    for (P& p : s.points) {
        p.x += dx;
        p.y += dy;
    }
    s.x += dx;
    s.y += dy;
    return s;
}

// Negative factors mirror the shape. Positions use the signed factor, while sizes use its absolute
// value so that they never turn negative.
Shape Shape::Scaled(float sx, float sy, float cx, float cy) const {
    Shape s = *this;
    for (P& p : s.points) {
        p.x = cx + (p.x - cx) * sx;
        p.y = cy + (p.y - cy) * sy;
    }
    s.x = cx + (s.x - cx) * sx;
    s.y = cy + (s.y - cy) * sy;
    const float mean = (std::fabs(sx) + std::fabs(sy)) / 2;
    if (kind == Kind::Rect) {
        s.width *= std::fabs(sx);
        s.height *= std::fabs(sy);
        s.radius *= std::min(std::fabs(sx), std::fabs(sy));
        // After a flip the stored corner is the right edge, so it steps back by the width. A
        // rectangle from 0.2 to 0.7 mirrored about 0 gets x = -0.2, then -0.7, and spans -0.7 to
        // -0.2.
        if (sx < 0) s.x -= s.width;
        if (sy < 0) s.y -= s.height;
    } else if (kind == Kind::Circle) {
        s.radius *= mean;
    } else if (kind == Kind::Line) {
        s.width *= mean;
    }
    s.outlineWidth = outlineWidth;  // outlines keep their weight so every size reads with the same line
    return s;
}

Shape Shape::MirroredX() const {
    return Scaled(-1, 1);
}

Shape Poly(std::vector<P> points, const std::string& fill) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    return s;
}

Shape Circle(float x, float y, float radius, const std::string& fill) {
    Shape s;
    s.kind = Shape::Kind::Circle;
    s.x = x;
    s.y = y;
    s.radius = radius;
    s.fill = fill;
    return s;
}

Shape Rect(float x, float y, float width, float height, float radius, const std::string& fill) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    // A corner cannot be rounder than half the shorter side: a 0.16 by 0.22 rectangle allows at
    // most 0.08.
    s.radius = std::min(radius, std::min(width, height) / 2);
    s.fill = fill;
    return s;
}

Shape Box(float cx, float cy, float width, float height, float radius, const std::string& fill) {
    return Rect(cx - width / 2, cy - height / 2, width, height, radius, fill);
}

Shape Line(std::vector<P> points, float width, const std::string& fill) {
    Shape s;
    s.kind = Shape::Kind::Line;
    s.points = std::move(points);
    s.width = width;
    s.fill = fill;
    return s;
}

Shape Ellipse(float cx, float cy, float rx, float ry, const std::string& fill, int segments) {
    std::vector<P> points;
    // Stops before the full turn, since the polygon closes itself and a last point would repeat
    // the first.
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return Poly(std::move(points), fill);
}

Shape Arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, const std::string& fill,
          int segments) {
    std::vector<P> points;
    // Includes both end angles, so 16 segments give 17 points, and closing the polygon draws the
    // chord.
    for (int i = 0; i <= segments; ++i) {
        const float a =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * DEG;
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return Poly(std::move(points), fill);
}

// The round ends reach half a thickness past `from` and `to`: 0 to 0.4 at thickness 0.1 covers
// -0.05 to 0.45. Joints placed at those two points are thus covered.
Shape Capsule(float from, float to, float thickness, const std::string& fill) {
    return Rect(from - thickness / 2, -thickness / 2, to - from + thickness, thickness, thickness / 2, fill);
}

Shape Burst(float cx, float cy, float radius, int corners, const std::string& fill) {
    // Alternating radii close enough to stay convex: a chunky spark that a fan fills correctly.
    std::vector<P> points;
    const int n = corners * 2;
    // The cosine gives the distance from the centre to the middle of a straight edge between two
    // outer corners, and the 1.02 lifts the point just outside that edge, which keeps it convex.
    // With radius 0.24 and 8 corners the edge is at about 0.222 and the inner point at about
    // 0.226.
    const float inner = radius * std::cos(std::numbers::pi_v<float> / static_cast<float>(corners)) * 1.02f;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        const float r = (i % 2 == 0) ? radius : inner;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return Poly(std::move(points), fill);
}

Shape Tri(P a, P b, P c, const std::string& fill) {
    return Poly({a, b, c}, fill);
}

}  // namespace chargen
