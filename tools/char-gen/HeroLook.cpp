/*
 * Draws the hero as flat shapes, each attached to a skin, a slot and a name. The default skin
 * holds shared parts and effects; each outfit function fills an Outfit, lets Clothes draw torso,
 * limbs and cape from it, and adds face, trim and headwear in its own skin. The skins reuse the
 * same slot and attachment names, so one animation can serve whichever outfit is worn. Slots such
 * as trim, mark, gear and hat2 are free places: what is drawn there differs from outfit to outfit.
 */
#include "tools/char-gen/HeroLook.hpp"

#include <string>

namespace chargen {

namespace {

constexpr const char* SKIN_TONE = "f6c89f";

// Gives a shape the common outline. Thin lines and the small dark eyes are attached without it,
// since an outline would thicken them.
Shape Ink(Shape s) {
    return s.Outlined(INK, INK_WIDTH);
}

/// The colours and the few shape choices an outfit is made of.
struct Outfit {
    // The outfits fill these by position in braces: name, shirt, trim, pants, boots, sleeve, cape.
    // All are strings, so two swapped colours still compile, and a new field in between would
    // shift the rest.
    std::string name;
    std::string shirt, trim, pants, boots, sleeve, cape, hands = SKIN_TONE;
    bool longCape = false;
    bool robe = false;  // the torso reaches below the hip
};

/// Eyes (open and blinking) and, unless hidden by a mask, the mouth (resting and shouting).
void Face(SkeletonDoc& doc, const std::string& s, bool eyes = true, bool mouth = true) {
    if (eyes) {
        // The second eye is a little smaller and further left, which turns the face towards the
        // right.
        doc.Attach(s, "eye", "eye", Ellipse(0.17f, 0.31f, 0.045f, 0.07f, INK, 12));
        doc.Attach(s, "eye2", "eye", Ellipse(0.02f, 0.32f, 0.04f, 0.065f, INK, 12));
        // Blink and open eye share a slot under two names, so an animation closes the eye by
        // switching the name.
        doc.Attach(s, "eye", "blink", Line({{0.12f, 0.3f}, {0.22f, 0.3f}}, 0.03f, INK));
        doc.Attach(s, "eye2", "blink", Line({{-0.02f, 0.31f}, {0.06f, 0.31f}}, 0.03f, INK));
    }
    if (mouth) {
        doc.Attach(s, "mouth", "mouth",
                   Line({{0.11f, 0.16f}, {0.16f, 0.13f}, {0.22f, 0.16f}}, 0.028f, "7a3b2a"));
        doc.Attach(s, "mouth", "shout", Ink(Ellipse(0.16f, 0.14f, 0.05f, 0.06f, "7a3b2a", 10)));
    }
}

void Clothes(SkeletonDoc& doc, const Outfit& o) {
    const std::string& s = o.name;
    // The robe grows downwards only: -0.22 + 0.66 and -0.06 + 0.5 both put the top of the torso at
    // 0.44, so collars fit either cut.
    const float h = o.robe ? 0.66f : 0.5f;
    doc.Attach(s, "torso", "torso", Ink(Rect(-0.25f, o.robe ? -0.22f : -0.06f, 0.5f, h, 0.13f, o.shirt)));
    doc.Attach(s, "armF", "arm", Ink(Capsule(-0.02f, 0.28f, 0.13f, o.sleeve)));
    doc.Attach(s, "armB", "arm", Ink(Capsule(-0.02f, 0.28f, 0.13f, o.sleeve)));
    doc.Attach(s, "legL", "leg", Ink(Capsule(0, 0.32f, 0.17f, o.pants)));
    doc.Attach(s, "legR", "leg", Ink(Capsule(0, 0.32f, 0.17f, o.pants)));
    // x runs along the leg: the boot spans 0.27 to 0.42 and overlaps the end of the 0.32 leg. It
    // reaches 0.16 to one side and 0.09 to the other, which makes the toe.
    doc.Attach(s, "bootL", "boot", Ink(Rect(0.27f, -0.09f, 0.15f, 0.25f, 0.06f, o.boots)));
    doc.Attach(s, "bootR", "boot", Ink(Rect(0.27f, -0.09f, 0.15f, 0.25f, 0.06f, o.boots)));
    // Repeats the default hands under the same slots and names, so that an outfit can colour its
    // gloves through hands.
    doc.Attach(s, "handF", "hand", Ink(Circle(0, 0, 0.085f, o.hands)));
    doc.Attach(s, "handB", "hand", Ink(Circle(0, 0, 0.085f, o.hands)));
    if (!o.cape.empty()) {
        // The hem lies up to 0.06 beyond len, so a long cape reaches 0.78 and a short one 0.56.
        const float len = o.longCape ? 0.72f : 0.5f;
        doc.Attach(s, "cape", "cape",
                   Ink(Poly({{-0.02f, -0.2f}, {-0.02f, 0.1f}, {len, 0.04f}, {len + 0.06f, -0.46f}}, o.cape)));
    }
}

void Adventurer(SkeletonDoc& doc) {
    Outfit o{"skin/skin_00", "3f7fd9", "6b4226", "7a5534", "5a3a22", "3f7fd9", "d9453f"};
    Clothes(doc, o);
    const auto& s = o.name;
    Face(doc, s);
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.25f, 0.02f, 0.5f, 0.08f, 0.02f, o.trim)));
    doc.Attach(s, "mark", "mark", Ink(Box(0.13f, 0.06f, 0.09f, 0.1f, 0.02f, "f2c230")));
    const std::string hair = "7a4a22";
    // A half ellipse reaching 0.37 to each side, against the head's radius of 0.34, so the hair is
    // wider than the head.
    doc.Attach(s, "hat", "hat", Ink(Arc(0.03f, 0.33f, 0.37f, 0.33f, 0, 180, hair)));
    doc.Attach(s, "hat2", "hat2", Ink(Tri({-0.05f, 0.62f}, {0.12f, 0.66f}, {0.02f, 0.78f}, hair)));
    doc.Attach(s, "hat3", "hat3", Ink(Tri({-0.3f, 0.5f}, {-0.16f, 0.62f}, {-0.38f, 0.66f}, hair)));
    doc.Attach(s, "hairBack", "hairBack", Ink(Box(-0.2f, 0.3f, 0.22f, 0.4f, 0.1f, hair)));
}

