#pragma once
// HeroMain: the player's character in a level: its power, weapon, skin and bag, the status that keeps input
// out while an action runs, and the rules of every encounter in a room.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.hpp"
#include "game/core/CharID.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/ItemID.hpp"
#include "game/data/ItemStack.hpp"
#include "game/gameplay/CharBase.hpp"

namespace engine {
class GameObject;
}

namespace game {

class EnemyNormal;
class HarmfulBase;
class HeroMove;
class HeroPuppet;
class HeroSound;
class WeaponBase;
struct WeaponBaseTemplate;

/// The hero. What an encounter does and the power arithmetic (saturating at the int range) are the rules
/// model's (game/rules/Encounter); the hero plays them out.
class HeroMain : public CharBase {
public:
    using Callback = std::function<void()>;
    static constexpr CharKind KIND = CharKind::HERO;
    static constexpr bool IsKind(CharKind kind) { return kind == KIND; }
    CharKind Kind() const override { return KIND; }

    enum class Status : int {
        HELLO = 0,   // the level is being presented; input ignores the hero
        IDLE = 1,    // ready for input
        ACTION = 2,  // walking, fighting, taking something, teleporting
        WIN = 3,
        DIE = 4,
        SELECT = 5,  // lifted and dragged
    };

    /// The bare-handed fight family.
    static constexpr std::string_view WEAPON_BARE = "weapon00";

    // Authored.
    engine::Ref<HeroPuppet> hr_Puppet;
    engine::Ref<HeroSound> hr_Sound;
    engine::Ref<HeroMove> hr_Move;
    engine::Ref<engine::GameObject> arrow;  // the "ready" indicator, shown only while IDLE

    HeroPuppet* Hr_Puppet() const { return hr_Puppet.Get(); }
    HeroMove* Hr_Move() const { return hr_Move.Get(); }
    Status STTHero() const { return status; }
    /// NONE or WEAPON00_0: bare-handed.
    game::CharID WeaponID() const { return weaponID; }
    ItemID SkinID() const { return skinID; }
    const std::vector<ItemStack>& LstItemBag() const { return lstItemBag; }
    /// Replaces the bag (a level save restores it).
    void SetLstItemBag(std::vector<ItemStack> bag) { lstItemBag = std::move(bag); }

    // ---- Status
    /// Stores the status; the arrow shows exactly in IDLE.
    void SetStatus(Status a);

    // ---- Set-up
    /// IDLE (directly), idle animation, bare-handed, the player's skin alone, empty bag.
    void SetUpDefault() override;

    // ---- Room handling
    /// Resolves the first character of the own room; a completed handling sends TRAVEL and ends in
    /// AfferHandleChar.
    void HandleFloor();
    /// Resolves `room`'s first character (ACTION meanwhile), then `callback` unless the hero lost (DIE).
    /// With nobody there, `callback` at once.
    void HandleCharFace(game::Room& room, Callback callback);
    /// By the character's kind: fights an enemy (after walking to the stand point), takes a weapon or
    /// undergoes a harmful object. A won fight credits the enemy's power as soon as it is decided.
    void ActionDetail(CharBase& charG, Callback callBack);
    /// IDLE, idle animation; if the room is now empty, the play flow's victory test and EventClearFloor.
    void AfferHandleChar(game::Room& room);
    /// Leaves the own room and enters `room` (reparenting, unlocking, EventHeroChangeRoom); the position is
    /// not changed.
    void HeroChangeRoom(game::Room& room);
    /// Optionally back to the stand point, IDLE, idle animation, then optionally HandleFloor.
    void SetUpComBack(bool doHandleFloor, bool positionHero);
    /// start: SELECT and the select loop, then `callback` at once. Otherwise the select-end animation, then
    /// idle, IDLE and `callback`.
    void SetupSelect(bool start, Callback callback);

    // ---- Power
    /// power = max(0, power + `power`) with the add sound for a gain; the label counts over 0.5 s.
    void AddPower(int power);
    /// `mutible` >= 1 multiplies; otherwise divides by -`mutible`, rounding up. No floor, no sound.
    void MutiblePower(int mutible);
    /// ACTION (directly) and the run animation, looping.
    void DoAddPower();

    // ---- Weapons and bag
    /// The catalogue's weapon of that id, if it is one.
    void GetWeapon(game::CharID weaponID, int power);
    /// Equips the weapon: its sound, `power` added, its skin over the player's, IDLE and idle. Null: nothing.
    void GetWeapon(const WeaponBaseTemplate* weapon, int power);
    /// One bag entry per item: the amount is added to it (saturating), or to a new entry.
    void AddItemOnBag(const ItemStack& itemStack);

    // ---- End of level
    /// LEVEL quest event, WIN (directly) and a win pose, looping.
    void SetUpWin();
    /// DIE (directly).
    void SetUpLoser();

    /// The fight animation family of the held weapon: "weapon00" bare-handed, else the catalogue weapon's
    /// `animW`.
    std::string WeaponAnimFamily() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Action_Attack(EnemyNormal& enemy, Callback callback);
    void Action_Weapon(WeaponBase& weapon, Callback callback);
    void Action_Harmful(HarmfulBase& harmful, Callback callback);
    void OnSkinChange(const EventKey::EventSkinChange& change);
    void PlayIdle();
    /// The label counts to the power now held.
    void CountPower();
    /// Holds `newPower`, with the add sound when it came from adding a positive amount; the label counts.
    void TakePower(int newPower, bool gain);

    Status status = Status::IDLE;
    game::CharID weaponID = game::CharID::WEAPON00_0;
    ItemID skinID = ItemID::Skin_00;
    std::vector<ItemStack> lstItemBag;
};

std::string ToString(HeroMain::Status status);
std::optional<HeroMain::Status> ParseHeroStatus(std::string_view name);

}  // namespace game
