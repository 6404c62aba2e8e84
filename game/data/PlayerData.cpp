/*
 * Changes the player record in memory and tells the rest of the game about it through events. The
 * inventory and the ad-shop counters are plain lists of stacks, both searched by StackIndex, which
 * appends what is missing. Stock changes made through AddItem and RemoveItem follow one path: find
 * the stack, check that the stock suffices, saturate the sum, then publish the new amount. Code
 * that writes through the references from GetItemSaveByItemId skips the check and the event.
 */
#include "game/data/PlayerData.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/RecordTime.hpp"

namespace game {
namespace {

// Serves both as the settings key and as the name of the analytics property.
constexpr const char* TOTAL_SPENT = "total_spent";

// `a - b` cut to the int range (b may be INT_MIN, whose negation does not fit).
int SaturatingSub(int a, int b) {
    // Widening first keeps the subtraction exact: 5 - INT_MIN is 2147483653, which is then cut to
    // INT_MAX.
    const int64_t v = static_cast<int64_t>(a) - b;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

// Position of the item's stack, appending an empty one when missing. An index, not a reference: subscribers
// of the events published afterwards may append stacks of their own.
std::size_t StackIndex(std::vector<ItemStack>& stacks, ItemID itemID) {
    auto it = std::find_if(stacks.begin(), stacks.end(),
                           [itemID](const ItemStack& s) { return s.itemID == itemID; });
    if (it != stacks.end()) return static_cast<std::size_t>(it - stacks.begin());
    stacks.emplace_back(itemID, 0);
    return stacks.size() - 1;
}

// Coins taken away through AddItem move the "total_spent" setting by the (negative) amount, and the
// analytics user property follows it.
void CountCoinsSpent(int amount) {
    engine::KeyValueSettings& settings = engine::Engine::Current().GetPlatform().Settings();
    // The total runs downwards: from 0, deductions of 30 and 20 coins leave -30 and then -50.
    const int total = SaturatingAdd(settings.GetInt(TOTAL_SPENT, 0), amount);
    settings.SetInt(TOTAL_SPENT, total);
    if (const DataManager* manager = DataManager::Instance())
        manager->SetProperty(TOTAL_SPENT, std::to_string(total));
}

}  // namespace

PlayerData::SaveTime::SaveTime(engine::DateTime today)
    : firstTime(ToDateText(today.Date())), lastTimeOnline(ToDateText(today.Date())) {}

engine::DateTime PlayerData::SaveTime::ConvertToDateTime(std::string_view value) {
    return ParseDateText(value);
}

void PlayerData::SaveTime::CheckDayOnline() {
    const engine::DateTime today = RecordToday();
    if (today == ConvertToDateTime(lastTimeOnline).Date()) return;
    // Stamped before the event goes out, so a listener that calls this method again finds today's
    // date and returns.
    lastTimeOnline = ToDateText(today);
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LOGIN, 1, CharID::NONE));
    dayOnline = SaturatingAdd(dayOnline, 1);
}

PlayerData PlayerData::NewPlayer(engine::DateTime now) {
    PlayerData data;
    data.SpinSave = game::SpinSave(now);
    data.QuestMSave = game::QuestMSave::NewPlayer(now);
    data.saveTime = SaveTime(now);
    return data;
}

// Tests the stock before anything is deducted: with 5 in stock, -8 is refused (5 < 8) and -5
// leaves 0. The stack is indexed anew at each use because appending may move the list's storage.
bool PlayerData::AddItem(const ItemStack& itemStack) {
    const std::size_t i = StackIndex(Eventory, itemStack.itemID);
    if (itemStack.amount < 0) {
        // Compared in 64 bits: the deduction of INT_MIN has no int negation.
        if (static_cast<int64_t>(Eventory[i].amount) < -static_cast<int64_t>(itemStack.amount)) return false;
        if (itemStack.itemID == ItemID::COIN) CountCoinsSpent(itemStack.amount);
    }
    Eventory[i].amount = SaturatingAdd(Eventory[i].amount, itemStack.amount);
    EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.itemID, Eventory[i].amount, itemStack.amount));
    return true;
}

void PlayerData::AddItem(const std::vector<ItemStack>& itemStacks) {
    for (const ItemStack& stack : itemStacks) {
        if (stack.amount < 0) {
            engine::Log::Warning(fmt::format("Add {} negative {}", ToString(stack.itemID), stack.amount));
        }
        // The result is not looked at: a refused deduction does not stop the stacks after it.
        AddItem(stack);
    }
}

// Unlike a negative AddItem, this leaves the "total_spent" setting alone. The quest event goes out
// before the stock is reduced, so its listeners still see the old amount; IteamChange follows with
// the new one.
bool PlayerData::RemoveItem(const ItemStack& itemStack) {
    const std::size_t i = StackIndex(Eventory, itemStack.itemID);
    if (Eventory[i].amount < itemStack.amount) return false;
    if (itemStack.itemID == ItemID::COIN) {
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::SPENTCOIN, itemStack.amount, CharID::NONE));
    } else if (itemStack.itemID == ItemID::GEM) {
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::SPENTGEM, itemStack.amount, CharID::NONE));
    }
    Eventory[i].amount = SaturatingSub(Eventory[i].amount, itemStack.amount);
    EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.itemID, Eventory[i].amount, itemStack.amount));
    return true;
}

bool PlayerData::Enought(ItemID itemID) const {
    // The first stack of the item decides, as GetItemSaveByItemId hands out the first.
    auto it = std::find_if(Eventory.begin(), Eventory.end(),
                           [itemID](const ItemStack& s) { return s.itemID == itemID; });
    return it != Eventory.end() && it->amount > 0;
}

ItemStack& PlayerData::GetItemSaveByItemId(ItemID itemID) {
    return Eventory[StackIndex(Eventory, itemID)];
}

ItemStack& PlayerData::GetItemSaveByItemIdADShop(ItemID itemID) {
    return SaveADShop[StackIndex(SaveADShop, itemID)];
}

void PlayerData::PassLevel(int level) {
    // With Level at 3, passing level 3 gives 4 and passing level 1 changes nothing.
    if (level >= Level) Level = SaturatingAdd(level, 1);
}

void PlayerData::SetSkinID(ItemID id) {
    if (id == SkinID) return;
    const ItemID before = SkinID;
    // Set before the event, so listeners that read SkinID already get the new skin.
    SkinID = id;
    EventDispatcher::Dispatch(EventKey::EventSkinChange(before, id));
}

void PlayerData::GetUpDateQuest() {
    QuestMSave.CompareDate();
}

}  // namespace game
