/*
 * Turns the shape fields of circles and rectangles into a ring of points in bone space, replacing
 * whatever the outline held; polygons and lines keep the points they already have.
 */
#include "engine/skeleton/Attachment.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// Appends a counter-clockwise quarter turn starting at fromRad, both ends included, so segments +
// 1 points: 6 segments give 7 points, 15 degrees apart.
void Arc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromRad, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = fromRad + (PI / 2) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}
}  // namespace

void Attachment::BuildOutline() {
    if (type == AttachmentType::Circle) {
        outline.clear();
        for (int i = 0; i < CIRCLE_SEGMENTS; ++i) {
            const float angle = 2 * PI * static_cast<float>(i) / CIRCLE_SEGMENTS;
            outline.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        }
    } else if (type == AttachmentType::Rect) {
        outline.clear();
        // Capped at half the shorter side so that neighbouring corners cannot overlap: a 100 by 40
        // rectangle with radius 30 gets 20.
        const float r = std::clamp(radius, 0.0f, std::min(width, height) / 2);
        if (r <= 0) {
            outline = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
            return;
        }
        // Corners counter-clockwise from the lower right, each a quarter turn.
        Arc(outline, {x + width - r, y + r}, r, -PI / 2, CORNER_SEGMENTS);
        Arc(outline, {x + width - r, y + height - r}, r, 0, CORNER_SEGMENTS);
        Arc(outline, {x + r, y + height - r}, r, PI / 2, CORNER_SEGMENTS);
        Arc(outline, {x + r, y + r}, r, PI, CORNER_SEGMENTS);
    }
}

}  // namespace engine
