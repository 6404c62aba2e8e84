/*
 * Derives a weapon's fight animation family from its skin name, picks an idle animation and hands
 * the weapon to the hero. The handover either happens at once or waits for the answer of a
 * rewarded ad, and its outcome reaches the caller through a callback.
 */
#include "game/gameplay/WeaponBase.hpp"

#include <random>

#include <fmt/format.h>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/Extentions.hpp"
#include "game/core/NoticeText.hpp"
#include "game/gameplay/IPlayFlow.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameEvent.hpp"

namespace game {

std::string WeaponBase::AnimFamilyOfSkin(std::string_view skinWeapon) {
    // Drop the 7 characters of "weapon/", then the 2 of the variant ("_0") that follow the family's 8.
    constexpr size_t FOLDER = 7;
    constexpr size_t FAMILY = 8;
    constexpr size_t VARIANT = 2;
    // The shortest accepted name has 7 + 8 + 2 = 17 characters, such as "weapon/weapon01_2", which
    // becomes "weapon01". The check also keeps substr and erase from throwing on a position past
    // the end.
    if (skinWeapon.size() < FOLDER + FAMILY + VARIANT) return {};
    std::string name(skinWeapon.substr(FOLDER));
    name.erase(FAMILY, VARIANT);
    return name;
}

void WeaponBase::Start() {
    std::string family = AnimFamilyOfSkin(skinWeapon);
    if (family.empty()) {
        engine::Log::Warning(
            fmt::format("[WeaponBase] {}: skin \"{}\" names no weapon family; keeping \"{}\"",
                        ToString(charID), skinWeapon, animW));
        return;
    }
    animW = std::move(family);
}

std::string WeaponBase::NameIdle() const {
    if (lstNameIdle.empty()) return {};
    if (lstNameIdle.size() == 1) return lstNameIdle.front();
    // The distribution includes both ends, hence size - 1; the empty list has to return earlier,
    // or the subtraction would wrap around.
    std::uniform_int_distribution<size_t> pick(0, lstNameIdle.size() - 1);
    return lstNameIdle[pick(Extentions::Rng())];
}

void WeaponBase::Equipment(std::function<void(bool)> callback) {
    if (!Ads) {
        engine::Object::Destroy(&gameObject());
        if (callback) callback(true);
        return;
    }
    engine::Ref<WeaponBase> self(this);
    // The ad may end after the weapon is gone, so the weapon is looked up again through a Ref. If
    // it no longer exists, the callback gets false even for a watched ad.
    auto answer = [self, callback = std::move(callback)](bool watched) {
        WeaponBase* weapon = self.Get();
        if (weapon && watched) {
            engine::Object::Destroy(&weapon->gameObject());
        } else if (weapon) {
            if (IPlayFlow* flow = FindPlayFlow(weapon->gameObject()))
                flow->ShowNotice(NoticeText::AD_NOT_LOADED);
            engine::Log::Info(fmt::format("[WeaponBase] notice: {}", NoticeText::AD_NOT_LOADED));
        }
        if (callback) callback(weapon && watched);
    };
    GameAds* ads = GameAds::Instance();
    // Without an ad service the request counts as an ad not watched: the notice appears and the
    // weapon stays.
    if (!ads) {
        answer(false);
        return;
    }
    GameEvent event = GameEvent::Create(std::string(AD_PLACEMENT));
    event.Add("CharID", ToString(charID));
    ads->ShowRewarded(std::move(answer), std::move(event), AD_PLACEMENT);
}

}  // namespace game
