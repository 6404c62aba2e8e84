// Things that lie in rooms: the weapons to pick up, and the add, multiply and trap objects.

#include <algorithm>
#include <cctype>

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/WeaponLook.hpp"

namespace chargen {

namespace {

// Lays down the bones and slots both kinds of prop share. It has to run before the callers add
// their slots, which hang on "item", and before Bob, whose animation names "item" and "glow". The
// item bone sits 0.55 above the root, so y = -0.55 in an unrotated item's space is floor level.
void PropRig(SkeletonDoc& doc, float labelY, float itemRotation) {
    doc.Bone("root", "");
    doc.Bone("label", "root", 0, labelY);
    doc.Bone("item", "root", 0, 0.55f, itemRotation);
    doc.Bone("glow", "root", 0, 0.05f);
    doc.Slot("shadow", "root", "shadow");
    doc.Slot("glow", "glow", "glow");
}

// The idle starts and ends in the setup pose, so it can repeat without a jump. The glow swells to
// 1.15 at 0.7 s, just as the item reaches the top. It goes through Extra because it is a scale on
// another bone, which the key poses leave alone.
void Bob(SkeletonDoc& doc, const char* bone, float height) {
    Motion m(1.4f);
    m.Key(0, Pose()).Key(0.7f, Pose().T(bone, 0, height)).Key(1.4f, Pose());
    m.Extra("glow", 's', {{0, 1, 1}, {0.7f, 1.15f, 1.15f}, {1.4f, 1, 1}});
    m.Write(doc, "idle");
}

}  // namespace

// Builds one skeleton in which each weapon skin fills the same slots, with the item bone tilted 55
// degrees. The shadow and glow sit in the default skin and are shared by all the weapons.
SkeletonDoc MakeFloorWeapons(const std::vector<std::string>& weaponSkins) {
    SkeletonDoc doc("weapons");
    PropRig(doc, 1.3f, 55);
    // These slots also act as the filter below: a weapon part whose slot is not listed here is
    // left out of the measuring and the drawing.
    for (const char* w : {"weaponA", "weaponB", "weaponC", "weaponD", "weaponE"}) doc.Slot(w, "item", w);
    doc.Attach("default", "shadow", "shadow", Ellipse(0, 0, 0.36f, 0.07f, "00000050"));
    doc.Attach("default", "glow", "glow", Ellipse(0, 0, 0.42f, 0.1f, "fff3a080"));
    for (const std::string& skin : weaponSkins) {
        const auto [family, variant] = ParseWeaponSkin(skin);
        WeaponParts parts = WeaponShapes(family, variant);
        if (family == 0) continue;  // bare hands are not a thing on the floor
        // Centre each weapon on the item bone along its length, so all of them stand in the same place.
        float lo = 1e9f, hi = -1e9f;
        for (const auto& [slot, shape] : parts) {
            if (!doc.HasSlot(slot)) continue;  // swing trails and flashes belong to the held weapon
            // Only x is measured, since a weapon's length runs along that axis. Polygons and lines
            // are covered by their points, while rectangles and circles keep their extent in other
            // fields and are handled next.
            for (const P& p : shape.points) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
            if (shape.kind == Shape::Kind::Rect)
                lo = std::min(lo, shape.x), hi = std::max(hi, shape.x + shape.width);
            if (shape.kind == Shape::Kind::Circle)
                lo = std::min(lo, shape.x - shape.radius), hi = std::max(hi, shape.x + shape.radius);
        }
        // If no part matched a slot, lo and hi keep their start values, the length is negative and
        // the fit stays 1, and nothing is attached.
        const float mid = (lo + hi) / 2, length = hi - lo;
        // A length of 1.6 gives a fit of 0.625, and with the 1.1 below it is drawn 1.1 long. A
        // length of 0.8 keeps a fit of 1 and is drawn 0.88 long.
        const float fit = length > 1.0f ? 1.0f / length : 1.0f;  // a long spear is shown a little smaller
        for (const auto& [slot, shape] : parts)
            if (doc.HasSlot(slot))
                doc.Attach(skin, slot, slot, shape.Moved(-mid, 0).Scaled(fit * 1.1f, fit * 1.1f));
    }
    Bob(doc, "item", 0.08f);
    return doc;
}

// Each id becomes a skin named "harmful/" plus the id in lower case, and a branch on that name
// picks its drawing. All skins share five item slots, and a branch leaves empty those it does not
// need. Here the glow belongs to each skin, so that it can take the object's colour.
SkeletonDoc MakeHarmful(const std::vector<std::string>& charIds) {
    SkeletonDoc doc("harmful");
    PropRig(doc, 1.3f, 0);
    for (const char* slot : {"base", "body", "mark", "mark2", "top"}) doc.Slot(slot, "item", slot);
    doc.Attach("default", "shadow", "shadow", Ellipse(0, 0, 0.36f, 0.07f, "00000050"));
    for (const std::string& id : charIds) {
        std::string lower = id;
        // The unsigned char parameter matters, as std::tolower is undefined for negative values
        // other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const std::string s = "harmful/" + lower;
        // Drawn upright about the item bone, 0.55 above the floor.
        if (lower == "harmful_add") {  // a red power potion with a plus
            doc.Attach(s, "glow", "glow", Ellipse(0, 0, 0.42f, 0.1f, "ff6b6b60"));
            doc.Attach(s, "base", "base", Ink(Circle(0, -0.18f, 0.26f, "ff4d6d")));
            doc.Attach(s, "body", "body", Ink(Rect(-0.08f, 0.02f, 0.16f, 0.22f, 0.03f, "ffd6de")));
            doc.Attach(s, "top", "top", Ink(Rect(-0.1f, 0.22f, 0.2f, 0.1f, 0.03f, "8a5a2b")));
            // The two bars of the plus share the centre of the round flask, y = -0.18: this one
            // spans -0.215 to -0.145 and the upright one -0.31 to -0.05.
            doc.Attach(s, "mark", "mark", Rect(-0.13f, -0.215f, 0.26f, 0.07f, 0.02f, "ffffff"));
            doc.Attach(s, "mark2", "mark2", Rect(-0.035f, -0.31f, 0.07f, 0.26f, 0.02f, "ffffff"));
        } else if (lower == "harmful_mutiple") {  // a magic circle with a floating star
            doc.Attach(s, "glow", "glow", Ink(Ellipse(0, 0, 0.6f, 0.16f, "6a3fb5")));
            // At -0.5 on the item bone this ring rests 0.05 above the floor, level with the glow
            // bone, but it bobs with the item.
            doc.Attach(s, "base", "base", Ellipse(0, -0.5f, 0.4f, 0.1f, "b388ff"));
            doc.Attach(s, "body", "body", Ink(Burst(0, 0, 0.24f, 8, "7df9ff")));
            // Two crossed strokes make the multiplication sign.
            doc.Attach(s, "mark", "mark", Line({{-0.12f, -0.12f}, {0.12f, 0.12f}}, 0.06f, "3f2470"));
            doc.Attach(s, "mark2", "mark2", Line({{-0.12f, 0.12f}, {0.12f, -0.12f}}, 0.06f, "3f2470"));
        } else if (lower == "harmful_trap2") {  // poison: a green bottle with a skull
            doc.Attach(s, "glow", "glow", Ellipse(0, 0, 0.42f, 0.1f, "7ed95760"));
            // Flask, neck and cork use the same measures as the red potion, so only colours and
            // marks tell them apart.
            doc.Attach(s, "base", "base", Ink(Circle(0, -0.18f, 0.26f, "5fbf3a")));
            doc.Attach(s, "body", "body", Ink(Rect(-0.08f, 0.02f, 0.16f, 0.22f, 0.03f, "d8f5c8")));
            doc.Attach(s, "top", "top", Ink(Rect(-0.1f, 0.22f, 0.2f, 0.1f, 0.03f, "3a404a")));
            doc.Attach(s, "mark", "mark", Ink(Circle(0, -0.17f, 0.1f, "f4f1ea")));
            doc.Attach(
                s, "mark2", "mark2",
                Line({{-0.05f, -0.17f}, {-0.02f, -0.17f}, {0.02f, -0.17f}, {0.05f, -0.17f}}, 0.04f, INK));
        } else if (lower == "harmful_trap3") {  // fire
            doc.Attach(s, "glow", "glow", Ellipse(0, 0, 0.45f, 0.1f, "ff9f1a80"));
            // Three flames are nested from dark to light, all standing on y = -0.5, each narrower
            // and lower than the one behind it.
            doc.Attach(
                s, "base", "base",
                Ink(Poly({{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.12f, 0.2f}, {-0.05f, 0.32f}, {-0.22f, 0.0f}},
                         "e53935")));
            doc.Attach(
                s, "body", "body",
                Ink(Poly({{-0.2f, -0.5f}, {0.2f, -0.5f}, {0.08f, 0.05f}, {-0.04f, 0.12f}, {-0.15f, -0.15f}},
                         "ff9f1a")));
            doc.Attach(s, "mark", "mark",
                       Poly({{-0.1f, -0.5f}, {0.1f, -0.5f}, {0.03f, -0.15f}, {-0.06f, -0.2f}}, "ffe14d"));
        } else {  // spikes
            // Any id not matched above ends up here, not just the spike trap's own.
            doc.Attach(s, "glow", "glow", Ellipse(0, 0, 0.42f, 0.1f, "00000030"));
            doc.Attach(s, "base", "base", Ink(Rect(-0.4f, -0.55f, 0.8f, 0.12f, 0.03f, "5d6670")));
            // The plate's top is at -0.43 and the spikes start at -0.44, so they sink in slightly
            // and leave no gap.
            doc.Attach(s, "body", "body",
                       Ink(Tri({-0.36f, -0.44f}, {-0.14f, -0.44f}, {-0.25f, -0.05f}, "c9d1dc")));
            doc.Attach(s, "mark", "mark",
                       Ink(Tri({-0.11f, -0.44f}, {0.11f, -0.44f}, {0.0f, 0.05f}, "dfe8f0")));
            doc.Attach(s, "mark2", "mark2",
                       Ink(Tri({0.14f, -0.44f}, {0.36f, -0.44f}, {0.25f, -0.05f}, "c9d1dc")));
        }
    }
    Bob(doc, "item", 0.03f);
    return doc;
}

}  // namespace chargen