void Knight(SkeletonDoc& doc) {
    Outfit o{"skin/skin_01", "c9d1dc", "2f5fb3", "8d96a3", "5b6370", "c9d1dc", "2f5fb3"};
    o.hands = "a9b2bf";
    o.longCape = true;
    Clothes(doc, o);
    const auto& s = o.name;
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.12f, -0.06f, 0.26f, 0.42f, 0.05f, o.trim)));
    doc.Attach(
        s, "mark", "mark",
        Ink(Poly({{-0.03f, 0.3f}, {0.09f, 0.3f}, {0.09f, 0.18f}, {0.03f, 0.1f}, {-0.03f, 0.18f}}, "f2c230")));
    const std::string steel = "d5dce6";
    // No mouth, since the helmet goes over it. The helmet circle has radius 0.37 and its centre
    // lies 0.01 from the head's, so it is large enough to cover the 0.34 head all round.
    Face(doc, s, true, false);
    doc.Attach(s, "face", "face", Ink(Circle(0.03f, 0.31f, 0.37f, steel)));
    doc.Attach(s, "gear", "gear", Ink(Rect(0.02f, 0.24f, 0.38f, 0.13f, 0.05f, "2a2f38")));
    doc.Attach(s, "hat", "hat", Ink(Rect(0.14f, 0.12f, 0.05f, 0.12f, 0.02f, "a9b2bf")));
    doc.Attach(s, "hat2", "hat2", Ink(Rect(-0.02f, 0.64f, 0.09f, 0.12f, 0.03f, "e0b33c")));
    doc.Attach(s, "hat3", "hat3",
               Ink(Poly({{0.02f, 0.74f}, {-0.12f, 0.9f}, {-0.36f, 0.86f}, {-0.3f, 0.72f}}, "d9453f")));
}

