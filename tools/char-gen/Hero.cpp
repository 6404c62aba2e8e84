/*
 * Builds the hero's whole skeleton document: the rig first, then body, outfits and weapon skins,
 * and last the moves and fights, with one BipedSize shared by the rig and the animations.
 */
#include <string>

#include "tools/char-gen/Biped.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/HeroFights.hpp"
#include "tools/char-gen/HeroLook.hpp"
#include "tools/char-gen/HeroMoves.hpp"
#include "tools/char-gen/WeaponLook.hpp"

namespace chargen {

SkeletonDoc MakeHero(const std::vector<std::string>& weaponSkins) {
    SkeletonDoc doc("hero");
    const BipedSize size = HeroSize();
    AddBipedRig(doc, size);
    AddHeroBody(doc);
    AddHeroOutfits(doc);
    for (const std::string& skin : weaponSkins) {
        const auto [family, variant] = ParseWeaponSkin(skin);
        for (const auto& [slot, shape] : WeaponShapes(family, variant)) doc.Attach(skin, slot, slot, shape);
        // A skin whose family and variant gave no shapes gets one tiny transparent circle, so that
        // each listed skin still exists in the document.
        if (!doc.SkinContents(skin)) doc.Attach(skin, "weaponA", "weaponA", Circle(0, 0, 0.001f, "00000000"));
    }
    AddHeroMoves(doc, size);
    AddHeroFights(doc, size);
    return doc;
}

std::string EnemySkin(int family, int variant) {
    return "weapon/enemy" + std::to_string(family) + "_" + std::to_string(variant);
}

}  // namespace chargen
