// The girl of the intro: dances with the hero in the top room, then kicks him down the castle. She stands
// in front of the hero's origin and faces him, as the enemies do.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/Fight.hpp"

namespace chargen {

namespace {

constexpr const char* SKIN_TONE = "f6c89f";
constexpr const char* DRESS = "ff7eb6";
constexpr const char* HAIR = "8a4b2a";

// Fields not set here keep the defaults of BipedSize. The shapes in Body repeat the sizes as
// literals and must follow a change: the boots, for one, end 0.3 + 0.1 = 0.4 along the leg, equal
// to hipY.
BipedSize GirlSize() {
    BipedSize s;
    s.hipY = 0.4f;
    s.legThickness = 0.13f;
    s.torsoWidth = 0.42f;
    s.headY = 0.42f;
    s.headRadius = 0.32f;
    s.armThickness = 0.11f;
    s.handRadius = 0.075f;
    // She takes the place of an enemy, so the hero's side can be authored against the same
    // distance.
    s.rootX = ENEMY_X;
    s.facesLeft = true;
    s.labelY = 1.85f;
    return s;
}

// Everything goes in the default skin, as she has no variants. The biped's slots serve other ends
// here: hat holds the front hair, gear an eyebrow, and trim and mark the white bands of the dress.
void Body(SkeletonDoc& doc) {
    const char* d = "default";
    doc.Attach(d, "shadow", "shadow", Ellipse(0, 0, 0.36f, 0.07f, "00000050"));
    doc.Attach(d, "hairBack", "hairBack", Ink(Rect(-0.36f, -0.12f, 0.42f, 0.62f, 0.18f, HAIR)));
    doc.Attach(d, "torso", "torso",
               Ink(Poly({{-0.18f, 0.42f}, {0.18f, 0.42f}, {0.3f, -0.26f}, {-0.3f, -0.26f}}, DRESS)));
    doc.Attach(d, "trim", "trim", Ink(Rect(-0.19f, 0.12f, 0.38f, 0.07f, 0.02f, "ffffff")));
    doc.Attach(d, "mark", "mark", Ink(Rect(-0.29f, -0.27f, 0.58f, 0.07f, 0.02f, "ffffff")));
    doc.Attach(d, "armF", "arm", Ink(Capsule(-0.02f, 0.28f, 0.11f, SKIN_TONE)));
    doc.Attach(d, "armB", "arm", Ink(Capsule(-0.02f, 0.28f, 0.11f, "e8b88f")));
    doc.Attach(d, "handF", "hand", Ink(Circle(0, 0, 0.075f, SKIN_TONE)));
    doc.Attach(d, "handB", "hand", Ink(Circle(0, 0, 0.075f, "e8b88f")));
    doc.Attach(d, "legL", "leg", Ink(Capsule(0, 0.32f, 0.13f, SKIN_TONE)));
    doc.Attach(d, "legR", "leg", Ink(Capsule(0, 0.32f, 0.13f, "e8b88f")));
    doc.Attach(d, "bootL", "boot", Ink(Rect(0.3f, -0.07f, 0.1f, 0.2f, 0.05f, "d23c3c")));
    doc.Attach(d, "bootR", "boot", Ink(Rect(0.3f, -0.07f, 0.1f, 0.2f, 0.05f, "b83232")));
    doc.Attach(d, "head", "head", Ink(Circle(0.03f, 0.3f, 0.32f, SKIN_TONE)));
    doc.Attach(d, "hat", "hat", Ink(Arc(0.03f, 0.34f, 0.35f, 0.3f, 5, 185, HAIR)));
    // The two triangles share the edge at x = -0.2 and point opposite ways, to -0.04 and -0.36,
    // which makes a bow.
    doc.Attach(d, "hat2", "hat2", Ink(Tri({-0.2f, 0.6f}, {-0.2f, 0.76f}, {-0.04f, 0.68f}, "d23c3c")));
    doc.Attach(d, "hat3", "hat3", Ink(Tri({-0.2f, 0.6f}, {-0.2f, 0.76f}, {-0.36f, 0.68f}, "d23c3c")));
    doc.Attach(d, "eye", "eye", Ellipse(0.17f, 0.3f, 0.045f, 0.07f, INK, 12));
    doc.Attach(d, "eye2", "eye", Ellipse(0.02f, 0.31f, 0.04f, 0.065f, INK, 12));
    doc.Attach(d, "gear", "gear", Line({{0.13f, 0.38f}, {0.2f, 0.4f}, {0.24f, 0.37f}}, 0.02f, INK));
    doc.Attach(d, "mouth", "mouth", Line({{0.12f, 0.15f}, {0.16f, 0.13f}, {0.2f, 0.15f}}, 0.025f, "c0392b"));
    AddSparkShapes(doc);
}

void Animations(SkeletonDoc& doc) {
    Pose left, right, mid;
    left.T("hip", -0.05f, 0.02f).R("body", 8).R("armF", 130).R("armB", 40).R("legL", 15);
    right.T("hip", 0.05f, 0.02f).R("body", -8).R("armF", 40).R("armB", 130).R("legR", -15);
    mid.T("hip", 0, 0.07f).R("armF", 90).R("armB", 90);
    {
        Motion m(1.0f);
        // Ends on the pose it starts with, so the dance can repeat.
        m.Key(0, left).Key(0.25f, mid).Key(0.5f, right).Key(0.75f, mid).Key(1.0f, left);
        m.Write(doc, "idle");
    }
    {
        // Dances on, then winds up and kicks at 1.75 s, when the hero flies.
        Motion m(2.1f);
        Pose wind, kick, after;
        wind.T("hip", -0.1f, 0).R("body", 18).R("legL", -40).R("armF", 60).R("armB", 120);
        kick.T("hip", 0.35f, 0.05f).R("body", 22).R("legL", 105).R("legR", -10).R("armF", -20).R("armB", 150);
        after.T("hip", 0.2f, 0).R("body", 5).R("armF", 120).R("armB", 120);
        // The first second repeats the idle's keys exactly, so the change from the start of an
        // idle loop is invisible. A change to the dance has to be made in both places.
        m.Key(0, left).Key(0.25f, mid).Key(0.5f, right).Key(0.75f, mid).Key(1.0f, left).Key(1.25f, mid);
        // The kick is reached at 1.75 s and held until 1.9 s so that the blow can be seen. The
        // animation ends on its own pose and does not return to the dance.
        m.Key(1.55f, wind).Key(1.75f, kick, Ease::Out).Key(1.9f, kick).Key(2.1f, after);
        // Uses the same 1.75 s as the kick's key; the two have to move together.
        Spark(m, 1.75f, ENEMY_X - 0.15f, 0.6f);
        m.Write(doc, "kick");
    }
}

}  // namespace

// Rig, then shapes, then animations, since each step names bones or slots of the one before. She
// gets no fights, and therefore no hurt eye.
SkeletonDoc MakeGirl() {
    SkeletonDoc doc("girl");
    AddBipedRig(doc, GirlSize());
    Body(doc);
    Animations(doc);
    return doc;
}

}  // namespace chargen