void Ninja(SkeletonDoc& doc) {
    Outfit o{"skin/skin_02", "2e2e3a", "55556a", "2e2e3a", "1c1c24", "2e2e3a", "c0392b"};
    o.hands = "2e2e3a";
    o.longCape = true;
    Clothes(doc, o);
    const auto& s = o.name;
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.25f, 0.05f, 0.5f, 0.07f, 0.02f, "c0392b")));
    Face(doc, s, true, false);
    // Gives the head slot a dark circle under the default head's name. The skin-toned strip that
    // follows spans x -0.06 to 0.36 and y 0.23 to 0.40, enough to hold both eyes.
    doc.Attach(s, "head", "head", Ink(Circle(0.03f, 0.3f, 0.36f, "2e2e3a")));
    doc.Attach(s, "face", "face", Ink(Rect(-0.06f, 0.23f, 0.42f, 0.17f, 0.08f, SKIN_TONE)));
    doc.Attach(s, "hat2", "hat2",
               Ink(Poly({{-0.3f, 0.42f}, {-0.3f, 0.5f}, {-0.62f, 0.34f}, {-0.6f, 0.28f}}, "c0392b")));
    doc.Attach(s, "hat3", "hat3", Ink(Rect(-0.34f, 0.42f, 0.72f, 0.07f, 0.02f, "c0392b")));
}

void Pirate(SkeletonDoc& doc) {
    Outfit o{"skin/skin_03", "f4f1ea", "d23c3c", "2b3f73", "1c1c24", "f4f1ea", ""};
    Clothes(doc, o);
    const auto& s = o.name;
    Face(doc, s);
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.25f, 0.14f, 0.5f, 0.08f, 0.0f, o.trim)));
    doc.Attach(s, "mark", "mark", Ink(Rect(-0.25f, 0.32f, 0.5f, 0.08f, 0.0f, o.trim)));
    doc.Attach(s, "hat", "hat", Ink(Arc(0.03f, 0.38f, 0.37f, 0.3f, 0, 180, "d23c3c")));
    doc.Attach(s, "hat2", "hat2", Ink(Tri({-0.3f, 0.46f}, {-0.5f, 0.56f}, {-0.46f, 0.36f}, "d23c3c")));
    doc.Attach(s, "hat3", "hat3", Ink(Circle(0.14f, 0.54f, 0.04f, "f4f1ea")));
    // Centred on the front eye and wider than it: it spans x 0.085 to 0.255, which also takes in
    // the blink line from 0.12 to 0.22.
    doc.Attach(s, "gear", "gear", Ink(Ellipse(0.17f, 0.31f, 0.085f, 0.09f, "1c1c24")));
    doc.Attach(s, "hat4", "hat4", Line({{0.1f, 0.37f}, {-0.26f, 0.5f}}, 0.025f, "1c1c24"));
    doc.Attach(s, "hairBack", "hairBack", Ink(Box(-0.22f, 0.28f, 0.2f, 0.3f, 0.1f, "3b2416")));
}

void Wizard(SkeletonDoc& doc) {
    Outfit o{"skin/skin_04", "6a3fb5", "f2c230", "6a3fb5", "3f2470", "6a3fb5", "3f2470"};
    // With a robe the torso's lower edge is at -0.22, and the trim is placed at that same height;
    // if one moves, the other must follow.
    o.robe = true;
    o.longCape = true;
    Clothes(doc, o);
    const auto& s = o.name;
    Face(doc, s);
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.25f, -0.22f, 0.5f, 0.07f, 0.02f, o.trim)));
    doc.Attach(s, "hat", "hat", Ink(Poly({{-0.28f, 0.56f}, {0.34f, 0.56f}, {-0.1f, 1.16f}}, "6a3fb5")));
    doc.Attach(s, "hat2", "hat2", Ink(Rect(-0.42f, 0.5f, 0.9f, 0.1f, 0.05f, "5a3399")));
    doc.Attach(s, "hat3", "hat3", Ink(Burst(0.02f, 0.78f, 0.07f, 5, "f2c230")));
    doc.Attach(s, "gear", "gear",
               Ink(Poly({{0.02f, 0.16f}, {0.34f, 0.16f}, {0.26f, -0.12f}, {0.14f, -0.2f}}, "f4f1ea")));
    doc.Attach(s, "hairBack", "hairBack", Ink(Box(-0.2f, 0.25f, 0.24f, 0.44f, 0.1f, "dcdcdc")));
}

