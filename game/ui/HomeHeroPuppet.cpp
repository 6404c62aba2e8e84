/*
 * Dresses a UI skeleton in a skin put together at run time and changes its looping animation after
 * enough loops. Start does both for the first time; later a skin event or a new enabling only
 * dresses it again. The animation runs in a ring: ChangeAnim starts a loop, OnLoop counts its ends
 * and schedules a delayed call, and that call returns to ChangeAnim.
 */
#include "game/ui/HomeHeroPuppet.hpp"

#include <limits>
#include <random>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/Skin.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/Extentions.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"

namespace game {

namespace {

constexpr int UI_TRACK = 0;

/// One entry of `names` picked uniformly at random; none from an empty list.
const std::string* PickOne(const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    // Both bounds are inclusive, hence size - 1; for an empty list that would wrap round, which
    // the check above prevents.
    std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
    return &names[pick(Extentions::Rng())];
}

/// The skeleton skin of the equipped skin item; none without a record or when the item is not a skin.
const std::string* EquippedSkinName() {
    DataManager* data = DataManager::Instance();
    const PlayerData* player = data ? data->PlayerData() : nullptr;
    if (!player) return nullptr;
    // The cast gives null for a missing item as well as for one of another type, so one test
    // covers both.
    const auto* skin = dynamic_cast<const SkinItemData*>(data->GetItemDataByID(player->SkinID));
    return skin ? &skin->nameSkin : nullptr;
}

}  // namespace

void HomeHeroPuppet::Awake() {
    if (!puppet) puppet = engine::Ref<PuppetUIBase>(GetComponent<PuppetUIBase>());
    if (!puppet) puppet = FindNamed<PuppetUIBase>(gameObject(), "puppet");
}

void HomeHeroPuppet::Start() {
    // An OnEnable that comes before Start finds this still false and leaves the dressing to Start,
    // so the weapon is not picked twice.
    started = true;
    ShowSkin();
    ChangeAnim();
}

void HomeHeroPuppet::OnEnable() {
    EventDispatcher::AddListener(this, &HomeHeroPuppet::OnSkinChange);
    // A skin chosen while the hero was hidden went unheard.
    if (started) ShowSkin();
}

void HomeHeroPuppet::OnDisable() {
    EventDispatcher::RemoveListener(this, &HomeHeroPuppet::OnSkinChange);
    // Drops the waiting change but not `curTime`: if the count was already reached, the next
    // completed loop after enabling schedules the change again.
    Extentions::CheckKillTween(tween, false);
    tween = {};
}

void HomeHeroPuppet::ShowSkin() {
    const PuppetUIBase* owner = puppet.Get();
    SkeletonGraphic* graphic = owner ? owner->AnimSke() : nullptr;
    if (!graphic) return;
    engine::Skeleton& skeleton = graphic->GetSkeleton();
    engine::Skin skin(SKIN_NAME);
    auto add = [&](const std::string& name) {
        if (const engine::Skin* part = skeleton.FindSkin(name)) {
            skin.AddSkin(*part);
        } else {
            engine::Log::Warning("[HomeHeroPuppet] the hero's skeleton has no skin \"" + name + "\"");
        }
    };
    if (const std::string* outfit = EquippedSkinName()) add(*outfit);
    const std::string* weapon = PickOne(skinWeapon);
    currentWeapon = weapon ? *weapon : std::string();
    if (weapon) add(*weapon);
    skeleton.SetSkin(std::move(skin));
    // Comes after SetSkin so that the slots are reset with the new skin in place.
    skeleton.SetSlotsToSetupPose();
}

void HomeHeroPuppet::ChangeAnim() {
    curTime = 0;
    PuppetUIBase* owner = puppet.Get();
    const std::string* name = PickOne(lstAnim);
    if (!owner || !name) return;
    currentAnim = *name;
    // A loop of an animation replaced since counts for nothing.
    const int generation = ++animGeneration;
    engine::Ref<HomeHeroPuppet> self(this);
    // A callback made as generation 1 is ignored once a second ChangeAnim has raised the counter
    // to 2, so it cannot add to the new count.
    owner->SetAnim(UI_TRACK, currentAnim, true, [self, generation] {
        if (HomeHeroPuppet* hero = self.Get(); hero && hero->animGeneration == generation) hero->OnLoop();
    });
}

void HomeHeroPuppet::OnLoop() {
    // Loops go on being counted while a change waits; stopping at the largest int avoids signed
    // overflow.
    if (curTime < std::numeric_limits<int>::max()) curTime += 1;
    // With `timeDoAnim` at 5, loops 1 to 4 return here, the fifth schedules the change, and a
    // sixth finds the tween active and returns.
    if (curTime < timeDoAnim || tween.IsActive()) return;
    engine::Ref<HomeHeroPuppet> self(this);
    tween = engine::DelayedCall(
                timeDelay,
                [self] {
                    if (HomeHeroPuppet* hero = self.Get()) hero->ChangeAnim();
                },
                true)
                .SetTarget(engine::Ref<engine::Object>(this));
}

}  // namespace game
