/*
 * Helpers for filling skins: two copy one skin's shapes into another, one of them enlarging on the
 * way, and the others add spark and hurt-eye shapes. A missing source skin makes either copy do
 * nothing.
 */
#include "tools/char-gen/CreatureKit.hpp"

#include <algorithm>

namespace chargen {

void CopyEnlarged(SkeletonDoc& doc, const std::string& from, const std::string& to, float scale,
                  const std::vector<std::vector<std::string>>& limbChains) {
    const SkeletonDoc::SkinSlots* source = doc.SkinContents(from);
    if (!source) return;
    const SkeletonDoc::SkinSlots copy = *source;  // Attach may grow the skin list
    const P rootOrigin = doc.SetupWorld("root").Apply({0, 0});
    for (const auto& [slot, attachments] : copy) {
        const std::string& bone = doc.SlotBone(slot);
        // Shapes grow about the root's origin unless their bone is in a limb chain. Then the
        // centre is the chain's first bone, so the pieces of a limb grow about one joint and stay
        // together.
        P centre = rootOrigin;
        for (const auto& chain : limbChains)
            if (std::find(chain.begin(), chain.end(), bone) != chain.end())
                centre = doc.SetupWorld(chain.front()).Apply({0, 0});
        // Shapes are kept in their bone's own space, so the world centre is converted before
        // scaling.
        const P local = doc.SetupWorld(bone).Inverse().Apply(centre);
        for (const auto& [name, shape] : attachments)
            doc.Attach(to, slot, name, shape.Scaled(scale, scale, local.x, local.y));
    }
}

void CopySkin(SkeletonDoc& doc, const std::string& from, const std::string& to) {
    const SkeletonDoc::SkinSlots* source = doc.SkinContents(from);
    if (!source) return;
    // Copied for the same reason as in CopyEnlarged.
    const SkeletonDoc::SkinSlots copy = *source;
    for (const auto& [slot, attachments] : copy)
        for (const auto& [name, shape] : attachments) doc.Attach(to, slot, name, shape);
}

void AddSparkShapes(SkeletonDoc& doc) {
    doc.Attach("default", "fxSpark", "spark", Burst(0, 0, 0.2f, 7, "fff3a0").Outlined("ff9f1a", 0.04f));
    doc.Attach("default", "fxSpark2", "spark2", Line({{-0.26f, -0.26f}, {0.26f, 0.26f}}, 0.06f, "ffffff"));
}

// Puts the bone at (0.8, 0.7), the place Spark subtracts, so Spark also works on rigs set up here.
void AddSparkSlots(SkeletonDoc& doc) {
    doc.Bone("spark", "root", 0.8f, 0.7f);
    doc.Slot("fxSpark", "spark");
    doc.Slot("fxSpark2", "spark");
    AddSparkShapes(doc);
}

void AddHurtEye(SkeletonDoc& doc, const std::string& skin, const std::string& slot, float x, float y,
                float size) {
    // The three points draw a > with its tip on the +x side.
    doc.Attach(skin, slot, "hurt",
               Line({{x - size, y + size}, {x + size * 0.6f, y}, {x - size, y - size}}, 0.035f, INK));
}

}  // namespace chargen
