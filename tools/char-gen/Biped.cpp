/*
 * Builds the two-legged rig and the poses that go with it. AddBipedRig places the bones at their
 * setup offsets and rotations, and the pose helpers give changes relative to that setup. Altering
 * a setup angle or position therefore shifts the poses too.
 */
#include "tools/char-gen/Biped.hpp"

namespace chargen {

void AddBipedRig(SkeletonDoc& doc, const BipedSize& s) {
    // A negative x scale on root mirrors the whole character, so the bones below are written once,
    // facing +x.
    doc.Bone("root", "", s.rootX, 0, 0, s.facesLeft ? -1.0f : 1.0f, 1);
    doc.Bone("label", "root", 0, s.labelY);
    doc.Bone("hip", "root", 0, s.hipY);
    doc.Bone("body", "hip");
    doc.Bone("torso", "body");
    doc.Bone("head", "torso", 0, s.headY);
    doc.Bone("cape", "torso", -0.06f, s.capeY, -95);
    doc.Bone("armB", "torso", -0.09f, s.shoulderY, -90);
    doc.Bone("handB", "armB", s.armLength);
    doc.Bone("armF", "torso", 0.06f, s.shoulderY, -90);
    doc.Bone("handF", "armF", s.armLength);
    doc.Bone("weapon", "handF", 0, 0, 90);
    doc.Bone("legL", "hip", s.legFrontX, 0, -90);
    doc.Bone("legR", "hip", s.legBackX, 0, -90);
    doc.Bone("spark", "root", 0.8f, 0.7f);

    // Slots are added in drawing order, back to front, so moving a line changes what covers what.
    doc.Slot("aura", "body");
    doc.Slot("shadow", "root", "shadow");
    doc.Slot("cape", "cape", "cape");
    doc.Slot("hairBack", "head", "hairBack");
    doc.Slot("armB", "armB", "arm");
    doc.Slot("handB", "handB", "hand");
    doc.Slot("legR", "legR", "leg");
    doc.Slot("bootR", "legR", "boot");
    doc.Slot("torso", "torso", "torso");
    doc.Slot("trim", "torso", "trim");
    doc.Slot("mark", "torso", "mark");
    doc.Slot("legL", "legL", "leg");
    doc.Slot("bootL", "legL", "boot");
    doc.Slot("head", "head", "head");
    doc.Slot("face", "head", "face");
    doc.Slot("eye", "head", "eye");
    doc.Slot("eye2", "head", "eye");
    doc.Slot("mouth", "head", "mouth");
    doc.Slot("gear", "head", "gear");
    for (const char* hat : {"hat", "hat2", "hat3", "hat4", "hat5"}) doc.Slot(hat, "head", hat);
    for (const char* w : {"weaponA", "weaponB", "weaponC", "weaponD", "weaponE"}) doc.Slot(w, "weapon", w);
    doc.Slot("armF", "armF", "arm");
    doc.Slot("handF", "handF", "hand");
    doc.Slot("slash", "weapon");
    doc.Slot("muzzle", "weapon");
    doc.Slot("fxSpark", "spark");
    doc.Slot("fxSpark2", "spark");
}

// Hold(0, 45) turns armF by 90, from its setup of -90 to level, and weapon by -45, which with its
// own setup of 90 points it at 45.
Pose Hold(float arm, float weapon) {
    Pose p;
    p.R("armF", ArmTo(arm)).R("weapon", WeaponTo(arm, weapon));
    return p;
}

Pose Breath(float amount) {
    Pose p;
    p.T("body", 0, -0.018f * amount).S("torso", 1 + 0.02f * amount, 1 - 0.025f * amount);
    p.R("armF", 3 * amount).R("armB", -3 * amount).R("head", -1.5f * amount);
    return p;
}

// With hipY at 0.42 the hip moves by -0.22 and ends at 0.2. The legs hang from hip, not body, so
// the 82 degree tip doesn't carry them and they get rotations of their own.
Pose Lying(const BipedSize& s) {
    Pose p;
    // The hip sinks to the height of half a body, the body tips onto its back, the legs lie forward.
    p.T("hip", 0, 0.2f - s.hipY).R("body", 82).R("head", 8);
    p.R("legL", 72).R("legR", 84).R("armF", 60).R("armB", 110).R("cape", 60);
    return p;
}

// A hit at (1, 0.9) becomes an offset of (0.2, 0.2).
void Spark(Motion& m, float time, float x, float y) {
    // The spark bone's setup place is (0.8, 0.7): flashes are offsets from it.
    m.Flash(time, "spark", x - 0.8f, y - 0.7f, "fxSpark", "spark", 0.12f);
    m.Flash(time, "spark", x - 0.8f, y - 0.7f, "fxSpark2", "spark2", 0.08f);
}

}  // namespace chargen
