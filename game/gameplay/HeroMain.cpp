/*
 * Plays out the hero's encounters, with the numbers and outcomes coming from rules::Meet.
 * HandleFloor takes the room's first character, HandleCharFace sets ACTION, and ActionDetail picks
 * the handler by kind; the callback then travels through walk and animation completions back to
 * AfferHandleChar, which returns the hero to IDLE. Those completions hold Refs, since the hero,
 * the character or the room may be gone by the time they run. The status steers the chain: a lost
 * fight sets DIE, and the callback is dropped.
 */
#include "game/gameplay/HeroMain.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/EnumNames.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/QuestID.hpp"
#include "game/core/SoundManager.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/HarmfulBase.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/HeroSound.hpp"
#include "game/gameplay/IPlayFlow.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "game/gameplay/WeaponBase.hpp"
#include "game/rules/Encounter.hpp"

namespace game {
namespace {

constexpr float COUNT_SECONDS = 0.5f;

using StatusName = detail::EnumName<HeroMain::Status>;
// Read in both directions, by ToString and ParseHeroStatus, so a new Status needs its entry here
// to be written and read back.
constexpr std::array kStatusNames{
    StatusName{HeroMain::Status::HELLO, "HELLO"},   StatusName{HeroMain::Status::IDLE, "IDLE"},
    StatusName{HeroMain::Status::ACTION, "ACTION"}, StatusName{HeroMain::Status::WIN, "WIN"},
    StatusName{HeroMain::Status::DIE, "DIE"},       StatusName{HeroMain::Status::SELECT, "SELECT"},
};

/// The skin name ("skin/skin_03") of a skin item, or none.
const std::string* SkinName(ItemID skin) {
    const DataManager* data = DataManager::Instance();
    // The cast gives null for an item that is not a skin, so the caller's single null test covers
    // that case and a missing DataManager alike. The result points into the item itself and is
    // meant for immediate use.
    const auto* item = data ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(skin)) : nullptr;
    return item ? &item->nameSkin : nullptr;
}

/// The catalogue's weapon template of `id`; none for NONE and for ids of other kinds (without a log line:
/// a level save names NONE when the hero is bare-handed).
const WeaponBaseTemplate* WeaponTemplate(game::CharID id) {
    const DataManager* data = DataManager::Instance();
    if (!data || id == game::CharID::NONE) return nullptr;
    return TemplateAs<WeaponBaseTemplate>(data->GetCharByCharID(id));
}

void PlayClip(const engine::AudioClipPtr& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip, 1.0f);
}

}  // namespace

std::string ToString(HeroMain::Status status) {
    return detail::EnumToString<HeroMain::Status>(kStatusNames, status);
}
std::optional<HeroMain::Status> ParseHeroStatus(std::string_view name) {
    return detail::ParseEnumName<HeroMain::Status>(kStatusNames, name);
}

void HeroMain::SetStatus(Status a) {
    status = a;
    // The arrow is updated only here, so assigning the status field directly would leave the two
    // out of step.
    if (engine::GameObject* mark = arrow.Get()) mark->SetActive(a == Status::IDLE);
}

void HeroMain::PlayIdle() {
    if (HeroPuppet* puppet = hr_Puppet.Get()) puppet->DOAnimIdle(0, true);
}

void HeroMain::CountPower() {
    if (TextNumber* label = txtPower.Get()) label->Show(power, true, COUNT_SECONDS, nullptr);
}

void HeroMain::SetUpDefault() {
    SetStatus(Status::IDLE);
    PlayIdle();
    weaponID = game::CharID::NONE;
    if (DataManager* data = DataManager::Instance()) {
        // Without player data the skinID already held stays, and that is the skin put on below.
        if (const PlayerData* player = data->PlayerData()) skinID = player->SkinID;
    }
    if (HeroPuppet* puppet = hr_Puppet.Get()) {
        if (const std::string* skin = SkinName(skinID)) puppet->SetSkin({*skin});
    }
    lstItemBag.clear();
}

