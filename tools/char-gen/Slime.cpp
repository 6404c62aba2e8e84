// The slimes (enemy0): a jelly dome with eyes; small, normal and big ones, and the crowned king.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/EnemyFights.hpp"
#include "tools/char-gen/Fight.hpp"

namespace chargen {

namespace {

void Rig(SkeletonDoc& doc) {
    // The scale of -1 mirrors everything below the root: art drawn towards positive x faces left
    // on screen.
    doc.Bone("root", "", ENEMY_X, 0, 0, -1, 1);
    doc.Bone("label", "root", 0, 1.25f);
    doc.Bone("hip", "root");
    doc.Bone("body", "hip");
    doc.Bone("face", "body", 0.1f, 0.3f);
    doc.Bone("top", "body", 0, 0.62f);
    // Slots are drawn in this order, so the shadow and cape lie behind the body, and the hats in
    // front of it.
    doc.Slot("shadow", "root", "shadow");
    doc.Slot("cape", "body", "cape");
    doc.Slot("body", "body", "body");
    doc.Slot("shine", "body", "shine");
    doc.Slot("eye", "face", "eye");
    doc.Slot("eye2", "face", "eye");
    doc.Slot("mouth", "face", "mouth");
    doc.Slot("weaponA", "body", "weaponA");
    for (const char* hat : {"hat", "hat2", "hat3", "hat4", "hat5"}) doc.Slot(hat, "top", hat);
    AddSparkSlots(doc);
}

/// A slime of the normal size in `skin`; the eyes and mouth are on the face bone at (0.1, 0.3).
void Parts(SkeletonDoc& doc, const std::string& skin, const char* jelly, const char* shine) {
    doc.Attach(skin, "shadow", "shadow", Ellipse(0, 0, 0.5f, 0.08f, "00000050"));
    // The dome is 0.62 high, the height at which Rig puts the top bone, so hats rest on its crown.
    // Change both together.
    doc.Attach(skin, "body", "body", Ink(Arc(0, 0, 0.5f, 0.62f, 0, 180, jelly, 20)));
    doc.Attach(skin, "shine", "shine", Ellipse(-0.18f, 0.42f, 0.09f, 0.06f, shine, 10));
    doc.Attach(skin, "eye", "eye", Ellipse(0.12f, 0.04f, 0.055f, 0.085f, INK, 12));
    doc.Attach(skin, "eye2", "eye", Ellipse(-0.08f, 0.05f, 0.05f, 0.08f, INK, 12));
    // The hurt eyes repeat the centres of the open eyes above; move them as pairs.
    AddHurtEye(doc, skin, "eye", 0.12f, 0.04f, 0.06f);
    AddHurtEye(doc, skin, "eye2", -0.08f, 0.05f, 0.05f);
    doc.Attach(skin, "mouth", "mouth", Line({{-0.02f, -0.1f}, {0.04f, -0.14f}, {0.1f, -0.1f}}, 0.03f, INK));
}

struct Look {
    float scale;
    const char *jelly, *shine;
};

// Each variant is drawn at normal size in a working skin, then copied at its own scale into the
// skin the game asks for.
void Variants(SkeletonDoc& doc, const std::vector<int>& variants) {
    static const Look looks[] = {
        {0.72f, "7ed957", "e8ffd8"},  // small
        {0.92f, "4aa3f0", "e0f2ff"},  // hops about
        {1.2f, "a070e0", "f0e4ff"},   // big
        {1.5f, "ff6f91", "ffe4ec"},   // king
    };
    for (int v : variants) {
        // A number outside 0 to 3 takes the look of the small slime but still gets a skin under
        // its own number.
        const Look& l = looks[(v >= 0 && v < 4) ? v : 0];
        const std::string work = "work/slime";
        Parts(doc, work, l.jelly, l.shine);
        if (v == 3) {
            const char* gold = "f2c230";
            // The band reaches up to 0.08 and the spikes start at 0.06, so the overlap leaves no
            // gap. All pieces are placed relative to the top bone.
            doc.Attach(work, "hat", "hat", Ink(Rect(-0.2f, -0.04f, 0.4f, 0.12f, 0.02f, gold)));
            doc.Attach(work, "hat2", "hat2",
                       Ink(Tri({-0.2f, 0.06f}, {-0.06f, 0.06f}, {-0.16f, 0.26f}, gold)));
            doc.Attach(work, "hat3", "hat3", Ink(Tri({-0.07f, 0.06f}, {0.07f, 0.06f}, {0.0f, 0.3f}, gold)));
            doc.Attach(work, "hat4", "hat4", Ink(Tri({0.06f, 0.06f}, {0.2f, 0.06f}, {0.16f, 0.26f}, gold)));
            doc.Attach(work, "hat5", "hat5", Ink(Circle(0.0f, 0.02f, 0.035f, "3a7bd5")));
            doc.Attach(work, "cape", "cape", Ink(Arc(-0.06f, 0.02f, 0.54f, 0.5f, 90, 200, "b3212f")));
            doc.Attach(work, "weaponA", "weaponA", Ink(Rect(0.38f, 0.02f, 0.05f, 0.5f, 0.02f, gold)));
        } else if (v == 1) {
            doc.Attach(
                work, "hat", "hat",
                Ink(Poly({{-0.02f, -0.02f}, {0.02f, -0.02f}, {0.16f, 0.14f}, {0.06f, 0.16f}}, "5fbf3a")));
        }
        CopyEnlarged(doc, work, EnemySkin(0, v), l.scale, {});
        // The working skin must go before the next pass. Parts doesn't touch the hat or cape
        // slots, so a slime built after the king would otherwise inherit his crown.
        doc.RemoveSkin(work);
    }
}

// Positive x on the hip is forward, because the root is mirrored: the strike goes to 0.45 and the
// knock back to -0.45. Most of the body scales trade width for height, as in 1.25 by 0.75, so the
// jelly seems to keep its volume.
EnemyMoves Moves() {
    EnemyMoves m;
    m.flinch = Pose().T("hip", -0.16f, 0).S("body", 0.82f, 1.18f).R("body", 8);
    m.windUp = Pose().S("body", 1.25f, 0.75f);
    m.strike = Pose().T("hip", 0.45f, 0.28f).S("body", 0.86f, 1.18f).R("body", -16);
    m.recoil = Pose().T("hip", 0.12f, 0).S("body", 1.2f, 0.84f);
    m.knocked = Pose().T("hip", -0.45f, 0.5f).R("body", 70).S("body", 0.9f, 1.1f);
    m.down = Pose().T("hip", -0.6f, 0).S("body", 1.5f, 0.4f);
    m.squashed = Pose().T("hip", -0.2f, 0).S("body", 1.8f, 0.2f);
    m.hasSquashed = true;
    m.heavyWind = Pose().S("body", 1.32f, 0.7f).T("hip", -0.06f, 0);
    m.heavyStrike = Pose().T("hip", 0.55f, 0.18f).S("body", 1.3f, 0.8f).R("body", -12);
    m.gloat = Pose().T("hip", 0, 0.12f).S("body", 0.9f, 1.12f);
    return m;
}

void Idle(SkeletonDoc& doc) {
    // The first and last poses are equal, so the loop closes without a jump.
    Motion m(0.9f);
    m.Key(0, Pose().S("body", 1.05f, 0.95f))
        .Key(0.45f, Pose().S("body", 0.96f, 1.05f))
        .Key(0.9f, Pose().S("body", 1.05f, 0.95f));
    m.Write(doc, "idle");
}

}  // namespace

SkeletonDoc MakeSlime(const std::vector<int>& variants) {
    SkeletonDoc doc("enemy0");
    // The rig comes first, since Attach throws on a slot that doesn't exist yet.
    Rig(doc);
    // The default skin has the colours of variant 1, but at scale 1 instead of 0.92.
    Parts(doc, "default", "4aa3f0", "e0f2ff");
    Variants(doc, variants);
    Idle(doc);
    AddEnemyFights(doc, 0, Moves());
    return doc;
}

}  // namespace chargen
