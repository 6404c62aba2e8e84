/*
 * Dresses an enemy's skeleton in its variant skin and turns its animation events into sounds.
 * Awake settles which sound table is used, keeping one that is already set or on the object before
 * it builds its own. Start then merges the extra skin, and only after that has the parent enemy
 * place its label, since the skin can change the body's height.
 */
#include "game/gameplay/EnemyPuppet.hpp"

#include <cctype>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "game/core/SoundManager.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/SoundAnimSp.hpp"

namespace game {

std::string EnemyPuppet::SkinWeaponFor(CharID id) {
    std::string name = ToString(id);
    // The cast to unsigned char matters: tolower is undefined for a negative char.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "weapon/" + name;
}

void EnemyPuppet::Awake() {
    PuppetBase::Awake();
    if (!soundAnimSp) soundAnimSp = engine::Ref<SoundAnimSp>(GetComponent<SoundAnimSp>());
    if (!soundAnimSp) {
        auto& table = gameObject().AddComponent<SoundAnimSp>();
        table.lstEventInfoSoud = SoundAnimSp::EnemyTable();
        soundAnimSp = engine::Ref<SoundAnimSp>(&table);
    }
}

void EnemyPuppet::Start() {
    if (!skinWeapon.empty() && skinWeapon != "default") AddSkin(skinWeapon);
    // Now the body is complete: its label can be put above it.
    if (EnemyNormal* enemy = gameObject().GetComponentInParent<EnemyNormal>()) enemy->KeepLabelAboveBody();
}

void EnemyPuppet::AddSkin(std::string_view skinAdd) {
    engine::SkeletonAnimation* skeleton = animmation.Get();
    if (!skeleton) return;
    engine::Skeleton& s = skeleton->GetSkeleton();
    const engine::Skin* add = s.FindSkin(skinAdd);
    if (!add) {
        engine::Log::Warning("[Puppet] " + s.Data().Name() + " has no skin \"" + std::string(skinAdd) + "\"");
        return;
    }
    // Merged into a copy, so the skin found by name stays unchanged and the parts already worn are
    // kept.
    engine::Skin combined = s.GetSkin();
    combined.AddSkin(*add);
    s.SetSkin(std::move(combined));
    // Comes after SetSkin, so the slots are reset with the combined skin in place.
    s.SetSlotsToSetupPose();
}

void EnemyPuppet::HalderEventAttack(const engine::SkeletonEvent& evt) {
    const SoundAnimSp* table = soundAnimSp.Get();
    if (!table) return;
    if (const GameSound* sound = table->GetSound(evt))
        if (SoundManager* manager = SoundManager::Instance())
            manager->PlaySound(sound->AudioClip(), sound->Volume());
}

}  // namespace game
