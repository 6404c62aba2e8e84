#pragma once
// CharTemplate and its subclasses: the authored character templates, one record per character class.
// The room characters (scene objects) are built from these; the catalogue finds them by CharID.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"

namespace engine {
struct Asset;
}

namespace game {

class AssetIssues;

/// The values every character template has (those of `CharBase`): its id, pictures and texts for menus.
struct CharTemplate {
    static constexpr std::string_view CLASS_NAME = "CharBase";

    virtual ~CharTemplate() = default;
    /// The character class the template builds ("EnemyNormal", ...).
    virtual std::string_view ClassName() const { return CLASS_NAME; }

    std::string name;  // the asset name ("Chars/Enemy/ENEMY0_0")
    CharID charID = CharID::NONE;
    std::string icon;
    std::string image;
    std::string nameChar;
    std::string description;
    int lvlUnLock = 0;     // the level from which menus show the character
    std::string skeleton;  // the skeleton asset its puppet plays; empty for characters drawn as pictures
};

/// The hero (`HeroMain`); `speed` is its walking speed in world units per second.
struct HeroMainTemplate : CharTemplate {
    static constexpr std::string_view CLASS_NAME = "HeroMain";
    std::string_view ClassName() const override { return CLASS_NAME; }

    float speed = 5.0f;
};

/// An enemy (`EnemyNormal`); `typeAni` is the animation family its fights are named after ("enemy0").
struct EnemyNormalTemplate : CharTemplate {
    static constexpr std::string_view CLASS_NAME = "EnemyNormal";
    std::string_view ClassName() const override { return CLASS_NAME; }

    std::string typeAni;
};

/// A boss (`BossNormal`): an enemy that stays on screen when beaten and decides a KILLBOSS level.
struct BossNormalTemplate : EnemyNormalTemplate {
    static constexpr std::string_view CLASS_NAME = "BossNormal";
    std::string_view ClassName() const override { return CLASS_NAME; }
};

/// A weapon to pick up (`WeaponBase`).
struct WeaponBaseTemplate : CharTemplate {
    static constexpr std::string_view CLASS_NAME = "WeaponBase";
    std::string_view ClassName() const override { return CLASS_NAME; }

    std::string skinWeapon;                // the hero skin that shows it, "weapon/weapon01_2"
    std::vector<std::string> lstNameIdle;  // idle animations of the hero holding it; never empty
    std::string animW = "w0";              // animation family in fight names ("weapon01")
    std::string GetWPSound;                // sound played when it is taken
    ItemID itemID = ItemID::NONE;          // what it becomes in the hero's bag
    bool Ads = false;                      // taking it needs a watched rewarded ad
};

/// An add, multiply/divide or trap object (`HarmfulBase`).
struct HarmfulBaseTemplate : CharTemplate {
    static constexpr std::string_view CLASS_NAME = "HarmfulBase";
    std::string_view ClassName() const override { return CLASS_NAME; }

    bool isMutible = false;  // multiplies (power >= 2) or divides (power < 2) instead of adding
    std::string soundDown;   // played for a negative power
    std::string soundUp;
};

/// Builds the record a "Chars" asset describes; its "class" picks the record (CharBase when absent). None,
/// with `unusable` saying why, when the asset is not an object or names an unknown class.
std::unique_ptr<CharTemplate> ReadCharTemplate(const engine::Asset& asset, AssetIssues* issues,
                                               std::string& unusable);

}  // namespace game