void Samurai(SkeletonDoc& doc) {
    Outfit o{"skin/skin_05", "c0392b", "2b2b2b", "44475a", "2b2b2b", "c0392b", ""};
    Clothes(doc, o);
    const auto& s = o.name;
    Face(doc, s);
    doc.Attach(s, "trim", "trim",
               Ink(Poly({{-0.1f, 0.44f}, {0.06f, 0.44f}, {0.22f, -0.04f}, {0.08f, -0.04f}}, "2b2b2b")));
    doc.Attach(s, "mark", "mark", Ink(Rect(-0.25f, -0.02f, 0.5f, 0.09f, 0.02f, "f2c230")));
    doc.Attach(s, "hat", "hat", Ink(Arc(0.03f, 0.36f, 0.36f, 0.3f, 0, 180, "1c1c24")));
    doc.Attach(s, "hat2", "hat2", Ink(Circle(-0.1f, 0.64f, 0.09f, "1c1c24")));
    doc.Attach(s, "hat3", "hat3", Ink(Rect(-0.35f, 0.4f, 0.74f, 0.08f, 0.02f, "f4f1ea")));
    // The tail starts at x -0.34 and y 0.42 to 0.48, inside the headband, which begins at x -0.35
    // and covers y 0.4 to 0.48, so the two read as one cloth.
    doc.Attach(s, "hat4", "hat4",
               Ink(Poly({{-0.34f, 0.42f}, {-0.34f, 0.48f}, {-0.56f, 0.36f}, {-0.5f, 0.3f}}, "f4f1ea")));
}

void Robot(SkeletonDoc& doc) {
    Outfit o{"skin/skin_06", "8fa3b8", "5d6d7e", "6f8194", "4a5868", "8fa3b8", ""};
    o.hands = "5d6d7e";
    Clothes(doc, o);
    const auto& s = o.name;
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.16f, 0.08f, 0.32f, 0.24f, 0.04f, o.trim)));
    doc.Attach(s, "mark", "mark", Ink(Circle(0.06f, 0.2f, 0.05f, "ff5a5a")));
    doc.Attach(s, "face", "face", Ink(Box(0.04f, 0.3f, 0.66f, 0.6f, 0.12f, "b8c6d4")));
    // Draws its own eyes and mouth in place of Face but keeps the names eye, blink, mouth and
    // shout, so the shared animations still find them.
    doc.Attach(s, "eye", "eye", Ink(Rect(0.12f, 0.28f, 0.12f, 0.08f, 0.02f, "3ee0ff")));
    doc.Attach(s, "eye2", "eye", Ink(Rect(-0.06f, 0.28f, 0.1f, 0.08f, 0.02f, "3ee0ff")));
    doc.Attach(s, "eye", "blink", Rect(0.12f, 0.31f, 0.12f, 0.02f, 0, "3ee0ff"));
    doc.Attach(s, "eye2", "blink", Rect(-0.06f, 0.31f, 0.1f, 0.02f, 0, "3ee0ff"));
    doc.Attach(s, "mouth", "mouth", Ink(Rect(0.06f, 0.12f, 0.18f, 0.05f, 0.01f, "5d6d7e")));
    doc.Attach(s, "mouth", "shout", Ink(Rect(0.06f, 0.1f, 0.18f, 0.09f, 0.02f, "3a404a")));
    doc.Attach(s, "hat", "hat", Line({{0.0f, 0.6f}, {0.0f, 0.82f}}, 0.04f, "5d6d7e"));
    doc.Attach(s, "hat2", "hat2", Ink(Circle(0.0f, 0.84f, 0.06f, "ff5a5a")));
    doc.Attach(s, "hat3", "hat3", Ink(Rect(-0.34f, 0.2f, 0.1f, 0.2f, 0.03f, "5d6d7e")));
}