void HeroMain::OnEnable() {
    // Paired with the removal in OnDisable; both must name the same handler, or a disabled hero
    // would go on receiving skin changes.
    EventDispatcher::AddListener(this, &HeroMain::OnSkinChange);
}
void HeroMain::OnDisable() {
    EventDispatcher::RemoveListener(this, &HeroMain::OnSkinChange);
}

void HeroMain::OnSkinChange(const EventKey::EventSkinChange& change) {
    // Only the look changes: skinID stays, and the weapon's skin is not put back until the next reload.
    HeroPuppet* puppet = hr_Puppet.Get();
    const std::string* skin = SkinName(change.IDAfter);
    if (puppet && skin) puppet->SetSkin({*skin});
}

void HeroMain::HandleFloor() {
    game::Room* own = Room();
    if (!own) return;
    engine::Ref<HeroMain> self(this);
    engine::Ref<game::Room> roomRef(own);
    // This also runs for an empty room, so TRAVEL is sent there too. Hero and room are looked up
    // after the dispatch, which covers a listener that destroys either of them.
    HandleCharFace(*own, [self, roomRef] {
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::TRAVEL, 1, game::CharID::NONE));
        HeroMain* hero = self.Get();
        game::Room* r = roomRef.Get();
        if (hero && r) hero->AfferHandleChar(*r);
    });
}

void HeroMain::HandleCharFace(game::Room& room, Callback callback) {
    CharBase* c = room.CharFace();
    if (!c) {
        if (callback) callback();
        return;
    }
    // ACTION must be set before ActionDetail, because the completion below tests for it and may
    // run before ActionDetail returns, as with a harmful object. Any other status set meanwhile
    // drops the callback.
    SetStatus(Status::ACTION);
    engine::Ref<HeroMain> self(this);
    ActionDetail(*c, [self, callback = std::move(callback)] {
        // After a lost fight the status is DIE and the chain ends here.
        HeroMain* hero = self.Get();
        if (hero && hero->status == Status::ACTION && callback) callback();
    });
}

void HeroMain::ActionDetail(CharBase& charG, Callback callBack) {
    // Each kind is built as its own class (CharFactory), so the kind tells which class this is.
    switch (charG.Kind()) {
        case CharKind::ENEMY:
        case CharKind::BOSS: {
            auto& enemy = static_cast<EnemyNormal&>(charG);
            game::Room* own = Room();
            HeroMove* move = hr_Move.Get();
            // Without a room there is no stand point, and without a HeroMove no walk, so the fight
            // starts where the hero is.
            if (!own || !move) {
                Action_Attack(enemy, std::move(callBack));
                return;
            }
            engine::Ref<HeroMain> self(this);
            engine::Ref<EnemyNormal> enemyRef(&enemy);
            move->DOAnimMove(own->GlobalHeroPositon(), [self, enemyRef, callBack = std::move(callBack)] {
                HeroMain* hero = self.Get();
                EnemyNormal* e = enemyRef.Get();
                // If the enemy disappears during the walk, the step counts as done; otherwise the
                // hero would stay in ACTION with nothing left to end it.
                if (hero && e) {
                    hero->Action_Attack(*e, callBack);
                } else if (hero && callBack) {
                    callBack();
                }
            });
            return;
        }
        case CharKind::WEAPON:
            Action_Weapon(static_cast<WeaponBase&>(charG), std::move(callBack));
            return;
        case CharKind::HARMFUL:
            Action_Harmful(static_cast<HarmfulBase&>(charG), std::move(callBack));
            return;
        case CharKind::CHAR:
        case CharKind::HERO:
            break;
    }
    engine::Log::Warning(fmt::format("[HeroMain] {} is no enemy, weapon or harmful object; nothing to do",
                                     ToString(charG.CharID())));
    if (callBack) callBack();
}

