// The dragon (enemy3): a red winged beast on four legs with a long neck; the crowned variant wears a gold
// crown and collar.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/EnemyFights.hpp"

namespace chargen {

namespace {

// RED is for the near parts, DARK for the back wing, leg and foot and for the jaw under the head.
constexpr const char* RED = "d9453f";
constexpr const char* DARK = "a8322c";
constexpr const char* BELLY = "f2c87a";

// The dragon does not fit the biped rig, so its bones and slots are laid out here, each parent
// before its children. The legs hang from hip and not from body, so the feet stay put when a pose
// turns or swells the body. The slots run from back to front: the back wing before the body, the
// front wing after the head.
void Rig(SkeletonDoc& doc) {
    // The shapes are drawn facing +x and the -1 mirrors them towards the hero: the neck, 0.42 in
    // front of the root, lands at 1.6 - 0.42 = 1.18.
    doc.Bone("root", "", 1.6f, 0, 0, -1, 1);
    doc.Bone("label", "root", 0, 2.45f);
    doc.Bone("hip", "root", 0, 0.72f);
    doc.Bone("body", "hip");
    doc.Bone("tail", "body", -0.55f, -0.05f, 195);
    // Joins at 0.5 while the first tail piece is 0.55 long, so the overlap hides the joint when
    // the tail bends.
    doc.Bone("tail2", "tail", 0.5f, 0, 20);
    doc.Bone("wingB", "body", -0.05f, 0.42f, 115);
    doc.Bone("wingF", "body", 0.1f, 0.45f, 100);
    doc.Bone("neck", "body", 0.42f, 0.3f, 55);
    // Cancels the neck's 55, which keeps the head level at rest. The head still follows when a
    // pose turns the neck, so poses give it a turn of its own.
    doc.Bone("head", "neck", 0.62f, 0, -55);
    doc.Bone("jaw", "head", 0.05f, -0.08f);
    // At -90 a leg's own x axis points down, so leg shapes are measured from the top. The joint is
    // 0.72 - 0.35 = 0.37 above the floor, and the foot ends at 0.26 + 0.12 = 0.38, about on the
    // floor.
    doc.Bone("legR", "hip", -0.35f, -0.35f, -90);
    doc.Bone("legL", "hip", 0.3f, -0.35f, -90);
    doc.Bone("armF", "body", 0.5f, -0.05f, -70);
    doc.Slot("shadow", "root", "shadow");
    doc.Slot("wingB", "wingB", "wing");
    doc.Slot("tail2", "tail2", "tail2");
    doc.Slot("tail", "tail", "tail");
    doc.Slot("legR", "legR", "leg");
    doc.Slot("footR", "legR", "foot");
    doc.Slot("body", "body", "body");
    doc.Slot("belly", "body", "belly");
    doc.Slot("legL", "legL", "leg");
    doc.Slot("footL", "legL", "foot");
    doc.Slot("neck", "neck", "neck");
    // Sits on the neck bone because this rig uses the slot for a collar, not for a weapon.
    doc.Slot("weaponA", "neck", "weaponA");
    doc.Slot("armF", "armF", "arm");
    doc.Slot("jaw", "jaw", "jaw");
    doc.Slot("head", "head", "head");
    doc.Slot("horn", "head", "horn");
    doc.Slot("horn2", "head", "horn");
    doc.Slot("eye", "head", "eye");
    doc.Slot("eye2", "head", "pupil");
    doc.Slot("mouth", "head", "mouth");
    for (const char* hat : {"hat", "hat2", "hat3", "hat4"}) doc.Slot(hat, "head", hat);
    doc.Slot("wingF", "wingF", "wing");
    AddSparkSlots(doc);
}

// Each shape is drawn in the space of its slot's bone. Wings and tail pieces start at x = 0, their
// joint, so that they swing about it.
void Body(SkeletonDoc& doc) {
    const char* d = "default";
    doc.Attach(d, "shadow", "shadow", Ellipse(0, 0, 0.85f, 0.1f, "00000050"));
    doc.Attach(d, "wingB", "wing",
               Ink(Poly({{0, 0}, {0.95f, 0.15f}, {0.8f, -0.25f}, {0.35f, -0.42f}}, DARK)));
    doc.Attach(d, "wingF", "wing",
               Ink(Poly({{0, 0}, {1.05f, 0.18f}, {0.88f, -0.28f}, {0.4f, -0.48f}}, "b83a30")));
    doc.Attach(d, "tail", "tail", Ink(Poly({{0, -0.14f}, {0, 0.14f}, {0.55f, 0.07f}, {0.55f, -0.07f}}, RED)));
    doc.Attach(d, "tail2", "tail2",
               Ink(Poly({{0, -0.07f}, {0, 0.07f}, {0.35f, 0.06f}, {0.52f, 0}, {0.35f, -0.06f}}, RED)));
    doc.Attach(d, "body", "body", Ink(Ellipse(0, 0, 0.64f, 0.5f, RED, 24)));
    doc.Attach(d, "belly", "belly", Ink(Ellipse(0.22f, -0.12f, 0.36f, 0.3f, BELLY, 18)));
    doc.Attach(d, "legL", "leg", Ink(Capsule(0, 0.3f, 0.22f, RED)));
    doc.Attach(d, "legR", "leg", Ink(Capsule(0, 0.3f, 0.22f, DARK)));
    doc.Attach(d, "footL", "foot", Ink(Rect(0.26f, -0.08f, 0.12f, 0.3f, 0.05f, RED)));
    doc.Attach(d, "footR", "foot", Ink(Rect(0.26f, -0.08f, 0.12f, 0.3f, 0.05f, DARK)));
    doc.Attach(d, "neck", "neck", Ink(Capsule(-0.05f, 0.6f, 0.27f, RED)));
    doc.Attach(d, "armF", "arm", Ink(Capsule(0, 0.3f, 0.16f, RED)));
    doc.Attach(d, "head", "head",
               Ink(Poly({{-0.16f, -0.1f},
                         {0.32f, -0.12f},
                         {0.46f, -0.02f},
                         {0.43f, 0.08f},
                         {0.1f, 0.2f},
                         {-0.16f, 0.16f}},
                        RED)));
    doc.Attach(d, "jaw", "jaw",
               Ink(Poly({{-0.1f, 0.0f}, {0.34f, -0.04f}, {0.32f, -0.12f}, {-0.08f, -0.12f}}, DARK)));
    doc.Attach(d, "horn", "horn", Ink(Tri({-0.12f, 0.13f}, {-0.02f, 0.17f}, {-0.36f, 0.36f}, "efe6d2")));
    doc.Attach(d, "horn2", "horn", Ink(Tri({0.0f, 0.18f}, {0.09f, 0.18f}, {-0.16f, 0.4f}, "d8cdb6")));
    doc.Attach(d, "eye", "eye", Ink(Circle(0.12f, 0.07f, 0.055f, "ffe14d")));
    doc.Attach(d, "eye2", "pupil", Ellipse(0.13f, 0.07f, 0.016f, 0.04f, INK, 8));
    // Same centre as the open eye, so the eye does not shift when a fight swaps the shapes.
    AddHurtEye(doc, d, "eye", 0.12f, 0.07f, 0.05f);
    doc.Attach(d, "mouth", "mouth", Circle(0.38f, 0.05f, 0.02f, INK));
}

// A variant skin holds just the gold: a crown in the hat slots and the collar in weaponA. The body
// stays in the default skin. The crown's points start at 0.23, inside the band that ends at 0.25.
void Variants(SkeletonDoc& doc, const std::vector<int>& variants) {
    const char* gold = "f2c230";
    for (int v : variants) {
        const std::string s = EnemySkin(3, v);
        doc.Attach(s, "hat", "hat", Ink(Rect(-0.16f, 0.15f, 0.3f, 0.1f, 0.02f, gold)));
        doc.Attach(s, "hat2", "hat2", Ink(Tri({-0.16f, 0.23f}, {-0.04f, 0.23f}, {-0.12f, 0.42f}, gold)));
        doc.Attach(s, "hat3", "hat3", Ink(Tri({-0.06f, 0.23f}, {0.06f, 0.23f}, {0.0f, 0.45f}, gold)));
        doc.Attach(s, "hat4", "hat4", Ink(Tri({0.03f, 0.23f}, {0.14f, 0.23f}, {0.12f, 0.42f}, gold)));
        doc.Attach(s, "weaponA", "weaponA", Ink(Rect(0.02f, -0.16f, 0.14f, 0.32f, 0.04f, gold)));
    }
}

// The stance is left as an empty pose, the same one the idle starts and ends on. No squashed pose
// is given either, so hasSquashed stays false and hammer fights end in down like the others.
EnemyMoves Moves() {
    EnemyMoves m;
    m.flinch =
        Pose().T("hip", -0.12f, 0).R("neck", 18).R("head", 12).R("jaw", -20).R("wingF", 10).R("wingB", 10);
    m.windUp = Pose().R("neck", 25).R("head", 15).R("body", 6).R("jaw", -25).R("wingF", 25).R("wingB", 20);
    m.strike = Pose().T("hip", 0.25f, 0).R("neck", -32).R("head", -10).R("jaw", -30).R("body", -8);
    m.recoil = Pose().T("hip", 0.05f, 0).R("neck", 15).R("head", 10);
    m.knocked = Pose()
                    .T("hip", -0.3f, 0.25f)
                    .R("body", 25)
                    .R("neck", 40)
                    .R("head", 20)
                    .R("wingF", 40)
                    .R("wingB", 35)
                    .R("tail", -20);
    m.down = Pose().T("hip", -0.35f, -0.4f).R("body", 8).R("neck", -55).R("head", 40).R("jaw", -15);
    // Continues the down pose: with the hip lowered by 0.4 to 0.32 above the floor, the legs have
    // to fold or they would reach through it.
    m.down.R("wingF", -30).R("wingB", -20).R("legL", 70).R("legR", 60).R("tail", 10).R("armF", 50);
    // The front claw takes part in the finishing blow alone: raised to 80 here, brought down to
    // -40 in heavyStrike.
    m.heavyWind = Pose()
                      .T("hip", -0.1f, 0)
                      .R("body", 22)
                      .R("neck", 35)
                      .R("head", 10)
                      .R("wingF", 40)
                      .R("wingB", 35)
                      .R("armF", 80);
    m.heavyStrike = Pose()
                        .T("hip", 0.3f, 0)
                        .R("body", -12)
                        .R("neck", -40)
                        .R("head", -5)
                        .R("jaw", -30)
                        .R("armF", -40)
                        .R("wingF", -10);
    m.gloat = Pose().R("neck", 35).R("head", 20).R("jaw", -30).R("wingF", 30).R("wingB", 25);
    return m;
}

// Written by hand because the shared biped idle assumes the biped's bones. The first and last keys
// are equal, so the loop closes without a jump.
void Idle(SkeletonDoc& doc) {
    Motion m(1.6f);
    Pose in;
    in.S("body", 1.03f, 1.04f).R("neck", 5).R("head", -4).R("wingF", 9).R("wingB", 7).R("jaw", -4);
    m.Key(0, Pose()).Key(0.8f, in).Key(1.6f, Pose());
    // The tail has its own track, as its sway is slower to turn than the breathing: it peaks at
    // 0.4 s and 1.2 s, while the breath peaks at 0.8 s. It too is back at 0 by the end.
    m.Extra("tail", 'r', {{0, 0}, {0.4f, 7}, {1.2f, -7}, {1.6f, 0}});
    m.Write(doc, "idle");
}

}  // namespace

// The rig is built first because the later steps refer to its bones and slots. The family number 3
// appears in the document name, the variant skins and the fights, and has to agree in all three.
SkeletonDoc MakeDragon(const std::vector<int>& variants) {
    SkeletonDoc doc("enemy3");
    Rig(doc);
    Body(doc);
    Variants(doc, variants);
    Idle(doc);
    AddEnemyFights(doc, 3, Moves());
    return doc;
}

}  // namespace chargen
