// The pointing hand of the tutorials: a white glove whose fingertip is the skeleton's origin, so that the
// hand placed on a point touches it. "tap" presses the point and sends a ripple out from it; "idle" hovers.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"

namespace chargen {

namespace {

constexpr const char* GLOVE = "ffffff";
constexpr const char* GLOVE_SHADE = "e4dcf0";
constexpr const char* CUFF = "ffd45c";
constexpr const char* RIPPLE = "ffffff";
// The glove leans so that its finger points up and to the left, away from the hand: the point stays in view.
constexpr float LEAN = 28;
// Where the glove rests above the point between taps, in the hand's space.
constexpr float LIFT_X = 0.05f;
constexpr float LIFT_Y = -0.1f;

void Rig(SkeletonDoc& doc) {
    doc.Bone("root", "");
    doc.Bone("ripple", "root");
    doc.Bone("hand", "root", 0, 0, LEAN);
    doc.Slot("ripple", "ripple");
    doc.Slot("shadow", "hand", "shadow");
    doc.Slot("cuff", "hand", "cuff");
    doc.Slot("thumb", "hand", "thumb");
    doc.Slot("palm", "hand", "palm");
    doc.Slot("knuckles", "hand", "knuckles");
    doc.Slot("finger", "hand", "finger");
}

void Glove(SkeletonDoc& doc) {
    const char* d = "default";
    doc.Attach(d, "ripple", "ripple", Circle(0, 0, 0.3f, "ffffff00").Outlined(RIPPLE, 0.05f));
    doc.Attach(d, "shadow", "shadow", Box(0.16f, -0.66f, 0.56f, 0.5f, 0.18f, "1a123050"));
    doc.Attach(d, "cuff", "cuff", Ink(Box(0.12f, -0.98f, 0.46f, 0.16f, 0.05f, CUFF)));
    doc.Attach(d, "thumb", "thumb", Ink(Box(-0.16f, -0.62f, 0.16f, 0.3f, 0.08f, GLOVE_SHADE)));
    doc.Attach(d, "palm", "palm", Ink(Box(0.12f, -0.7f, 0.48f, 0.42f, 0.16f, GLOVE)));
    doc.Attach(d, "knuckles", "knuckles",
               Ink(Poly({{0.06f, -0.38f}, {0.34f, -0.4f}, {0.37f, -0.52f}, {0.06f, -0.52f}}, GLOVE_SHADE)));
    doc.Attach(d, "finger", "finger", Ink(Box(0, -0.25f, 0.17f, 0.56f, 0.085f, GLOVE)));
}

void Animations(SkeletonDoc& doc) {
    const Pose lifted = Pose().T("hand", LIFT_X, LIFT_Y);
    {
        // Hovers over the point while it travels with a drag.
        Motion m(1.0f);
        m.Key(0, lifted).Key(0.5f, Pose().T("hand", LIFT_X, LIFT_Y - 0.05f)).Key(1.0f, lifted);
        m.Write(doc, "idle");
    }
    {
        // Down onto the point, a ripple from the fingertip, and back up: 0.5 s, the beat of the hint's loop.
        Motion m(0.5f);
        m.Key(0, lifted)
            .Key(0.16f, Pose().S("hand", 0.92f, 0.92f), Ease::In)
            .Key(0.24f, Pose().S("hand", 0.92f, 0.92f));
        m.Key(0.5f, lifted);
        m.Show(0, "ripple", "").Show(0.16f, "ripple", "ripple").Show(0.5f, "ripple", "");
        m.Extra("ripple", 's', {{0, 0.3f, 0.3f}, {0.16f, 0.3f, 0.3f, Ease::Out}, {0.5f, 1.5f, 1.5f}});
        m.Tint(0.16f, "ripple", "ffffffff").Tint(0.5f, "ripple", "ffffff00");
        m.Write(doc, "tap");
    }
}

}  // namespace

SkeletonDoc MakeHand() {
    SkeletonDoc doc("hand");
    Rig(doc);
    Glove(doc);
    Animations(doc);
    return doc;
}

}  // namespace chargen
