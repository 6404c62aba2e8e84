/*
 * Turns a list of shapes in an object's local space into drawing calls in pixels. The factory
 * functions fill in the fields Draw reads for that kind of shape. Draw gathers a shape's points in
 * a buffer borrowed from the context, maps them through the object's transform and then to the
 * screen, and passes them to the device with widths already in pixels. AddFingerprint covers the
 * same shape fields, so the two have to change together.
 */
#include "engine/render/ShapeRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.hpp"
#include "engine/render/Fingerprint.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Tessellator.hpp"

namespace engine {

Shape Shape::Polygon(std::vector<Vec2> points, Color fill) {
    Shape s;
    s.kind = Kind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    return s;
}

Shape Shape::Box(Vec2 center, Vec2 size, Color fill) {
    const Vec2 h = size * 0.5f;
    // Center (2, 1) and size (4, 2) give h = (2, 1) and the corners (0, 2), (4, 2), (4, 0), (0,
    // 0), in order around the edge.
    return Polygon({{center.x - h.x, center.y + h.y},
                    {center.x + h.x, center.y + h.y},
                    {center.x + h.x, center.y - h.y},
                    {center.x - h.x, center.y - h.y}},
                   fill);
}

Shape Shape::Circle(Vec2 center, float radius, Color fill) {
    Shape s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = radius;
    s.fill = fill;
    return s;
}

Shape Shape::RoundedRect(Vec2 center, Vec2 size, float radius, Color fill) {
    Shape s;
    s.kind = Kind::RoundedRect;
    s.center = center;
    s.size = size;
    s.radius = radius;
    s.fill = fill;
    return s;
}

Shape Shape::Line(Vec2 from, Vec2 to, float width, Color color) {
    return Polyline({from, to}, width, color);
}

Shape Shape::Polyline(std::vector<Vec2> points, float width, Color color) {
    Shape s;
    s.kind = Kind::Line;
    s.points = std::move(points);
    s.width = width;
    s.fill = color;
    return s;
}

// Changes this shape in place and returns it, so it chains onto a factory call. It has no effect
// on a Line, which Draw finishes before it looks at the outline.
Shape& Shape::WithOutline(Color color, float width, bool keepFill) {
    outline = color;
    outlineWidth = width;
    filled = keepFill;
    return *this;
}

void ShapeRenderer::Draw(RenderContext& context) {
    RenderDevice& device = context.Device();
    const Affine m = transform().LocalToWorld();
    // Pixels per local unit, from the area scale of the xy part: right for uniform scale, an average
    // otherwise.
    const float scale = std::sqrt(std::fabs(m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0]));
    const float pixelsPerLocal = scale * context.PixelsPerUnit();
    const auto toScreen = [&](Vec2 local) { return context.ToScreen(m.Apply(Vec3(local))); };

    for (const Shape& s : shapes) {
        // Points are appended here and then the whole buffer is mapped, so it has to start empty
        // for each shape.
        std::vector<Vec2>& pts = context.Points();
        switch (s.kind) {
            case Shape::Kind::Polygon:
            case Shape::Kind::Line:
                for (Vec2 p : s.points) pts.push_back(p);
                break;
            case Shape::Kind::Circle:
                Tessellator::CirclePoints(pts, s.center, s.radius,
                                          Tessellator::CircleSegments(s.radius * pixelsPerLocal));
                break;
            case Shape::Kind::RoundedRect: {
                const Rect local{s.center.x - s.size.x * 0.5f, s.center.y - s.size.y * 0.5f, s.size.x,
                                 s.size.y};
                // CircleSegments returns 12 to 128, so a corner gets 3 to 32 segments.
                Tessellator::RoundedRectPoints(
                    pts, local, s.radius,
                    std::max(2, Tessellator::CircleSegments(s.radius * pixelsPerLocal) / 4));
                break;
            }
        }
        for (Vec2& p : pts) p = toScreen(p);
        if (s.kind == Shape::Kind::Line) {
            device.DrawPolyline(pts, s.width * pixelsPerLocal, Multiply(s.fill, color, alpha));
            continue;
        }
        if (s.filled) device.FillPolygon(pts, Multiply(s.fill, color, alpha));
        if (s.outlineWidth > 0)
            device.OutlinePolygon(pts, s.outlineWidth * pixelsPerLocal, Multiply(s.outline, color, alpha));
    }
}

bool ShapeRenderer::AddFingerprint(Fingerprint& f) const {
    AddBaseFingerprint(f);
    f.Add(color);
    f.Add(shapes.size());
    // A new Shape field that changes the picture must be added here too, or different pictures
    // would share a fingerprint.
    for (const Shape& s : shapes) {
        f.Add(s.kind);
        f.AddSpan(std::span<const Vec2>(s.points));
        f.Add(s.center);
        f.Add(s.size);
        f.Add(s.radius);
        f.Add(s.width);
        f.Add(s.fill);
        f.Add(s.filled);
        f.Add(s.outline);
        f.Add(s.outlineWidth);
    }
    return true;
}

}  // namespace engine
