#include "game/gameplay/RoomLook.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "game/gameplay/Room.hpp"
#include "game/rules/RoomInfo.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

constexpr Color WALL{0.40f, 0.36f, 0.46f};
constexpr Color MORTAR{0.33f, 0.29f, 0.39f};
constexpr Color FLOOR{0.52f, 0.34f, 0.20f};
constexpr Color FLOOR_EDGE{0.36f, 0.22f, 0.12f};
constexpr Color BEAM{0.26f, 0.20f, 0.17f};
constexpr Color DOOR{0.20f, 0.13f, 0.09f};
constexpr Color DOOR_FRAME{0.62f, 0.56f, 0.50f};
constexpr Color FRAME{0.13f, 0.11f, 0.15f};
constexpr Color GLOW{1.0f, 0.88f, 0.30f, 0.85f};
constexpr Color SHADE{0.03f, 0.02f, 0.06f, 0.62f};
constexpr Color GOLD{0.93f, 0.72f, 0.18f};
constexpr Color GOLD_DARK{0.55f, 0.38f, 0.05f};

constexpr float FLOOR_THICKNESS = 0.28f;
constexpr Vec2 LOCK_AT{-1.8f, 0.6f};  // one-cell room; a two-by-two room doubles it
constexpr float DECO_X = 1.85f;
constexpr float DOOR_WIDTH = 0.62f;
constexpr float DOOR_HEIGHT = 1.35f;

// The walls, the frame and the decorations behind the characters never move: they are static scenery,
// which the render system draws once per camera view. The glow and the lock come and go over the characters.
enum class Scenery { Static, Changing };

engine::ShapeRenderer& AddShapes(engine::GameObject& parent, std::string name, const char* layer, int order,
                                 Scenery scenery) {
    engine::GameObject& go = engine::GameObject::Create(std::move(name), &parent.transform());
    auto& shapes = go.AddComponent<engine::ShapeRenderer>();
    shapes.sortingLayer = layer;
    shapes.sortingOrder = order;
    shapes.isStatic = scenery == Scenery::Static;
    return shapes;
}

// How many steps of `step` fit from `from` while staying below `to`: the loops below count integers, so a
// floor far outside the room (or NaN) can neither loop for ever nor fill the memory.
int Steps(float from, float to, float step) {
    const float span = (to - from) / step;
    if (!(span > 0)) return 0;
    return static_cast<int>(std::ceil(std::min(span, 1000.0f)));
}

/// Back wall with staggered brick courses, ceiling beam, floor boards and the two side doors.
void BuildWalls(engine::ShapeRenderer& r, Vec2 size, float floorY) {
    const Vec2 half = size * 0.5f;
    floorY = std::clamp(std::isnan(floorY) ? -half.y : floorY, -half.y, half.y);
    r.shapes.push_back(Shape::Box({0, 0}, size, WALL));
    const float course = 0.5f;
    const float top = half.y - 0.2f;
    const int courses = Steps(floorY + course, top, course);
    for (int row = 0; row < courses; ++row) {
        const float y = floorY + course * static_cast<float>(row + 1);
        r.shapes.push_back(Shape::Line({-half.x, y}, {half.x, y}, 0.04f, MORTAR));
        const float shift = (row % 2 == 0) ? 0.0f : 0.6f;
        const float x0 = -half.x + shift + 0.6f;
        const int joints = Steps(x0, half.x, 1.2f);
        for (int j = 0; j < joints; ++j) {
            const float x = x0 + 1.2f * static_cast<float>(j);
            r.shapes.push_back(Shape::Line({x, y}, {x, std::min(y + course, top)}, 0.04f, MORTAR));
        }
    }
    r.shapes.push_back(Shape::Box({0, half.y - 0.1f}, {size.x, 0.2f}, BEAM));
    const float floorTop = floorY + FLOOR_THICKNESS * 0.5f;
    r.shapes.push_back(Shape::Box({0, (floorTop - half.y) * 0.5f}, {size.x, floorTop + half.y}, FLOOR));
    r.shapes.push_back(Shape::Line({-half.x, floorTop}, {half.x, floorTop}, 0.06f, FLOOR_EDGE));
    const int boards = Steps(-half.x + 0.9f, half.x, 1.0f);
    for (int b = 0; b < boards; ++b) {
        const float x = -half.x + 0.9f + static_cast<float>(b);
        r.shapes.push_back(Shape::Line({x, floorTop}, {x - 0.15f, -half.y}, 0.03f, FLOOR_EDGE));
    }
    // The doors stand on the floor against the side walls; walks pass through them (posOpenRight/Left).
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (half.x - DOOR_WIDTH * 0.5f - 0.12f);
        const Vec2 centre{x, floorTop + DOOR_HEIGHT * 0.5f};
        r.shapes.push_back(Shape::RoundedRect(centre, {DOOR_WIDTH, DOOR_HEIGHT}, 0.28f, DOOR)
                               .WithOutline(DOOR_FRAME, 0.07f));
        r.shapes.push_back(Shape::Circle({x - side * 0.16f, centre.y - 0.05f}, 0.045f, GOLD));
    }
}

