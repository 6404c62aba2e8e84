#pragma once
// CharTemplate and its subclasses: the authored character templates, one record per character kind.
// The room characters (scene objects) are built from these; the catalogue finds them by CharID.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/rules/CharKind.hpp"

namespace engine {
struct Asset;
class AuthoredValues;
}  // namespace engine

namespace game {

class AssetIssues;

/// The values every character template has (those of `CharBase`): its id, pictures and texts for menus.
/// Each record class names its kind (KIND) and says which kinds it stands for (IsKind), so a record is told
/// apart by its kind: see TemplateAs.
struct CharTemplate {
    static constexpr CharKind KIND = CharKind::CHAR;
    static constexpr std::string_view CLASS_NAME = game::ClassName(KIND);
    /// Every template is a CharTemplate.
    static constexpr bool IsKind(CharKind) { return true; }

    virtual ~CharTemplate() = default;
    virtual CharKind Kind() const { return KIND; }
    /// What the rules need of it: its kind, and for weapons and harmful objects their flags.
    virtual CharRule Rule() const { return {Kind()}; }
    /// The character class the template builds ("EnemyNormal", ...).
    std::string_view ClassName() const { return game::ClassName(Kind()); }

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
    static constexpr CharKind KIND = CharKind::HERO;
    static constexpr std::string_view CLASS_NAME = game::ClassName(KIND);
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }

    float speed = 5.0f;
};

/// An enemy (`EnemyNormal`); `typeAni` is the animation family its fights are named after ("enemy0").
struct EnemyNormalTemplate : CharTemplate {
    static constexpr CharKind KIND = CharKind::ENEMY;
    static constexpr std::string_view CLASS_NAME = game::ClassName(KIND);
    /// Bosses are enemies too.
    static constexpr bool IsKind(CharKind kind) { return IsEnemy(kind); }
    CharKind Kind() const override { return KIND; }

    std::string typeAni;
};

/// A boss (`BossNormal`): an enemy that stays on screen when beaten and decides a KILLBOSS level.
struct BossNormalTemplate : EnemyNormalTemplate {
    static constexpr CharKind KIND = CharKind::BOSS;
    static constexpr std::string_view CLASS_NAME = game::ClassName(KIND);
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }
};

/// A weapon to pick up (`WeaponBase`).
struct WeaponBaseTemplate : CharTemplate {
    static constexpr CharKind KIND = CharKind::WEAPON;
    static constexpr std::string_view CLASS_NAME = game::ClassName(KIND);
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }
    CharRule Rule() const override { return {KIND, false, Ads, itemID}; }

    std::string skinWeapon;                // the hero skin that shows it, "weapon/weapon01_2"
    std::vector<std::string> lstNameIdle;  // idle animations of the hero holding it; never empty
    std::string animW = "w0";              // animation family in fight names ("weapon01")
    std::string GetWPSound;                // sound played when it is taken
    ItemID itemID = ItemID::NONE;          // what it becomes in the hero's bag
    bool Ads = false;                      // taking it needs a watched rewarded ad
};

/// An add, multiply/divide or trap object (`HarmfulBase`).
struct HarmfulBaseTemplate : CharTemplate {
    static constexpr CharKind KIND = CharKind::HARMFUL;
    static constexpr std::string_view CLASS_NAME = game::ClassName(KIND);
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }
    CharRule Rule() const override { return {KIND, isMutible}; }

    bool isMutible = false;  // multiplies (power >= 2) or divides (power < 2) instead of adding
    std::string soundDown;   // played for a negative power
    std::string soundUp;
};

/// The template as a T when its kind is one T stands for, else none.
template <class T>
const T* TemplateAs(const CharTemplate* tpl) {
    return tpl && T::IsKind(tpl->Kind()) ? static_cast<const T*>(tpl) : nullptr;
}

/// A fresh record of `kind`'s class with its defaults; none for a value that names no kind.
std::unique_ptr<CharTemplate> MakeCharTemplate(CharKind kind);

/// Builds the record a "Chars" asset describes; its "class" picks the record (CharBase when absent). None,
/// with `unusable` saying why, when the asset is not an object or names an unknown class.
std::unique_ptr<CharTemplate> ReadCharTemplate(const engine::Asset& asset, AssetIssues* issues,
                                               std::string& unusable);
/// The record of `kind` from authored values of the same fields (a component entry of a scene template,
/// named `where` in notes); fields that are missing or mistyped keep their defaults.
std::unique_ptr<CharTemplate> ReadCharValues(CharKind kind, const engine::AuthoredValues& values,
                                             std::string_view where, AssetIssues* issues = nullptr);

}  // namespace game
