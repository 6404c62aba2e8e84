#pragma once
// Attachment: a vector shape drawn at a slot's bone (polygon, circle, rounded rectangle or line).

#include <string>
#include <vector>

#include "engine/object/Math.hpp"

namespace engine {

/// The kinds of shape a skeleton draws.
enum class AttachmentType { Polygon, Circle, Rect, Line };

/// One shape in its bone's space, immutable once loaded. `outline` holds the points the renderer fills or
/// strokes: the polygon itself, the line itself, or the circle and the rounded rectangle as polygons (worked
/// out once at load so that drawing only transforms points).
struct Attachment {
    /// Points on a circle's outline; enough for the sizes characters are drawn at.
    static constexpr int CIRCLE_SEGMENTS = 32;
    /// Points on each rounded corner of a rectangle.
    static constexpr int CORNER_SEGMENTS = 6;

    std::string name;
    AttachmentType type = AttachmentType::Polygon;
    std::vector<Vec2> outline;
    Vec2 centre;         // circle
    float radius = 0;    // circle; corner radius of a rect
    float x = 0, y = 0;  // rect: lower-left corner
    float width = 0;     // rect width; line width
    float height = 0;    // rect
    Color fill = Color::White();
    bool hasOutline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;

    /// Fills `outline` from the shape fields of a circle or a rect (convex, counter-clockwise).
    void BuildOutline();
};

}  // namespace engine
