#pragma once
// PlayerData: the player's persistent state outside a level in progress, as "GameData.dat" stores it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.hpp"
#include "game/core/ItemID.hpp"
#include "game/data/ItemStack.hpp"
#include "game/data/QuestMSave.hpp"
#include "game/data/SaveDailyReward.hpp"
#include "game/data/SpinSave.hpp"

namespace game {

/// The player record: next level, inventory, selected skin, ad-shop counters, spin and daily-reward records,
/// quests, days online and one-time flags. Fields are in file order. Operations change the record in memory;
/// on the record the DataManager holds, a change the player would miss (a level passed, items gained or
/// spent, a skin chosen) also asks the manager to write it at the end of the frame. Amount arithmetic
/// saturates at the int limits.
///
/// A default PlayerData holds the new player's values with empty date stamps; NewPlayer stamps them.
struct PlayerData {
    /// The first day, the last day the game was started on and how many later days it was started on.
    struct SaveTime {
        std::string firstTime;
        std::string lastTimeOnline;
        int dayOnline = 0;

        SaveTime() = default;
        /// Both stamps `today`.
        explicit SaveTime(engine::DateTime today);

        static engine::DateTime ConvertToDateTime(std::string_view value);
        /// On a start on another day than lastTimeOnline (later or earlier): stamp today, publish the LOGIN
        /// quest event and count the day (saturating). True when it was another day.
        bool CheckDayOnline();

        bool operator==(const SaveTime&) const = default;
    };

    int Level = 0;  // the next level to play, 0-based
    std::vector<ItemStack> Eventory{{ItemID::Skin_00, 1}, {ItemID::COIN, 10}};
    std::vector<ItemStack> SaveADShop{{ItemID::COIN, 0}, {ItemID::GEM, 0}, {ItemID::CRYSTAL, 0}};
    game::SpinSave SpinSave;
    SaveDailyReward DailyRewardSave;
    game::QuestMSave QuestMSave;
    ItemID SkinID = ItemID::Skin_00;
    std::vector<int> lstIDRoom;  // owned castle rooms (RoomData ids); nothing adds to it
    SaveTime saveTime;
    bool ShowCreative = false;  // the level-2 intro has been shown
    bool RateApp = false;       // the player has rated the game
    int TurnWatchReward = 0;    // rewarded ads whose revenue was reported

    /// The record of a first start at `now`: the spin cool-down starts now, the day stamps are today. It
    /// publishes nothing; the data manager announces the new player's login.
    static PlayerData NewPlayer(engine::DateTime now);

    /// Adds the stack's amount to the inventory and publishes IteamChange. A negative amount is refused
    /// with a warning ("Add COIN negative -3"): false, and nothing changes (paying is RemoveItem).
    bool AddItem(const ItemStack& itemStack);
    /// Each stack in turn; each negative one is refused with its warning.
    void AddItem(const std::vector<ItemStack>& itemStacks);
    /// Takes the stack's amount away when the stock holds at least that much; spending coins or gems
    /// publishes its quest event. Publishes IteamChange. A negative amount, which would add to the stock, is
    /// refused with a warning: false, and nothing changes.
    bool RemoveItem(const ItemStack& itemStack);
    /// The inventory holds more than 0 of the item (an item never seen gives false and adds no stack).
    bool Enought(ItemID itemID) const;
    /// The inventory's own stack of the item, appended with 0 when missing. The reference is valid until
    /// the next stack is appended.
    ItemStack& GetItemSaveByItemId(ItemID itemID);
    /// The same for the ad-shop counters.
    ItemStack& GetItemSaveByItemIdADShop(ItemID itemID);
    /// Level becomes level + 1 (at most INT_MAX) when `level` is at or past it; a replayed lower level
    /// changes nothing.
    void PassLevel(int level);
    /// Selects the skin; a change publishes EventSkinChange, choosing the selected skin again nothing.
    void SetSkinID(ItemID id);
    /// Renews the quest periods that are due (QuestMSave::CompareDate).
    void GetUpDateQuest();

    bool operator==(const PlayerData&) const = default;
};

}  // namespace game