std::string HeroMain::WeaponAnimFamily() const {
    // NONE and WEAPON00_0 both mean bare hands. An id without a weapon template falls back to the
    // same family, so the animation name can still be built.
    if (weaponID == game::CharID::NONE || weaponID == game::CharID::WEAPON00_0)
        return std::string(WEAPON_BARE);
    const WeaponBaseTemplate* weapon = WeaponTemplate(weaponID);
    return weapon ? weapon->animW : std::string(WEAPON_BARE);
}

void HeroMain::Action_Attack(EnemyNormal& enemy, Callback callback) {
    // Both skeletons share one origin: the fight is one animation authored for the pair.
    enemy.transform().SetPosition(transform().Position());
    game::Room* own = Room();
    if (own) own->UnActiveCBOther(enemy);
    const std::string w = WeaponAnimFamily();
    // Copied now because heroDone needs it when the animation ends, and by then the enemy may be
    // gone.
    const int enemyPower = enemy.Power();
    const rules::Encounter fight = rules::Meet(power, enemy.Rule(), enemyPower);
    // Any outcome other than FIGHT_WON is played as a loss, so how equal powers end is decided by
    // rules::Meet alone. A loss leaves the hero's power unchanged.
    const bool victory = fight.outcome == rules::Outcome::FIGHT_WON;
    if (victory) {
        // The outcome holds at once: the beaten enemy no longer counts as the room's first character nor as
        // alive, and its power is the hero's, so a save taken while the fight plays keeps both. The label
        // counts up when the hero's side of the fight ends.
        if (own) own->RemoveChase(enemy);
        power = fight.power;
    } else {
        SetStatus(Status::DIE);
    }
    // One name serves both skeletons. It combines the enemy's typeAni, the result and the weapon
    // family, so the result has to be known before the animation can be chosen.
    const std::string name = PuppetBase::GetAnimByEnemyAndWeapon(enemy.typeAni, victory, w);
    engine::Log::Info(name);
    if (TextNumber* label = txtPower.Get()) label->TurnOnOff(false);

    engine::Ref<HeroMain> self(this);
    engine::Ref<EnemyNormal> enemyRef(&enemy);
    auto heroDone = [self, victory, enemyPower, callback = std::move(callback)] {
        HeroMain* hero = self.Get();
        if (!hero) return;
        if (TextNumber* label = hero->txtPower.Get()) label->TurnOnOff(true);
        if (victory) {
            // The power was credited before the animation began, so this call only adds the sound
            // and starts the label. A hero of 10 who beats an enemy of 5 holds 15 from the start
            // of the fight, while the label counts up to 15 from here.
            hero->TakePower(hero->power, enemyPower > 0);
            if (callback) callback();
        } else {
            hero->SetUpLoser();
        }
    };
    auto enemyDone = [enemyRef, victory] {
        EnemyNormal* e = enemyRef.Get();
        if (!e) return;
        if (victory) {
            // The room is taken before Die, since afterwards the enemy may no longer lead to it.
            engine::Ref<game::Room> enemyRoom(e->Room());
            e->Die(nullptr);
            if (game::Room* r = enemyRoom.Get()) r->ActiveCB();
        } else {
            if (EnemyPuppet* puppet = e->E_Puppet()) puppet->DOAnimIdle(0, true);
            // The play flow hears of the defeat here, when the enemy's side of the animation ends;
            // the hero's own SetUpLoser only sets the status.
            if (IPlayFlow* flow = FindPlayFlow(e->gameObject())) flow->SetUpLoser();
        }
    };
    if (HeroPuppet* puppet = hr_Puppet.Get()) {
        puppet->SetAnimCachePosition(0, name, false, std::move(heroDone), {}, 1.0f, 0.0f, true, false,
                                     !victory);
    } else {
        // Without a puppet nothing is left to wait for, so the result is settled at once.
        heroDone();
    }
    // heroDone may already have run, and its callback can reach code that removes the enemy. The
    // enemy is therefore looked up again through its Ref instead of through the reference
    // parameter.
    if (EnemyNormal* e = enemyRef.Get())
        e->DoAttack(0, name, false, std::move(enemyDone), {}, 1.0f, 0.0f, victory);
}

