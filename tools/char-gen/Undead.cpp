// The skeletons (enemy2): a bony biped; a soldier with sword and shield, a helmeted knight, a hooded mage
// with a staff, and the crowned king.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/EnemyFights.hpp"
#include "tools/char-gen/Fight.hpp"

namespace chargen {

namespace {

// The lighter tone goes on legL, armF and handF, the darker one on legR, armB and handB, so that
// overlapping limbs stay apart to the eye.
constexpr const char* BONE = "efe9dc";
constexpr const char* BONE_SHADE = "cfc6b4";

// These measures feed the rig and the fight poses. The shapes in Body repeat several of them as
// plain numbers, such as the head radius 0.29 and the hand radius 0.06, so a change here needs the
// same change there.
BipedSize UndeadSize() {
    BipedSize s;
    s.hipY = 0.4f;
    s.legThickness = 0.09f;
    s.torsoWidth = 0.36f;
    s.torsoHeight = 0.46f;
    s.headY = 0.44f;
    s.headRadius = 0.29f;
    s.shoulderY = 0.37f;
    s.armLength = 0.31f;
    s.armThickness = 0.085f;
    s.handRadius = 0.06f;
    s.rootX = ENEMY_X;
    s.facesLeft = true;
    s.labelY = 1.8f;
    return s;
}

void Body(SkeletonDoc& doc) {
    const char* d = "default";
    doc.Attach(d, "shadow", "shadow", Ellipse(0, 0, 0.34f, 0.07f, "00000050"));
    doc.Attach(d, "torso", "torso", Ink(Rect(-0.17f, 0.12f, 0.34f, 0.3f, 0.1f, BONE)));
    doc.Attach(d, "trim", "trim", Ink(Rect(-0.035f, -0.06f, 0.07f, 0.44f, 0.03f, BONE_SHADE)));
    // The ribs are one unbroken line: rows at 0.34, 0.26 and 0.18, joined at the right end and
    // then at the left.
    doc.Attach(d, "mark", "mark",
               Line({{-0.13f, 0.34f},
                     {0.13f, 0.34f},
                     {0.13f, 0.26f},
                     {-0.13f, 0.26f},
                     {-0.13f, 0.18f},
                     {0.13f, 0.18f}},
                    0.03f, "8a8070"));
    // Both legs use the attachment name "leg" in different slots. A variant that replaces a piece
    // has to use the same slot and the same attachment name.
    doc.Attach(d, "legR", "leg", Ink(Capsule(0, 0.36f, 0.09f, BONE_SHADE)));
    doc.Attach(d, "legL", "leg", Ink(Capsule(0, 0.36f, 0.09f, BONE)));
    doc.Attach(d, "bootL", "boot", Ink(Rect(0.33f, -0.04f, 0.07f, 0.17f, 0.03f, BONE)));
    doc.Attach(d, "bootR", "boot", Ink(Rect(0.33f, -0.04f, 0.07f, 0.17f, 0.03f, BONE_SHADE)));
    doc.Attach(d, "armF", "arm", Ink(Capsule(-0.01f, 0.29f, 0.08f, BONE)));
    doc.Attach(d, "armB", "arm", Ink(Capsule(-0.01f, 0.29f, 0.08f, BONE_SHADE)));
    doc.Attach(d, "handF", "hand", Ink(Circle(0, 0, 0.06f, BONE)));
    doc.Attach(d, "handB", "hand", Ink(Circle(0, 0, 0.06f, BONE_SHADE)));
    doc.Attach(d, "head", "head", Ink(Circle(0.02f, 0.31f, 0.29f, "f4efe4")));
    doc.Attach(d, "face", "face", Ink(Rect(-0.04f, 0.0f, 0.27f, 0.15f, 0.05f, "e6dfcf")));
    doc.Attach(d, "eye", "eye", Circle(0.14f, 0.32f, 0.075f, "1c1c24"));
    doc.Attach(d, "eye2", "eye", Circle(-0.02f, 0.33f, 0.06f, "1c1c24"));
    AddHurtEye(doc, d, "eye", 0.14f, 0.32f, 0.06f);
    // A red glint inside the dark eye: its radius of 0.028 around (0.15, 0.32) stays well within
    // the eye's 0.075 around (0.14, 0.32).
    doc.Attach(d, "gear", "gear", Circle(0.15f, 0.32f, 0.028f, "ff5a5a"));
    // The line runs along 0.08 and goes up to 0.12 and back at 0.06 and 0.13, which draws the gaps
    // between teeth without a second shape.
    doc.Attach(d, "mouth", "mouth",
               Line({{0.0f, 0.08f},
                     {0.06f, 0.08f},
                     {0.06f, 0.12f},
                     {0.06f, 0.08f},
                     {0.13f, 0.08f},
                     {0.13f, 0.12f},
                     {0.13f, 0.08f},
                     {0.21f, 0.08f}},
                    0.02f, "6b6255"));
    AddSparkShapes(doc);
}

// `length` is the x of the tip, measured from the grip's origin. The blade starts at 0.06 and
// tapers over its last 0.08, so a length of 0.5 narrows from 0.42 on. It has to be more than 0.14,
// or the outline folds over itself.
void Sword(SkeletonDoc& doc, const std::string& s, float length, const char* blade, const char* guard) {
    doc.Attach(s, "weaponA", "weaponA", Ink(Rect(-0.1f, -0.03f, 0.16f, 0.06f, 0.02f, "5a3a22")));
    doc.Attach(
        s, "weaponB", "weaponB",
        Ink(Poly(
            {{0.06f, -0.05f}, {length - 0.08f, -0.05f}, {length, 0}, {length - 0.08f, 0.05f}, {0.06f, 0.05f}},
            blade)));
    // The guard sits at 0.06, where grip and blade meet, and hides the joint.
    doc.Attach(s, "weaponC", "weaponC", Ink(Box(0.06f, 0, 0.06f, 0.22f, 0.02f, guard)));
}

// Variants 0 to 2 put just the pieces that differ from the default skin into their own. The king
// needs a full copy, because his whole body is enlarged.
void Variants(SkeletonDoc& doc, const std::vector<int>& variants) {
    for (int v : variants) {
        const std::string s = EnemySkin(2, v);
        switch (v) {
            case 0:  // soldier: a notched sword and a round shield
                Sword(doc, s, 0.5f, "b59a7a", "6b4226");
                // The shield takes the place of the hand in this slot; with a radius of 0.19 it is
                // much larger than the hand's 0.06.
                doc.Attach(s, "handB", "hand", Ink(Circle(0.02f, 0.04f, 0.19f, "8a5a2b")));
                break;
            case 1:  // knight: helmet, breastplate, a clean sword
                Sword(doc, s, 0.58f, "c9d1dc", "5d6670");
                // The helmet shares the head's x but is 0.32 wide to each side against the head's
                // 0.29, so no skull shows beside it.
                doc.Attach(s, "hat", "hat", Ink(Arc(0.02f, 0.36f, 0.32f, 0.28f, -10, 190, "8d96a3")));
                doc.Attach(s, "hat2", "hat2", Ink(Rect(0.16f, 0.14f, 0.05f, 0.26f, 0.02f, "6f7884")));
                // The breastplate and emblem reuse the slots and names of the spine and ribs, and
                // so replace them.
                doc.Attach(s, "trim", "trim", Ink(Rect(-0.18f, 0.06f, 0.36f, 0.36f, 0.09f, "8d96a3")));
                doc.Attach(
                    s, "mark", "mark",
                    Ink(Poly({{-0.04f, 0.34f}, {0.08f, 0.34f}, {0.08f, 0.2f}, {0.02f, 0.12f}, {-0.04f, 0.2f}},
                             "c0392b")));
                break;
            case 2:  // mage: a hood, a robe and a staff with an orb
                doc.Attach(s, "hat", "hat", Ink(Arc(0.0f, 0.3f, 0.36f, 0.38f, 20, 200, "5a3399")));
                doc.Attach(s, "hairBack", "hairBack", Ink(Box(-0.2f, 0.2f, 0.26f, 0.46f, 0.1f, "4a2a80")));
                // The robe reaches down to -0.3, where the default torso ends at 0.12, and the
                // gold hem below starts at the same height.
                doc.Attach(s, "torso", "torso", Ink(Rect(-0.2f, -0.3f, 0.4f, 0.74f, 0.12f, "5a3399")));
                doc.Attach(s, "trim", "trim", Ink(Rect(-0.2f, -0.3f, 0.4f, 0.07f, 0.03f, "f2c230")));
                doc.Attach(s, "mark", "mark", Ink(Circle(0.05f, 0.28f, 0.05f, "7df9a0")));
                doc.Attach(s, "weaponA", "weaponA", Ink(Rect(-0.12f, -0.45f, 0.05f, 1.05f, 0.02f, "6b4226")));
                // The orb is centred on the staff, whose middle is -0.12 + 0.025 = -0.095. The
                // staff ends at 0.6 and the orb begins at 0.55, so they overlap.
                doc.Attach(s, "weaponB", "weaponB", Ink(Circle(-0.095f, 0.64f, 0.09f, "7df9a0")));
                break;
            // Any number other than 0, 1 or 2 becomes a king. The braces give `work` a scope of
            // its own inside the switch.
            default: {  // king: larger, crowned, caped, with a great sword
                const std::string work = "work/king";
                // The copy comes first, so that the sword and crown are added to the finished body
                // and enlarged along with it.
                CopySkin(doc, "default", work);
                Sword(doc, work, 0.7f, "dfe8f0", "f2c230");
                doc.Attach(work, "cape", "cape",
                           Ink(Poly({{0, -0.16f}, {0, 0.1f}, {0.7f, 0.02f}, {0.74f, -0.32f}}, "6a3fb5")));
                // The skull's top is at 0.31 + 0.29 = 0.6, inside the band from 0.54 to 0.64, so
                // the crown sits on the head without a gap.
                doc.Attach(work, "hat", "hat", Ink(Rect(-0.2f, 0.54f, 0.42f, 0.1f, 0.02f, "f2c230")));
                doc.Attach(work, "hat2", "hat2",
                           Ink(Tri({-0.2f, 0.62f}, {-0.04f, 0.62f}, {-0.14f, 0.82f}, "f2c230")));
                doc.Attach(work, "hat3", "hat3",
                           Ink(Tri({-0.06f, 0.62f}, {0.1f, 0.62f}, {0.02f, 0.86f}, "f2c230")));
                doc.Attach(work, "hat4", "hat4",
                           Ink(Tri({0.06f, 0.62f}, {0.22f, 0.62f}, {0.18f, 0.82f}, "f2c230")));
                doc.Attach(work, "hat5", "hat5", Ink(Circle(0.02f, 0.59f, 0.03f, "d9453f")));
                CopyEnlarged(doc, work, s, 1.35f, {{"armF", "handF", "weapon"}, {"armB", "handB"}});
                // A working skin left in the document would be written out by ToJson like any
                // other.
                doc.RemoveSkin(work);
                break;
            }
        }
    }
}

}  // namespace

SkeletonDoc MakeUndead(const std::vector<int>& variants) {
    SkeletonDoc doc("enemy2");
    const BipedSize size = UndeadSize();
    AddBipedRig(doc, size);
    // Body has to run before Variants, because the king starts as a copy of the default skin.
    Body(doc);
    Variants(doc, variants);
    // The moves come from the same measures as the rig, and the idle takes its stance from them,
    // so standing and fighting share one posture.
    EnemyMoves moves = BipedEnemyMoves(size);
    AddBipedIdle(doc, moves.stance, 1.3f);
    AddEnemyFights(doc, 2, moves);
    return doc;
}

}  // namespace chargen
