/*
 * Draws floor items as small stacks of vector shapes appended to a ShapeRenderer. Weapon picks the
 * shape from the fight family and the colour from the id, two independent choices, while Harmful
 * picks both from the id. Nothing here clears the renderer, so a second call on the same one adds
 * a second picture. Coordinates are relative to the origin, with y = 0 as the floor.
 */
#include "game/gameplay/FloorItemLook.hpp"

#include <array>

#include "engine/render/ShapeRenderer.hpp"

namespace game {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vec2;

constexpr Color WOOD{0.45f, 0.28f, 0.14f};
constexpr Color DARK{0.15f, 0.12f, 0.12f};
constexpr Color OUTLINE{0.08f, 0.06f, 0.08f};

/// Iron, steel, gold, amethyst, ruby: the variants _0 .. _4 of a weapon family.
constexpr std::array kMetal{Color{0.62f, 0.62f, 0.66f}, Color{0.80f, 0.86f, 0.92f},
                            Color{0.95f, 0.78f, 0.25f}, Color{0.66f, 0.40f, 0.90f},
                            Color{0.90f, 0.25f, 0.30f}};

// Finds the family an id belongs to and uses its distance from the family's first id as the colour
// index. This relies on the variants of a family having consecutive values. WEAPON02_2 is below
// the starts of families 04 and 03, then lies two past WEAPON02_0, which gives kMetal[2], gold.
Color Metal(game::CharID id) {
    // The first id of each family; the third family has only four variants.
    constexpr std::array kFamilyStart{game::CharID::WEAPON04_0, game::CharID::WEAPON03_0,
                                      game::CharID::WEAPON02_0, game::CharID::WEAPON01_0};
    const int value = static_cast<int>(id);
    // Without this bound, a larger id would still match WEAPON04_0 in the loop and index past the
    // five colours.
    if (value > static_cast<int>(game::CharID::WEAPON04_4)) return kMetal[0];
    // The starts must run from highest to lowest, because the first one not above the id wins.
    for (game::CharID start : kFamilyStart) {
        if (value >= static_cast<int>(start))
            return kMetal[static_cast<size_t>(value - static_cast<int>(start))];
    }
    // Reached by ids below WEAPON01_0, which get iron.
    return kMetal[0];
}

// A faint disc in the item's colour and a dark strip on the floor; Weapon calls this first so both
// come before the weapon's own shapes in the list.
void Glow(engine::ShapeRenderer& r, Color c) {
    r.shapes.push_back(Shape::Circle({0, 0.05f}, 0.45f, {c.r, c.g, c.b, 0.18f}));
    r.shapes.push_back(Shape::Box({0, 0.03f}, {0.9f, 0.06f}, {0, 0, 0, 0.25f}));
}

// Built from the tip down to a pommel resting on the floor. Neighbouring parts overlap slightly to
// leave no gap: the guard spans 0.28 to 0.36, the blade starts at 0.35 and the grip ends at 0.29.
void Sword(engine::ShapeRenderer& r, Color metal) {
    r.shapes.push_back(
        Shape::Polygon({{-0.07f, 0.35f}, {0.07f, 0.35f}, {0.07f, 1.05f}, {0, 1.2f}, {-0.07f, 1.05f}}, metal)
            .WithOutline(OUTLINE, 0.03f));
    r.shapes.push_back(Shape::Box({0, 0.32f}, {0.42f, 0.08f}, DARK));
    r.shapes.push_back(Shape::Box({0, 0.18f}, {0.08f, 0.22f}, WOOD));
    r.shapes.push_back(Shape::Circle({0, 0.06f}, 0.06f, metal));
}

// The shaft runs to 1.05, inside a head whose lower notch is at 0.95, so the two stay joined.
void Spear(engine::ShapeRenderer& r, Color metal) {
    r.shapes.push_back(Shape::Line({0, 0.05f}, {0, 1.05f}, 0.07f, WOOD));
    r.shapes.push_back(Shape::Polygon({{-0.1f, 1.0f}, {0, 0.95f}, {0.1f, 1.0f}, {0, 1.3f}}, metal)
                           .WithOutline(OUTLINE, 0.03f));
}

void Hammer(engine::ShapeRenderer& r, Color metal) {
    r.shapes.push_back(Shape::Line({0, 0.05f}, {0, 0.85f}, 0.09f, WOOD));
    r.shapes.push_back(
        Shape::RoundedRect({0, 0.9f}, {0.55f, 0.3f}, 0.06f, metal).WithOutline(OUTLINE, 0.03f));
}

void Gun(engine::ShapeRenderer& r, Color metal) {
    r.shapes.push_back(Shape::Box({0.05f, 0.55f}, {0.7f, 0.16f}, metal).WithOutline(OUTLINE, 0.03f));
    // The grip's top edge at 0.5 lies inside the body, which spans 0.47 to 0.63.
    r.shapes.push_back(
        Shape::Polygon({{-0.3f, 0.5f}, {-0.1f, 0.5f}, {-0.15f, 0.15f}, {-0.32f, 0.15f}}, WOOD));
    r.shapes.push_back(Shape::Box({0.37f, 0.6f}, {0.05f, 0.08f}, DARK));
}

void Fist(engine::ShapeRenderer& r, Color metal) {
    r.shapes.push_back(Shape::Circle({0, 0.45f}, 0.28f, metal).WithOutline(OUTLINE, 0.03f));
    // Three finger lines ending at 0.68, just inside the circle, whose edge at x = 0.15 is about
    // 0.686 high.
    for (float x : {-0.15f, 0.0f, 0.15f})
        r.shapes.push_back(Shape::Line({x, 0.55f}, {x, 0.68f}, 0.03f, OUTLINE));
}

void Potion(engine::ShapeRenderer& r, Color liquid) {
    r.shapes.push_back(Shape::Circle({0, 0.35f}, 0.3f, liquid).WithOutline(OUTLINE, 0.04f));
    r.shapes.push_back(
        Shape::Box({0, 0.72f}, {0.16f, 0.2f}, {0.85f, 0.9f, 0.95f}).WithOutline(OUTLINE, 0.03f));
    r.shapes.push_back(Shape::Box({0, 0.85f}, {0.2f, 0.07f}, WOOD));
    r.shapes.push_back(Shape::Circle({-0.1f, 0.45f}, 0.07f, {1, 1, 1, 0.6f}));
}

void MagicCircle(engine::ShapeRenderer& r, Color light) {
    r.shapes.push_back(
        Shape::Circle({0, 0.12f}, 0.55f, {light.r, light.g, light.b, 0.3f}).WithOutline(light, 0.05f));
    // The inner ring and the triangle have fully transparent fills, so the tinted disc shows
    // through and only their outlines are seen.
    r.shapes.push_back(Shape::Circle({0, 0.12f}, 0.33f, {0, 0, 0, 0}).WithOutline(light, 0.04f, false));
    r.shapes.push_back(Shape::Polygon({{0, 0.5f}, {0.33f, -0.08f}, {-0.33f, -0.08f}}, {0, 0, 0, 0})
                           .WithOutline(light, 0.03f, false));
    r.shapes.push_back(Shape::Circle({0, 0.9f}, 0.12f, light));
}

void Spikes(engine::ShapeRenderer& r) {
    r.shapes.push_back(Shape::Box({0, 0.06f}, {1.0f, 0.12f}, DARK));
    // Gives five spikes, at -0.4, -0.2, 0, 0.2 and 0.4. The limit is 0.41 because repeated float
    // addition may land slightly above 0.4 and would otherwise lose the last one.
    for (float x = -0.4f; x <= 0.41f; x += 0.2f) {
        r.shapes.push_back(
            Shape::Polygon({{x - 0.08f, 0.12f}, {x + 0.08f, 0.12f}, {x, 0.55f}}, {0.75f, 0.75f, 0.8f})
                .WithOutline(OUTLINE, 0.02f));
    }
}

void Fire(engine::ShapeRenderer& r) {
    r.shapes.push_back(Shape::Box({0, 0.05f}, {0.8f, 0.1f}, DARK));
    r.shapes.push_back(Shape::Polygon(
        {{-0.35f, 0.1f}, {0.35f, 0.1f}, {0.2f, 0.6f}, {0, 0.95f}, {-0.2f, 0.6f}}, {0.95f, 0.35f, 0.1f}));
    // A smaller, brighter flame inside the first; both rise from 0.1, the top of the base.
    r.shapes.push_back(Shape::Polygon(
        {{-0.18f, 0.1f}, {0.18f, 0.1f}, {0.1f, 0.45f}, {0, 0.65f}, {-0.1f, 0.45f}}, {1.0f, 0.85f, 0.3f}));
}

}  // namespace

