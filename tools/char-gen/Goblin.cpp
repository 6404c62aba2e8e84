// The goblins (enemy1): a small green biped; a dagger, a club, a bow, and the chief with a crown.

#include "tools/char-gen/CreatureKit.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/EnemyFights.hpp"
#include "tools/char-gen/Fight.hpp"

namespace chargen {

namespace {

constexpr const char* GREEN = "7cb342";
constexpr const char* DARK_GREEN = "5f8f2f";

// The shapes in Body repeat these sizes as literals and must follow a change. The boots end 0.2 +
// 0.1 = 0.3 along the leg, equal to hipY, so the soles rest on the floor.
BipedSize GoblinSize() {
    BipedSize s;
    s.hipY = 0.3f;
    s.legThickness = 0.14f;
    s.torsoWidth = 0.42f;
    s.torsoHeight = 0.42f;
    s.headY = 0.38f;
    s.headRadius = 0.3f;
    s.shoulderY = 0.3f;
    s.armLength = 0.27f;
    s.armThickness = 0.11f;
    s.handRadius = 0.075f;
    s.capeY = 0.34f;
    s.rootX = ENEMY_X;
    s.facesLeft = true;
    s.labelY = 1.6f;
    return s;
}

// Fills the default skin, which the chief's skin is later copied from. The ears take the hat and
// hairBack slots and the nose takes gear, so headwear in the variants starts at hat2; using hat
// would cost the goblin an ear.
void Body(SkeletonDoc& doc) {
    const char* d = "default";
    doc.Attach(d, "shadow", "shadow", Ellipse(0, 0, 0.36f, 0.07f, "00000050"));
    doc.Attach(d, "torso", "torso", Ink(Rect(-0.21f, -0.05f, 0.42f, 0.44f, 0.13f, GREEN)));
    doc.Attach(d, "trim", "trim", Ink(Rect(-0.21f, -0.02f, 0.42f, 0.07f, 0.02f, "5a3a22")));
    doc.Attach(d, "mark", "mark",
               Ink(Poly({{-0.18f, -0.02f}, {0.2f, -0.02f}, {0.12f, -0.2f}, {-0.12f, -0.2f}}, "8a5a2b")));
    doc.Attach(d, "armF", "arm", Ink(Capsule(-0.02f, 0.25f, 0.11f, GREEN)));
    doc.Attach(d, "armB", "arm", Ink(Capsule(-0.02f, 0.25f, 0.11f, DARK_GREEN)));
    doc.Attach(d, "handF", "hand", Ink(Circle(0, 0, 0.075f, GREEN)));
    doc.Attach(d, "handB", "hand", Ink(Circle(0, 0, 0.075f, DARK_GREEN)));
    doc.Attach(d, "legL", "leg", Ink(Capsule(0, 0.24f, 0.14f, GREEN)));
    doc.Attach(d, "legR", "leg", Ink(Capsule(0, 0.24f, 0.14f, DARK_GREEN)));
    doc.Attach(d, "bootL", "boot", Ink(Rect(0.2f, -0.06f, 0.1f, 0.21f, 0.05f, GREEN)));
    doc.Attach(d, "bootR", "boot", Ink(Rect(0.2f, -0.06f, 0.1f, 0.21f, 0.05f, DARK_GREEN)));
    doc.Attach(d, "head", "head", Ink(Circle(0.02f, 0.27f, 0.3f, "8bc34a")));
    doc.Attach(d, "hairBack", "hairBack",
               Ink(Tri({-0.12f, 0.42f}, {-0.02f, 0.5f}, {-0.42f, 0.72f}, DARK_GREEN)));
    doc.Attach(d, "hat", "hat", Ink(Tri({-0.2f, 0.4f}, {-0.16f, 0.24f}, {-0.6f, 0.52f}, "8bc34a")));
    doc.Attach(d, "gear", "gear", Ink(Tri({0.24f, 0.3f}, {0.24f, 0.18f}, {0.44f, 0.2f}, GREEN)));
    doc.Attach(d, "eye", "eye", Ink(Circle(0.15f, 0.34f, 0.06f, "ffeb3b")));
    doc.Attach(d, "eye2", "eye", Ink(Circle(0.0f, 0.35f, 0.05f, "ffeb3b")));
    // At the centre of the open eye, for the hits in the won fights.
    AddHurtEye(doc, d, "eye", 0.15f, 0.34f, 0.05f);
    doc.Attach(d, "mouth", "mouth",
               Line({{0.08f, 0.12f}, {0.14f, 0.09f}, {0.2f, 0.12f}, {0.26f, 0.1f}}, 0.03f, INK));
    AddSparkShapes(doc);
}

// Draws a club along x from just behind the hand, widening from 0.04 to 0.1 on either side. The
// length places the tip and the knot: 0.5 gives a tip at 0.57 and a knot at 0.35.
void Club(SkeletonDoc& doc, const std::string& skin, float length, const char* wood) {
    doc.Attach(
        skin, "weaponA", "weaponA",
        Ink(Poly({{-0.06f, -0.04f}, {length, -0.1f}, {length + 0.07f, 0}, {length, 0.1f}, {-0.06f, 0.04f}},
                 wood)));
    doc.Attach(skin, "weaponB", "weaponB", Ink(Circle(length * 0.7f, 0.06f, 0.03f, "6b4226")));
}

// Variants 0 to 2 add their gear in a skin of their own and leave the body to the default skin.
// Any other number becomes the chief, so a new ordinary goblin needs its own case.
void Variants(SkeletonDoc& doc, const std::vector<int>& variants) {
    for (int v : variants) {
        const std::string s = EnemySkin(1, v);
        switch (v) {
            case 0:  // a dagger
                doc.Attach(
                    s, "weaponA", "weaponA",
                    Ink(Poly({{0.02f, -0.035f}, {0.3f, -0.025f}, {0.37f, 0}, {0.3f, 0.025f}, {0.02f, 0.035f}},
                             "c9d1dc")));
                // The grip ends at 0.03, just over the blade's start at 0.02, so the two join
                // without a gap.
                doc.Attach(s, "weaponB", "weaponB", Ink(Rect(-0.09f, -0.03f, 0.12f, 0.06f, 0.02f, "6b4226")));
                break;
            case 1:  // the warrior's club
                Club(doc, s, 0.5f, "a0672e");
                break;
            case 2:  // the archer: a hood, a bow and a quiver
                doc.Attach(s, "hat2", "hat2", Ink(Arc(0.02f, 0.3f, 0.33f, 0.32f, 10, 200, "3e6b2a")));
                doc.Attach(
                    s, "weaponA", "weaponA",
                    Line({{0.02f, -0.42f}, {0.13f, -0.22f}, {0.17f, 0}, {0.13f, 0.22f}, {0.02f, 0.42f}},
                         0.05f, "8a5a2b"));
                // The string runs between the bow's two tips at (0.02, -0.42) and (0.02, 0.42);
                // changing the bow's ends means changing it too.
                doc.Attach(s, "weaponB", "weaponB",
                           Line({{0.02f, -0.42f}, {0.02f, 0.42f}}, 0.015f, "f4f1ea"));
                doc.Attach(s, "cape", "cape", Ink(Rect(0.0f, -0.2f, 0.4f, 0.14f, 0.04f, "6b4226")));
                break;
            default: {  // the chief: larger, crowned, a spiked club, a red cape
                const std::string work = "work/chief";
                // The chief is assembled at normal size in a temporary skin and then enlarged as a
                // whole. The copy of the default skin comes first, so that the red mark attached
                // below takes the place of the brown one.
                CopySkin(doc, "default", work);
                Club(doc, work, 0.62f, "6b4226");
                // The spikes are placed for the length of 0.62. At x = 0.5 the club is about 0.089
                // high above its middle, so a base at 0.08 sits inside the wood.
                doc.Attach(work, "weaponC", "weaponC",
                           Ink(Tri({0.5f, 0.08f}, {0.58f, 0.08f}, {0.54f, 0.2f}, "dcdcdc")));
                doc.Attach(work, "weaponD", "weaponD",
                           Ink(Tri({0.3f, -0.06f}, {0.38f, -0.07f}, {0.34f, -0.2f}, "dcdcdc")));
                doc.Attach(work, "cape", "cape",
                           Ink(Poly({{0, -0.14f}, {0, 0.08f}, {0.5f, 0.02f}, {0.54f, -0.3f}}, "b3212f")));
                doc.Attach(work, "hat3", "hat3", Ink(Rect(-0.18f, 0.5f, 0.4f, 0.1f, 0.02f, "f2c230")));
                doc.Attach(work, "hat4", "hat4",
                           Ink(Tri({-0.18f, 0.58f}, {-0.02f, 0.58f}, {-0.12f, 0.76f}, "f2c230")));
                doc.Attach(work, "hat5", "hat5",
                           Ink(Tri({0.04f, 0.58f}, {0.22f, 0.58f}, {0.16f, 0.78f}, "f2c230")));
                doc.Attach(work, "mark", "mark",
                           Ink(Poly({{-0.18f, -0.02f}, {0.2f, -0.02f}, {0.12f, -0.22f}, {-0.12f, -0.22f}},
                                    "b3212f")));
                // Enlarges the body too, which is why the default skin had to be copied. The
                // weapon bone is listed with the front arm so that the club grows about the same
                // shoulder as the hand holding it; left out, it would grow about the root and
                // leave the hand. The club's tip goes from 0.69 to about 0.93.
                CopyEnlarged(doc, work, s, 1.35f, {{"armF", "handF", "weapon"}, {"armB", "handB"}});
                // The temporary skin is dropped once copied, so it does not end up in the finished
                // skeleton.
                doc.RemoveSkin(work);
                break;
            }
        }
    }
}

}  // namespace

// Body has to run before Variants, because the chief copies whatever the default skin holds at
// that moment. All variants share one set of moves made for the normal size, as the chief's
// enlargement is in the skin and not in the bones.
SkeletonDoc MakeGoblin(const std::vector<int>& variants) {
    SkeletonDoc doc("enemy1");
    const BipedSize size = GoblinSize();
    AddBipedRig(doc, size);
    Body(doc);
    Variants(doc, variants);
    EnemyMoves moves = BipedEnemyMoves(size);
    AddBipedIdle(doc, moves.stance, 1.0f);
    AddEnemyFights(doc, 1, moves);
    return doc;
}

}  // namespace chargen
