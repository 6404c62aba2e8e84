#pragma once
// ShapeRenderer: vector shapes in an object's local space (rooms, walls, doors, markers).

#include <vector>

#include "engine/object/Math.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// One shape in local coordinates (world units before the object's transform).
struct Shape {
    enum class Kind { Polygon, Circle, RoundedRect, Line };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;     // Polygon: a convex outline; Line: the polyline
    Vec2 center;                  // Circle, RoundedRect
    Vec2 size;                    // RoundedRect: full width and height
    float radius = 0;             // Circle: radius; RoundedRect: corner radius
    float width = 0.05f;          // Line: its width
    Color fill = Color::White();  // Polygon, Circle, RoundedRect: the inside; Line: the line
    bool filled = true;
    Color outline = Color::Black();
    float outlineWidth = 0;  // 0: no outline

    static Shape Polygon(std::vector<Vec2> points, Color fill);
    static Shape Box(Vec2 center, Vec2 size, Color fill);
    static Shape Circle(Vec2 center, float radius, Color fill);
    static Shape RoundedRect(Vec2 center, Vec2 size, float radius, Color fill);
    static Shape Line(Vec2 from, Vec2 to, float width, Color color);
    static Shape Polyline(std::vector<Vec2> points, float width, Color color);
    /// An outline on top of the fill; `filled` false keeps only the outline.
    Shape& WithOutline(Color color, float width, bool keepFill = true);
};

/// Draws its shapes in list order, each fill then outline, under the object's full transform (so rotation
/// and non-uniform scale bend circles into ellipses). `color` tints every shape.
class ShapeRenderer : public Renderer {
public:
    std::vector<Shape> shapes;
    Color color = Color::White();

    void Draw(RenderContext& context) override;
    bool AddFingerprint(Fingerprint& fingerprint) const override;
};

}  // namespace engine
