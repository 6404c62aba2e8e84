#pragma once
// WeaponBase: a weapon lying in a room, which the hero takes (some only for a watched rewarded ad).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/ItemID.hpp"
#include "game/gameplay/CharBase.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// A weapon to pick up: the hero skin that shows it, the idle animations of the hero holding it, its fight
/// animation family, its pick-up sound and the bag item it becomes.
class WeaponBase : public CharBase {
public:
    static constexpr std::string_view AD_PLACEMENT = "WeaponInGame";
    static constexpr CharKind KIND = CharKind::WEAPON;
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }
    CharRule Rule() const override { return {KIND, false, Ads, itemID}; }

    /// "weapon/weapon00_0" -> "weapon00": the skin name without its folder and its variant. A name too short
    /// to have both gives none.
    static std::string AnimFamilyOfSkin(std::string_view skinWeapon);

    // Authored.
    std::string skinWeapon;                // "weapon/weapon01_2"
    std::vector<std::string> lstNameIdle;  // never empty in an authored weapon
    std::string animW = "w0";
    engine::AudioClipPtr GetWPSound;
    ItemID itemID = ItemID::NONE;
    bool Ads = false;
    engine::Ref<engine::GameObject> img_IconAds;  // the ad badge, shown on weapons that need an ad

    const std::string& SkinWeapon() const { return skinWeapon; }
    /// The only idle name, or one chosen at random.
    virtual std::string NameIdle() const;
    /// Hands the weapon over: at once, or after a watched rewarded ad. Taken, the object is destroyed (at
    /// the end of the frame, so `callback` may still read it) and `callback(true)` runs; an ad that was not
    /// watched shows the notice, leaves the weapon and runs `callback(false)`.
    void Equipment(std::function<void(bool)> callback);

protected:
    /// A placed weapon names its fight family after its skin.
    void Start() override;
};

}  // namespace game
