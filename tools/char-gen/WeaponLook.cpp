/*
 * Builds each weapon as a list of named shapes for the hand's bone. A skin name goes through
 * ParseWeaponSkin to become a family and a variant, and WeaponShapes hands the variant to that
 * family's builder. Sword, Spear, Hammer and Gun each pick one row of sizes and colours from a
 * local table and derive their coordinates from it, so parts stay joined when a row changes. Parts
 * pushed later lie over earlier ones, which makes the push order part of the look. The only state
 * kept between calls is those constant tables.
 */
#include "tools/char-gen/WeaponLook.hpp"

#include <cmath>
#include <cstdio>

#include "tools/char-gen/Biped.hpp"

namespace chargen {

namespace {

// Gives a solid part the shared outline. Fullers, bamboo joints, swing trails and muzzle flashes
// are added without it.
Shape Ink(Shape s) {
    return s.Outlined(INK, INK_WIDTH);
}

// The wrap covers x from -0.07 to -0.01, just behind the grip point. No slash part is made, so a
// bare-handed swing has no trail from here.
WeaponParts BareHands() {
    // Wrist wraps: the fist itself is the hand.
    return {{"weaponA", Ink(Rect(-0.07f, -0.1f, 0.06f, 0.2f, 0.02f, "f4f1ea"))}};
}

/// A swing's trail: a pale band along an arc of radius `r` behind the weapon's edge.
Shape Trail(float r, float width) {
    std::vector<P> points;
    for (int i = 0; i <= 8; ++i) {
        // Nine points spread evenly from 5 to 80 degrees: i = 4 gives 5 + 75 * 4 / 8 = 42.5. The
        // last factor turns degrees into radians for cos and sin.
        const float a = (5.0f + 75.0f * static_cast<float>(i) / 8.0f) * 3.14159265f / 180.0f;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return Line(std::move(points), width, "ffffffb0");
}

WeaponParts Sword(int variant) {
    struct Look {
        float length, width;
        const char *blade, *guard, *grip, *pommel;
        bool fuller;
    };
    // The row index is the variant number, so rows can't be reordered without changing which skin
    // gets which look.
    static const Look looks[] = {
        {0.5f, 0.11f, "c89b5e", "8a5a2b", "6b4226", "8a5a2b", false},  // wood
        {0.6f, 0.11f, "aab4be", "5d6670", "4a3020", "5d6670", false},  // iron
        {0.66f, 0.12f, "dfe8f0", "3a5a8c", "2b2b3a", "3a5a8c", true},  // steel
        {0.74f, 0.12f, "eef4ff", "e0b33c", "7a1f2b", "d9453f", true},  // knight
        {0.86f, 0.17f, "f4f4f4", "c0392b", "3b2416", "f2c230", true},  // dragon slayer
    };
    // Variants outside 0 to 4 take row 0. The bound must follow the number of rows, or the index
    // would run past the table.
    const Look& l = looks[(variant >= 0 && variant < 5) ? variant : 0];
    const float w = l.width / 2;
    WeaponParts parts;
    parts.push_back({"weaponA", Ink(Rect(-0.13f, -0.035f, 0.22f, 0.07f, 0.02f, l.grip))});
    // The blade keeps its full width until 0.1 before the tip, then narrows to a point. For the
    // iron row the shoulders are at x = 0.5 and the tip at 0.6. The length has to stay above 0.18,
    // or the shoulders would fall behind the blade's root at 0.08.
    parts.push_back(
        {"weaponB",
         Ink(Poly({{0.08f, -w}, {l.length - 0.1f, -w}, {l.length, 0}, {l.length - 0.1f, w}, {0.08f, w}},
                  l.blade))});
    // The groove stops 0.14 short of the tip, so it ends before the taper begins: on the steel row
    // it runs from 0.14 to 0.52.
    if (l.fuller) parts.push_back({"weaponC", Line({{0.14f, 0}, {l.length - 0.14f, 0}}, 0.025f, "9fb0c0")});
    // Pushed after the blade so that it covers the joint at x = 0.08. Variant 4 gets a longer
    // guard to go with its 0.17 wide blade.
    parts.push_back({"weaponD", Ink(Box(0.08f, 0, 0.07f, variant == 4 ? 0.36f : 0.28f, 0.03f, l.guard))});
    parts.push_back({"weaponE", Ink(Circle(-0.15f, 0, 0.05f, l.pommel))});
    // At 70% of the length the arc follows the outer blade, not the tip: radius 0.35 for the 0.5
    // long wooden sword.
    parts.push_back({"slash", Trail(l.length * 0.7f, 0.18f)});
    return parts;
}

WeaponParts Spear(int variant) {
    struct Look {
        float back, front;
        const char *shaft, *head, *tassel;
    };
    static const Look looks[] = {
        {-0.45f, 0.8f, "8fbf5a", "c9d1dc", "f2c230"},   // bamboo
        {-0.45f, 0.85f, "6b4226", "8d96a3", "d9453f"},  // iron
        {-0.55f, 1.0f, "7a5534", "aab4be", "3f7fd9"},   // long
        {-0.5f, 0.9f, "c9d1dc", "eef4ff", "6a3fb5"},    // silver
        {-0.5f, 0.92f, "efe6d2", "c0392b", "2b2b2b"},   // dragon bone
    };
    const Look& l = looks[(variant >= 0 && variant < 5) ? variant : 0];
    WeaponParts parts;
    // The back end is negative, so the shaft also extends behind the hand. Bamboo runs from -0.45
    // to 0.8, a width of 1.25.
    parts.push_back({"weaponA", Ink(Rect(l.back, -0.03f, l.front - l.back, 0.06f, 0.03f, l.shaft))});
    if (variant == 4) {
        // A lopsided, single-edged head, in place of the symmetric diamond of the other variants.
        parts.push_back({"weaponB", Ink(Poly({{l.front - 0.04f, -0.09f},
                                              {l.front + 0.3f, -0.02f},
                                              {l.front + 0.2f, 0.1f},
                                              {l.front - 0.04f, 0.06f}},
                                             l.head))});
    } else {
        // The head starts 0.02 inside the shaft, so no gap shows, and its tip lies 0.3 beyond the
        // shaft's end: 1.1 for bamboo.
        parts.push_back({"weaponB", Ink(Poly({{l.front - 0.02f, 0},
                                              {l.front + 0.1f, -0.08f},
                                              {l.front + 0.3f, 0},
                                              {l.front + 0.1f, 0.08f}},
                                             l.head))});
    }
    parts.push_back({"weaponC", Ink(Poly({{l.front - 0.08f, 0.03f},
                                          {l.front - 0.02f, 0.03f},
                                          {l.front - 0.12f, -0.16f},
                                          {l.front - 0.2f, -0.14f}},
                                         l.tassel))});
    if (variant == 0) {
        // Both joint marks span 0.07 across a shaft 0.06 thick, so they reach slightly past its
        // edges.
        parts.push_back({"weaponD", Line({{0.1f, -0.035f}, {0.1f, 0.035f}}, 0.025f, "5f8f3a")});
        parts.push_back({"weaponE", Line({{0.45f, -0.035f}, {0.45f, 0.035f}}, 0.025f, "5f8f3a")});
    }
    return parts;
}

WeaponParts Hammer(int variant) {
    struct Look {
        float length, headW, headH;
        const char *handle, *head, *band;
    };
    static const Look looks[] = {
        {0.5f, 0.2f, 0.34f, "8a5a2b", "b07a45", "6b4226"},    // wood
        {0.52f, 0.24f, 0.38f, "6b4226", "8c8c8c", "6b6b6b"},  // stone
        {0.55f, 0.22f, 0.4f, "3b2416", "5d6670", "3a404a"},   // iron
        {0.58f, 0.26f, 0.44f, "e0b33c", "3a7bd5", "f2c230"},  // thunder
    };
    // This table has four rows, so the bound is 4 here, not 5 as in the other families.
    const Look& l = looks[(variant >= 0 && variant < 4) ? variant : 0];
    WeaponParts parts;
    parts.push_back({"weaponA", Ink(Rect(-0.15f, -0.035f, l.length + 0.15f, 0.07f, 0.03f, l.handle))});
    if (variant == 1) {
        const float x = l.length, hw = l.headW / 2, hh = l.headH / 2;
        // Each corner is a fraction of the half sizes, so the rough stone stays within headW by
        // headH. With hw = 0.12 and hh = 0.19 the first corner is at (0.40, -0.152).
        parts.push_back({"weaponB", Ink(Poly({{x - hw, -hh * 0.8f},
                                              {x - hw * 0.3f, -hh},
                                              {x + hw, -hh * 0.7f},
                                              {x + hw * 0.9f, hh * 0.8f},
                                              {x - hw * 0.2f, hh},
                                              {x - hw, hh * 0.6f}},
                                             l.head))});
    } else {
        parts.push_back({"weaponB", Ink(Box(l.length, 0, l.headW, l.headH, 0.04f, l.head))});
    }
    parts.push_back({"weaponC", Ink(Box(l.length, 0, l.headW + 0.03f, 0.07f, 0.02f, l.band))});
    // The radius is the full handle length because the head sits there, whereas a sword's trail
    // uses 70% of the blade.
    parts.push_back({"slash", Trail(l.length, 0.26f)});
    if (variant == 3) {
        // A lightning bolt in two strokes.
        const float x = l.length;
        parts.push_back(
            {"weaponD", Ink(Tri({x - 0.04f, 0.17f}, {x + 0.06f, 0.17f}, {x - 0.02f, 0.0f}, "fff3a0"))});
        // The lower stroke starts at y = 0.03 while the upper one ends at 0, and this overlap
        // joins them into one bolt.
        parts.push_back(
            {"weaponE", Ink(Tri({x - 0.05f, 0.03f}, {x + 0.05f, 0.03f}, {x + 0.02f, -0.17f}, "fff3a0"))});
    }
    return parts;
}

WeaponParts Gun(int variant) {
    struct Look {
        float barrel;
        const char *stock, *body, *metal;
    };
    static const Look looks[] = {
        {0.36f, "8a5a2b", "6b4226", "5d6670"},  // musket
        {0.3f, "6b4226", "3b2416", "3a404a"},   // double barrel
        {0.4f, "7a5534", "5a3a22", "2b2f38"},   // hunting rifle
        {0.3f, "6a3fb5", "3f2470", "c9a0ff"},   // magic gun
        {0.34f, "f2c230", "c9962a", "ffe58a"},  // golden gun
    };
    const Look& l = looks[(variant >= 0 && variant < 5) ? variant : 0];
    WeaponParts parts;
    // A stocky gun that reads at a glance: a grip under the hand, a thick body, a short wide barrel.
    parts.push_back(
        {"weaponA", Ink(Poly({{-0.24f, -0.14f}, {0.0f, -0.06f}, {0.06f, 0.06f}, {-0.24f, 0.06f}}, l.stock))});
    parts.push_back({"weaponB", Ink(Rect(-0.04f, -0.04f, 0.3f, 0.15f, 0.04f, l.body))});
    if (variant == 1) {
        // The two barrels leave a 0.01 gap around y = 0.035, the height of the muzzle flash, so
        // one flash serves both.
        parts.push_back({"weaponC", Ink(Rect(0.2f, 0.04f, l.barrel, 0.07f, 0.03f, l.metal))});
        parts.push_back({"weaponD", Ink(Rect(0.2f, -0.04f, l.barrel, 0.07f, 0.03f, l.metal))});
    } else {
        // Starts at 0.2, inside the body that ends at 0.26, so the pieces overlap. Its middle is y
        // = 0.035, level with the flash.
        parts.push_back({"weaponC", Ink(Rect(0.2f, -0.01f, l.barrel, 0.09f, 0.03f, l.metal))});
    }
    // At most one of these three details applies, and variant 1 already uses weaponD for its
    // second barrel, so the slot is filled once at most.
    if (variant == 2) parts.push_back({"weaponD", Ink(Rect(0.04f, 0.13f, 0.22f, 0.06f, 0.03f, "2b2b2b"))});
    if (variant == 3) parts.push_back({"weaponD", Ink(Circle(0.22f + l.barrel, 0.035f, 0.07f, "7df9ff"))});
    if (variant == 4) parts.push_back({"weaponD", Ink(Circle(0.1f, 0.035f, 0.04f, "d9453f"))});
    // The centre lies 0.1 beyond the barrel's end at 0.2 + barrel: for the musket, 0.66 against
    // 0.56.
    parts.push_back({"muzzle", Burst(0.3f + l.barrel, 0.035f, 0.13f, 6, "ffd43b")});
    return parts;
}

}  // namespace

std::pair<int, int> ParseWeaponSkin(const std::string& skinWeapon) {
    int family = -1, variant = -1;
    // Both numbers must be read. "weapon/weapon01" yields only one, and the explicit return keeps
    // its half-filled family from leaking out. Text after the second number is not checked.
    if (std::sscanf(skinWeapon.c_str(), "weapon/weapon%2d_%d", &family, &variant) != 2) return {-1, -1};
    return {family, variant};
}

WeaponParts WeaponShapes(int family, int variant) {
    switch (family) {
        case 0:
            return BareHands();
        case 1:
            return Sword(variant);
        case 2:
            return Spear(variant);
        case 3:
            return Hammer(variant);
        case 4:
            return Gun(variant);
        default:
            // Unknown families, including the -1 of a failed parse, give an empty list and not an
            // error.
            return {};
    }
}

}  // namespace chargen
