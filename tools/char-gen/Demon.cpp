// The demon lord (enemy4): a tall horned biped in black armour with a cape; the crowned variant holds a
// trident.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/EnemyFights.hpp"

namespace chargen {

namespace {

// The body uses SKIN and ARMOUR on the near side; SKIN_SHADE darkens the back arm and hand so that
// they read as farther away.
constexpr const char* SKIN = "6b3fa0";
constexpr const char* SKIN_SHADE = "553283";
constexpr const char* ARMOUR = "2b2b3a";

// These numbers size the rig, while the shapes in Body repeat them as literals (head radius 0.34,
// arm 0.17, hand 0.11, leg 0.2), so a change here needs the same change there. The hip height of
// 0.55 goes with boots that end 0.4 + 0.16 = 0.56 along the leg, which puts the soles at floor
// level.
BipedSize DemonSize() {
    BipedSize s;
    s.hipY = 0.55f;
    s.legFrontX = 0.08f;
    s.legBackX = -0.1f;
    s.legThickness = 0.2f;
    s.torsoWidth = 0.62f;
    s.torsoHeight = 0.7f;
    s.headY = 0.64f;
    s.headRadius = 0.34f;
    s.shoulderY = 0.56f;
    s.armLength = 0.44f;
    s.armThickness = 0.17f;
    s.handRadius = 0.11f;
    s.capeY = 0.62f;
    // 0.2 farther from the hero than the shared ENEMY_X of 1.2.
    s.rootX = 1.4f;
    s.facesLeft = true;
    s.labelY = 2.55f;
    return s;
}

// Fills the default skin with what the variants have in common. The biped's slots are reused for
// the demon's own parts: the horns go in hat and hairBack, a tooth in gear.
void Body(SkeletonDoc& doc) {
    const char* d = "default";
    doc.Attach(d, "shadow", "shadow", Ellipse(0, 0, 0.55f, 0.09f, "00000050"));
    doc.Attach(d, "cape", "cape",
               Ink(Poly({{0, -0.26f}, {0, 0.14f}, {1.0f, 0.04f}, {1.05f, -0.5f}}, "1c1c24")));
    doc.Attach(d, "torso", "torso", Ink(Rect(-0.31f, -0.08f, 0.62f, 0.76f, 0.16f, ARMOUR)));
    doc.Attach(d, "trim", "trim",
               Ink(Poly({{-0.2f, 0.62f}, {0.24f, 0.62f}, {0.06f, 0.2f}, {-0.02f, 0.2f}}, "c0392b")));
    doc.Attach(d, "mark", "mark", Ink(Circle(0.06f, 0.04f, 0.09f, "efe6d2")));
    doc.Attach(d, "armF", "arm", Ink(Capsule(-0.03f, 0.42f, 0.17f, SKIN)));
    doc.Attach(d, "armB", "arm", Ink(Capsule(-0.03f, 0.42f, 0.17f, SKIN_SHADE)));
    doc.Attach(d, "handF", "hand", Ink(Circle(0, 0, 0.11f, SKIN)));
    doc.Attach(d, "handB", "hand", Ink(Circle(0, 0, 0.11f, SKIN_SHADE)));
    doc.Attach(d, "legL", "leg", Ink(Capsule(0, 0.44f, 0.2f, ARMOUR)));
    doc.Attach(d, "legR", "leg", Ink(Capsule(0, 0.44f, 0.2f, "202030")));
    doc.Attach(d, "bootL", "boot", Ink(Rect(0.4f, -0.1f, 0.16f, 0.32f, 0.06f, "1c1c24")));
    doc.Attach(d, "bootR", "boot", Ink(Rect(0.4f, -0.1f, 0.16f, 0.32f, 0.06f, "14141c")));
    doc.Attach(d, "head", "head", Ink(Circle(0.02f, 0.3f, 0.34f, SKIN)));
    doc.Attach(d, "eye", "eye",
               Ink(Poly({{0.1f, 0.36f}, {0.26f, 0.33f}, {0.25f, 0.27f}, {0.12f, 0.29f}}, "ffe14d")));
    doc.Attach(d, "eye2", "eye",
               Ink(Poly({{-0.04f, 0.37f}, {0.05f, 0.35f}, {0.05f, 0.3f}, {-0.03f, 0.31f}}, "ffe14d")));
    // Centred on the open eye above, whose x runs from 0.1 to 0.26. The won fights switch the eye
    // slot to this shape.
    AddHurtEye(doc, d, "eye", 0.18f, 0.32f, 0.06f);
    doc.Attach(d, "mouth", "mouth",
               Line({{0.08f, 0.14f}, {0.14f, 0.1f}, {0.2f, 0.14f}, {0.26f, 0.12f}}, 0.03f, INK));
    doc.Attach(d, "gear", "gear", Ink(Tri({0.14f, 0.125f}, {0.18f, 0.12f}, {0.16f, 0.06f}, "f4f1ea")));
    doc.Attach(d, "hat", "hat",
               Ink(Poly({{-0.12f, 0.54f}, {0.08f, 0.6f}, {0.02f, 0.78f}, {-0.12f, 0.92f}}, "d8cdb6")));
    doc.Attach(d, "hairBack", "hairBack",
               Ink(Poly({{-0.3f, 0.44f}, {-0.12f, 0.54f}, {-0.26f, 0.72f}, {-0.44f, 0.82f}}, "b8ad96")));
    AddSparkShapes(doc);
}

void Variants(SkeletonDoc& doc, const std::vector<int>& variants) {
    for (int v : variants) {
        const std::string s = EnemySkin(4, v);
        // The band ends at 0.6 + 0.12 = 0.72 and the points start at 0.7, so the overlap leaves no
        // gap.
        doc.Attach(s, "hat2", "hat2", Ink(Rect(-0.14f, 0.6f, 0.4f, 0.12f, 0.02f, "f2c230")));
        doc.Attach(s, "hat3", "hat3", Ink(Tri({-0.14f, 0.7f}, {0.0f, 0.7f}, {-0.08f, 0.9f}, "f2c230")));
        doc.Attach(s, "hat4", "hat4", Ink(Tri({0.12f, 0.7f}, {0.26f, 0.7f}, {0.22f, 0.9f}, "f2c230")));
        doc.Attach(s, "hat5", "hat5", Ink(Circle(0.06f, 0.66f, 0.04f, "d9453f")));
        // The trident lies along x: the shaft runs from -0.5 to 0.9, the crossbar straddles its
        // end, and the three prongs start at 0.9, the middle one reaching 1.2 and the outer ones
        // 1.12. Lengthening the shaft means moving all of them.
        doc.Attach(s, "weaponA", "weaponA", Ink(Rect(-0.5f, -0.035f, 1.4f, 0.07f, 0.03f, "3a404a")));
        doc.Attach(s, "weaponB", "weaponB", Ink(Rect(0.86f, -0.2f, 0.08f, 0.4f, 0.03f, "3a404a")));
        doc.Attach(s, "weaponC", "weaponC", Ink(Tri({0.9f, 0.03f}, {0.9f, -0.03f}, {1.2f, 0}, "c0392b")));
        doc.Attach(s, "weaponD", "weaponD", Ink(Tri({0.9f, 0.14f}, {0.9f, 0.2f}, {1.12f, 0.18f}, "c0392b")));
        doc.Attach(s, "weaponE", "weaponE",
                   Ink(Tri({0.9f, -0.14f}, {0.9f, -0.2f}, {1.12f, -0.18f}, "c0392b")));
    }
}

}  // namespace

SkeletonDoc MakeDemon(const std::vector<int>& variants) {
    SkeletonDoc doc("enemy4");
    const BipedSize size = DemonSize();
    AddBipedRig(doc, size);
    Body(doc);
    Variants(doc, variants);
    EnemyMoves moves = BipedEnemyMoves(size);
    // Replaced before both calls below, so that the idle and the fights start from the same pose
    // and the change between them does not jump.
    moves.stance = Pose().R("armF", 25).R("armB", -15).R("cape", 5);
    AddBipedIdle(doc, moves.stance, 1.6f);
    AddEnemyFights(doc, 4, moves);
    return doc;
}

}  // namespace chargen
