#pragma once
// EnemyPuppet: an enemy's skeleton, with the extra skin that dresses its variant and its event sounds.

#include <string>
#include <string_view>

#include "engine/object/Ref.hpp"
#include "game/core/CharID.hpp"
#include "game/gameplay/PuppetBase.hpp"

namespace game {

class SoundAnimSp;

/// Adds `skinWeapon` to the skeleton's skin when it starts (unless empty or "default"); the sounds of its
/// animation events come from `soundAnimSp` (found on its own object when not set; without one, a table
/// with the enemies' usual sounds is added).
class EnemyPuppet : public PuppetBase {
public:
    /// Adds the data's skin `skinAdd` to the skin in use, sets it again and resets the slots to the setup
    /// pose. An unknown name is logged and changes nothing.
    void AddSkin(std::string_view skinAdd);
    /// AddSkin(skinWeapon).
    void Add() { AddSkin(skinWeapon); }
    /// Plays the sound `soundAnimSp` gives for the event, if any.
    void HalderEventAttack(const engine::SkeletonEvent& evt);

    /// The variant skin the enemy skeletons have for a template: ENEMY1_3 -> "weapon/enemy1_3".
    static std::string SkinWeaponFor(CharID id);

    /// The variant's extra skin ("weapon/enemy1_1"); empty or "default" adds nothing.
    std::string skinWeapon;
    engine::Ref<SoundAnimSp> soundAnimSp;

protected:
    /// Plays the event's sound (HalderEventAttack).
    void OnAnimationEvent(const engine::SkeletonEvent& evt) override { HalderEventAttack(evt); }
    void Awake() override;
    void Start() override;
};

}  // namespace game
