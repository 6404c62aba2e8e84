#pragma once
// Shape: one vector attachment of a skeleton (polygon, circle, rounded rectangle, line) and the helpers that
// draw the usual character parts with them.

#include <string>
#include <vector>

namespace chargen {

/// A point in a bone's space.
struct P {
    float x = 0, y = 0;
};

/// One attachment as the skeleton format describes it. Colours are "RRGGBB" or "RRGGBBAA".
struct Shape {
    enum class Kind { Polygon, Circle, Rect, Line };
    Kind kind = Kind::Polygon;
    std::vector<P> points;  // Polygon (convex), Line
    float x = 0, y = 0;     // Circle: centre; Rect: lower-left corner
    float width = 0;        // Rect width; Line width
    float height = 0;       // Rect
    float radius = 0;       // Circle radius; Rect corner radius
    std::string fill = "ffffff";
    std::string outline;  // empty: none
    float outlineWidth = 0;

    /// The same shape with a dark outline of `width`.
    Shape Outlined(const std::string& color, float width) const;
    /// The same shape moved by (dx, dy).
    Shape Moved(float dx, float dy) const;
    /// The same shape scaled by (sx, sy) about (cx, cy); a circle takes the mean scale.
    Shape Scaled(float sx, float sy, float cx = 0, float cy = 0) const;
    /// The same shape with x mirrored about 0.
    Shape MirroredX() const;
};

Shape Poly(std::vector<P> points, const std::string& fill);
Shape Circle(float x, float y, float radius, const std::string& fill);
/// A rounded rectangle from its lower-left corner.
Shape Rect(float x, float y, float width, float height, float radius, const std::string& fill);
/// A rounded rectangle centred on (cx, cy).
Shape Box(float cx, float cy, float width, float height, float radius, const std::string& fill);
Shape Line(std::vector<P> points, float width, const std::string& fill);
/// An ellipse as a polygon of `segments` points.
Shape Ellipse(float cx, float cy, float rx, float ry, const std::string& fill, int segments = 20);
/// The upper half (from `fromDeg` to `toDeg`, counter-clockwise) of an ellipse closed by its chord: domes,
/// hat crowns, slime bodies.
Shape Arc(float cx, float cy, float rx, float ry, float fromDeg, float toDeg, const std::string& fill,
          int segments = 16);
/// A limb along the bone's x axis from `from` to `to`, `thickness` wide, with round ends.
Shape Capsule(float from, float to, float thickness, const std::string& fill);
/// A regular star (convex when `inner` is close to `outer`; used as a polygon fan only when convex), so
/// sparks use a convex "burst" instead: a polygon with alternating radii kept convex.
Shape Burst(float cx, float cy, float radius, int corners, const std::string& fill);
/// A triangle.
Shape Tri(P a, P b, P c, const std::string& fill);

}  // namespace chargen
