#include "game/data/PlayerData.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/RecordTime.hpp"

namespace game {
namespace {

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

// A change the player would miss after a crash: the manager writes its record at the end of the frame. A
// record it does not hold (a copy, a test's own) asks nothing.
void NoteChange(const PlayerData& data) {
    if (!engine::Engine::HasCurrent()) return;
    DataManager* manager = DataManager::Find();
    if (manager && manager->LoadedPlayerData() == &data) manager->MarkChanged();
}

}  // namespace

PlayerData::SaveTime::SaveTime(engine::DateTime today)
    : firstTime(ToDateText(today.Date())), lastTimeOnline(ToDateText(today.Date())) {}

engine::DateTime PlayerData::SaveTime::ConvertToDateTime(std::string_view value) {
    return ParseDateText(value);
}

bool PlayerData::SaveTime::CheckDayOnline() {
    const engine::DateTime today = RecordToday();
    if (today == ConvertToDateTime(lastTimeOnline).Date()) return false;
    lastTimeOnline = ToDateText(today);
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LOGIN, 1, CharID::NONE));
    dayOnline = SaturatingAdd(dayOnline, 1);
    return true;
}

PlayerData PlayerData::NewPlayer(engine::DateTime now) {
    PlayerData data;
    data.SpinSave = game::SpinSave(now);
    data.QuestMSave = game::QuestMSave::NewPlayer(now);
    data.saveTime = SaveTime(now);
    return data;
}

bool PlayerData::AddItem(const ItemStack& itemStack) {
    if (itemStack.amount < 0) {
        engine::Log::Warning(fmt::format("Add {} negative {}", ToString(itemStack.itemID), itemStack.amount));
        return false;
    }
    const std::size_t i = StackIndex(Eventory, itemStack.itemID);
    Eventory[i].amount = SaturatingAdd(Eventory[i].amount, itemStack.amount);
    NoteChange(*this);
    EventDispatcher::Dispatch(EventKey::IteamChange(itemStack.itemID, Eventory[i].amount, itemStack.amount));
    return true;
}

void PlayerData::AddItem(const std::vector<ItemStack>& itemStacks) {
    for (const ItemStack& stack : itemStacks) AddItem(stack);
}

bool PlayerData::RemoveItem(const ItemStack& itemStack) {
    if (itemStack.amount < 0) {
        // Spending a negative amount would add to the stock.
        engine::Log::Warning(
            fmt::format("Remove {} negative {}", ToString(itemStack.itemID), itemStack.amount));
        return false;
    }
    const std::size_t i = StackIndex(Eventory, itemStack.itemID);
    if (Eventory[i].amount < itemStack.amount) return false;
    if (itemStack.itemID == ItemID::COIN) {
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::SPENTCOIN, itemStack.amount, CharID::NONE));
    } else if (itemStack.itemID == ItemID::GEM) {
        EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::SPENTGEM, itemStack.amount, CharID::NONE));
    }
    Eventory[i].amount = SaturatingSub(Eventory[i].amount, itemStack.amount);
    NoteChange(*this);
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
    if (level < Level) return;
    Level = SaturatingAdd(level, 1);
    NoteChange(*this);
}

void PlayerData::SetSkinID(ItemID id) {
    if (id == SkinID) return;
    const ItemID before = SkinID;
    SkinID = id;
    NoteChange(*this);
    EventDispatcher::Dispatch(EventKey::EventSkinChange(before, id));
}

void PlayerData::GetUpDateQuest() {
    QuestMSave.CompareDate();
}

}  // namespace game