void HeroMain::Action_Weapon(WeaponBase& weapon, Callback callback) {
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::GETITEM, 1, game::CharID::NONE));
    engine::Ref<HeroMain> self(this);
    engine::Ref<WeaponBase> weaponRef(&weapon);
    auto take = [self, weaponRef, callback = std::move(callback)] {
        WeaponBase* w = weaponRef.Get();
        // A weapon that disappeared during the walk still lets the callback run, so the hero can
        // leave ACTION.
        if (!self.Get() || !w) {
            if (self.Get() && callback) callback();
            return;
        }
        w->Equipment([self, weaponRef, callback](bool taken) {
            HeroMain* hero = self.Get();
            WeaponBase* got = weaponRef.Get();
            if (!hero) return;
            if (!taken || !got) {
                // The hero stays where it walked to; the weapon stays the room's first character.
                if (callback) callback();
                return;
            }
            // The weapon leaves the room before the callback runs, because AfferHandleChar asks
            // CharFace whether anyone is left and would otherwise still find it.
            if (game::Room* r = got->Room()) r->RemoveChase(*got);
            const rules::Encounter took = rules::Meet(hero->power, got->Rule(), got->Power());
            hero->TakePower(took.power, got->Power() > 0);
            // Stored before RealoadSkin, which takes no argument and so has to work from what is
            // already held. GetWeapon keeps the same order.
            hero->weaponID = got->CharID();
            hero->AddItemOnBag(ItemStack(got->itemID, 1));
            HeroPuppet* puppet = hero->hr_Puppet.Get();
            if (puppet) puppet->RealoadSkin();
            PlayClip(got->GetWPSound);
            if (puppet) {
                // The callback waits for the pick-up animation, which keeps the hero in ACTION
                // until it ends.
                puppet->DOAnimGetItemWeapon(0, false, callback);
            } else if (callback) {
                callback();
            }
        });
    };
    if (HeroMove* move = hr_Move.Get()) {
        move->DOAnimMove(weapon.transform().Position(), std::move(take));
    } else {
        take();
    }
}

void HeroMain::Action_Harmful(HarmfulBase& harmful, Callback callback) {
    // Taken off the room's list first, so that the callback finds the next character or an empty
    // room.
    harmful.Harmful();
    const rules::Encounter met = rules::Meet(power, harmful.Rule(), harmful.Power());
    // A "+5" object met as ADDED counts as a gain and gets the add sound; a "-3" trap fails the
    // second test and only moves the label.
    TakePower(met.power, met.outcome == rules::Outcome::ADDED && harmful.Power() > 0);
    if (callback) callback();
}

void HeroMain::AfferHandleChar(game::Room& room) {
    SetStatus(Status::IDLE);
    PlayIdle();
    // With two characters in the room, the first handling stops here with the hero ready in IDLE;
    // the second gets past this test, and the play flow is told before the EventClearFloor
    // listeners.
    if (room.CharFace()) return;
    if (IPlayFlow* flow = FindPlayFlow(room.gameObject())) flow->AffterClearFloor(room);
    EventDispatcher::Dispatch(EventKey::EventClearFloor());
}

void HeroMain::HeroChangeRoom(game::Room& room) {
    // The old room is left first, while Room() still names it; HeroComeIn then moves the hero
    // under the new one.
    if (game::Room* own = Room()) own->HeroComeOut();
    room.HeroComeIn(*this, nullptr);
}