// The shade takes the full room size, while the padlock is laid out for one cell and multiplied by
// scale. With scale 2 its centre moves from (-1.8, 0.6) to (-3.6, 1.2).
void BuildLock(engine::ShapeRenderer& r, Vec2 size, float scale) {
    r.shapes.push_back(Shape::Box({0, 0}, size, SHADE));
    // A padlock high on the left wall, clear of the characters and their labels, large enough to read at a
    // glance.
    const Vec2 body = LOCK_AT * scale;
    // Turns an offset in one-cell units from the padlock's centre into a room position. Sizes
    // below need their own factor of scale to keep the proportions.
    auto at = [&](float x, float y) { return body + Vec2{x, y} * scale; };
    // The shackle is added before the body, which then covers its lower part.
    r.shapes.push_back(
        Shape::Circle(at(0, 0.32f), 0.26f * scale, GOLD).WithOutline(GOLD, 0.11f * scale, false));
    r.shapes.push_back(Shape::RoundedRect(body, Vec2{0.82f, 0.62f} * scale, 0.1f * scale, GOLD)
                           .WithOutline(GOLD_DARK, 0.05f * scale));
    r.shapes.push_back(Shape::Circle(at(0, 0.06f), 0.08f * scale, GOLD_DARK));
    r.shapes.push_back(Shape::Box(at(0, -0.09f), Vec2{0.06f, 0.2f} * scale, GOLD_DARK));
}

/// Decorations hang on the right half of the back wall, away from the padlock and the labels above the
/// characters.
engine::ShapeRenderer& DecoShapes(engine::GameObject& deco, std::string name) {
    engine::ShapeRenderer& r = AddShapes(deco, std::move(name), "Background", 3, Scenery::Static);
    r.transform().SetLocalPosition({DECO_X, 0, 0});
    return r;
}

void DecoTorch(engine::GameObject& deco) {
    auto& r = DecoShapes(deco, "Torch");
    r.shapes.push_back(Shape::Box({0, 0.55f}, {0.12f, 0.5f}, BEAM));
    r.shapes.push_back(Shape::Box({0, 0.82f}, {0.26f, 0.08f}, DOOR_FRAME));
    // The smaller, paler circle comes second to lie over this one as the core of the flame.
    r.shapes.push_back(Shape::Circle({0, 1.0f}, 0.16f, {1.0f, 0.55f, 0.1f}));
    r.shapes.push_back(Shape::Circle({0, 1.05f}, 0.09f, {1.0f, 0.9f, 0.4f}));
}