void FloorItemLook::Weapon(engine::ShapeRenderer& r, game::CharID id, std::string_view animW) {
    const Color metal = Metal(id);
    Glow(r, metal);
    if (animW == "weapon01") {
        Sword(r, metal);
    } else if (animW == "weapon02") {
        Spear(r, metal);
    } else if (animW == "weapon03") {
        Hammer(r, metal);
    } else if (animW == "weapon04") {
        Gun(r, metal);
    } else {
        // A fist takes a fixed skin tone, so here the variant's metal colours only the glow.
        Fist(r, {0.95f, 0.78f, 0.62f});
    }
}

void FloorItemLook::Harmful(engine::ShapeRenderer& r, game::CharID id) {
    switch (id) {
        case game::CharID::HARMFUL_MUTIPLE:
            MagicCircle(r, {0.75f, 0.45f, 1.0f});
            break;
        case game::CharID::HARMFUL_TRAP1:
            Spikes(r);
            break;
        case game::CharID::HARMFUL_TRAP2:
            Potion(r, {0.35f, 0.8f, 0.25f});
            break;
        case game::CharID::HARMFUL_TRAP3:
            Fire(r);
            break;
        // Any id without its own case is drawn as the pinkish potion, so a new harmful object
        // needs a case to look different.
        default:
            Potion(r, {0.95f, 0.3f, 0.45f});
            break;
    }
}

}  // namespace game