void King(SkeletonDoc& doc) {
    Outfit o{"skin/skin_07", "b3212f", "f4f1ea", "f2c230", "c9962a", "b3212f", "b3212f"};
    o.longCape = true;
    o.robe = true;
    Clothes(doc, o);
    const auto& s = o.name;
    Face(doc, s);
    doc.Attach(s, "trim", "trim", Ink(Rect(-0.27f, 0.36f, 0.54f, 0.12f, 0.05f, o.trim)));
    doc.Attach(s, "mark", "mark", Ink(Rect(-0.25f, -0.22f, 0.5f, 0.1f, 0.04f, o.trim)));
    const std::string gold = "f2c230";
    doc.Attach(s, "hat", "hat", Ink(Rect(-0.25f, 0.54f, 0.56f, 0.14f, 0.02f, gold)));
    // The three points stand on y 0.66 while the band reaches 0.54 + 0.14 = 0.68; the overlap of
    // 0.02 leaves no gap.
    doc.Attach(s, "hat2", "hat2", Ink(Tri({-0.25f, 0.66f}, {-0.07f, 0.66f}, {-0.2f, 0.88f}, gold)));
    doc.Attach(s, "hat3", "hat3", Ink(Tri({-0.05f, 0.66f}, {0.13f, 0.66f}, {0.04f, 0.92f}, gold)));
    doc.Attach(s, "hat4", "hat4", Ink(Tri({0.13f, 0.66f}, {0.31f, 0.66f}, {0.27f, 0.88f}, gold)));
    doc.Attach(s, "hat5", "hat5", Ink(Circle(0.04f, 0.61f, 0.04f, "3a7bd5")));
    doc.Attach(s, "hairBack", "hairBack", Ink(Box(-0.2f, 0.28f, 0.22f, 0.36f, 0.1f, "a0672e")));
    doc.Attach(s, "gear", "gear", Ink(Arc(0.03f, 0.45f, 0.36f, 0.12f, 0, 180, "a0672e")));
}

}  // namespace

// The hero uses BipedSize's own defaults, so changing those reshapes him, rig and animations
// together.
BipedSize HeroSize() {
    return BipedSize{};
}

void AddHeroBody(SkeletonDoc& doc) {
    const char* d = "default";
    // Eight-digit colours end in the opacity: hex 50 is 80 of 255, a little under a third.
    doc.Attach(d, "shadow", "shadow", Ellipse(0, 0, 0.42f, 0.08f, "00000050"));
    doc.Attach(d, "head", "head", Ink(Circle(0.03f, 0.3f, 0.34f, SKIN_TONE)));
    doc.Attach(d, "handF", "hand", Ink(Circle(0, 0, 0.085f, SKIN_TONE)));
    doc.Attach(d, "handB", "hand", Ink(Circle(0, 0, 0.085f, SKIN_TONE)));
    // Effects: shown by animations for a moment.
    doc.Attach(d, "fxSpark", "spark", Burst(0, 0, 0.2f, 7, "fff3a0").Outlined("ff9f1a", 0.04f));
    doc.Attach(d, "fxSpark2", "spark2", Line({{-0.26f, -0.26f}, {0.26f, 0.26f}}, 0.06f, "ffffff"));
    doc.Attach(d, "aura", "aura", Ellipse(0, 0.25f, 0.62f, 0.78f, "ffd43b60"));
}

// Each call fills a skin of its own. A new outfit needs a function with an unused skin name and a
// call here.
void AddHeroOutfits(SkeletonDoc& doc) {
    Adventurer(doc);
    Knight(doc);
    Ninja(doc);
    Pirate(doc);
    Wizard(doc);
    Samurai(doc);
    Robot(doc);
    King(doc);
}

}  // namespace chargen