void DecoBanner(engine::GameObject& deco) {
    auto& r = DecoShapes(deco, "Banner");
    r.shapes.push_back(Shape::Line({-0.4f, 1.25f}, {0.4f, 1.25f}, 0.06f, BEAM));
    // The lower middle point (0.62) is higher than the corners (0.45), which cuts a notch into the
    // cloth and makes the polygon concave.
    r.shapes.push_back(
        Shape::Polygon({{-0.32f, 1.25f}, {0.32f, 1.25f}, {0.32f, 0.45f}, {0.0f, 0.62f}, {-0.32f, 0.45f}},
                       {0.70f, 0.12f, 0.16f}));
    r.shapes.push_back(Shape::Circle({0, 0.95f}, 0.13f, GOLD));
}

void DecoWindow(engine::GameObject& deco) {
    auto& r = DecoShapes(deco, "Window");
    r.shapes.push_back(Shape::RoundedRect({0, 0.85f}, {0.7f, 0.8f}, 0.3f, {0.35f, 0.55f, 0.85f})
                           .WithOutline(DOOR_FRAME, 0.08f));
    // The bars repeat the pane's extent, 0.85 plus or minus 0.4 in height and 0.35 to each side,
    // so they must change together with it.
    r.shapes.push_back(Shape::Line({0, 0.45f}, {0, 1.25f}, 0.05f, DOOR_FRAME));
    r.shapes.push_back(Shape::Line({-0.35f, 0.8f}, {0.35f, 0.8f}, 0.05f, DOOR_FRAME));
    r.shapes.push_back(Shape::Circle({0.15f, 1.05f}, 0.07f, {1.0f, 1.0f, 0.85f}));
}

void DecoPainting(engine::GameObject& deco) {
    auto& r = DecoShapes(deco, "Painting");
    r.shapes.push_back(
        Shape::Box({0, 0.85f}, {0.9f, 0.65f}, {0.85f, 0.78f, 0.55f}).WithOutline(GOLD_DARK, 0.09f));
    // The hill has to stay inside the canvas, which reaches from -0.45 to 0.45 across and from
    // 0.525 to 1.175 in height.
    r.shapes.push_back(Shape::Polygon({{-0.38f, 0.58f}, {-0.08f, 0.98f}, {0.12f, 0.7f}, {0.38f, 0.58f}},
                                      {0.35f, 0.55f, 0.3f}));
    r.shapes.push_back(Shape::Circle({0.22f, 1.0f}, 0.08f, {0.95f, 0.55f, 0.2f}));
}

}  // namespace

void RoomLook::Build(Room& room, bool twoByTwo) {
    const float cells = twoByTwo ? 2.0f : 1.0f;
    const Vec2 size{RoomInfo::WIDTH_ROOM * cells, RoomInfo::HIGH_ROOM * cells};
    engine::GameObject& go = room.gameObject();

    BuildWalls(AddShapes(go, "Walls", "Background", 0, Scenery::Static), size, room.posHero.y);

    auto& border = AddShapes(go, "Border", "Background", 2, Scenery::Static);
    border.shapes.push_back(
        Shape::Box({0, 0}, size, FRAME).WithOutline(FRAME, RoomInfo::BORDER * 0.4f, false));
    room.border = engine::Ref<engine::Renderer>(&border);

    auto& glow = AddShapes(go, "Glow", "Foreground", 6,
                           Scenery::Changing);  // over the lock: a locked room can be pointed at too
    glow.shapes.push_back(
        Shape::RoundedRect({0, 0}, size - Vec2{0.3f, 0.3f}, 0.2f, GLOW).WithOutline(GLOW, 0.16f, false));
    glow.gameObject().SetActive(false);
    room.glow = engine::Ref<engine::GameObject>(&glow.gameObject());

    auto& lock = AddShapes(go, "Lock", "Foreground", 5, Scenery::Changing);
    BuildLock(lock, size, cells);
    room.objLock = engine::Ref<engine::GameObject>(&lock.gameObject());

    room.lstObjDeco = {DecoTorch, DecoBanner, DecoWindow, DecoPainting};
}

}  // namespace game