void HeroMain::SetUpComBack(bool doHandleFloor, bool positionHero) {
    if (positionHero) {
        if (game::Room* own = Room()) transform().SetPosition(own->GlobalHeroPositon());
    }
    SetStatus(Status::IDLE);
    PlayIdle();
    // Last, because HandleFloor may set ACTION and start a walk, which the idle set-up above would
    // overwrite.
    if (doHandleFloor) HandleFloor();
}

void HeroMain::SetupSelect(bool start, Callback callback) {
    HeroPuppet* puppet = hr_Puppet.Get();
    if (start) {
        SetStatus(Status::SELECT);
        if (puppet) puppet->DOAnimSelection(0, true);
        if (callback) callback();
        return;
    }
    engine::Ref<HeroMain> self(this);
    // The hero stays in SELECT until the end animation completes; without a puppet that is at
    // once.
    auto ended = [self, callback = std::move(callback)] {
        HeroMain* hero = self.Get();
        if (!hero) return;
        hero->PlayIdle();
        hero->SetStatus(Status::IDLE);
        if (callback) callback();
    };
    if (puppet) {
        puppet->DoAnimSelectionEnd(0, false, std::move(ended));
    } else {
        ended();
    }
}

// Takes the new total, not a difference: AddPower(5) at power 10 arrives here as 15. The field is
// stored before CountPower, which reads it for the label.
void HeroMain::TakePower(int newPower, bool gain) {
    if (gain) {
        if (HeroSound* sound = hr_Sound.Get()) sound->PlaySoundAddPower();
    }
    power = newPower;
    CountPower();
}

void HeroMain::AddPower(int add) {
    // The gain flag follows the sign of the argument: at power 3, adding -5 stops at 0 and stays
    // silent.
    TakePower(rules::AddedPower(power, add), add > 0);
}

void HeroMain::MutiblePower(int mutible) {
    // At power 7, a `mutible` of 3 gives 21, and -2 gives 4, since 3.5 is rounded up.
    TakePower(rules::MultipliedPower(power, mutible), false);
}

void HeroMain::DoAddPower() {
    SetStatus(Status::ACTION);
    if (HeroPuppet* puppet = hr_Puppet.Get()) puppet->DOAnimRun(0, true);
}

void HeroMain::GetWeapon(game::CharID id, int add) {
    // For an id that names no weapon the lookup gives null, and the other overload then returns
    // without changing anything.
    GetWeapon(WeaponTemplate(id), add);
}

void HeroMain::GetWeapon(const WeaponBaseTemplate* weapon, int add) {
    if (!weapon) return;
    PlayClip(weapon->GetWPSound.empty() ? nullptr : engine::LoadClip(weapon->GetWPSound));
    // Unlike Action_Weapon, this path puts nothing in the bag and plays no pick-up animation; the
    // hero goes straight to IDLE.
    AddPower(add);
    weaponID = weapon->charID;
    if (HeroPuppet* puppet = hr_Puppet.Get()) puppet->RealoadSkin();
    SetStatus(Status::IDLE);
    PlayIdle();
}

void HeroMain::AddItemOnBag(const ItemStack& itemStack) {
    auto it = std::find_if(lstItemBag.begin(), lstItemBag.end(),
                           [&](const ItemStack& s) { return s.itemID == itemStack.itemID; });
    if (it == lstItemBag.end()) {
        // A new entry starts at 0 and goes through the same Add as an existing one, so both follow
        // the same saturating rule. Adding 3 to an entry of 2 leaves one entry of 5. The iterator
        // is taken afresh because emplace_back may move the storage.
        lstItemBag.emplace_back(itemStack.itemID, 0);
        it = std::prev(lstItemBag.end());
    }
    it->Add(itemStack.amount);
}

void HeroMain::SetUpWin() {
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LEVEL, 1, game::CharID::NONE));
    SetStatus(Status::WIN);
    if (HeroPuppet* puppet = hr_Puppet.Get()) puppet->DOAnimWin(0, true);
}

void HeroMain::SetUpLoser() {
    SetStatus(Status::DIE);
}

}  // namespace game
