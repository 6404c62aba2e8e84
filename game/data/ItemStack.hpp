#pragma once
// ItemStack: an amount of one item, as rewards, prices, the inventory and the bag carry it.

#include <concepts>
#include <type_traits>

#include "game/core/ItemID.hpp"

namespace game {

struct ItemData;

/// How many of which item. Amount arithmetic saturates at the 32-bit limits instead of overflowing, so a
/// doubled huge reward stays the largest amount rather than turning negative.
struct ItemStack {
    ItemID itemID = ItemID::NONE;
    int amount = 0;

    ItemStack() = default;
    ItemStack(ItemID id, int amt) : itemID(id), amount(amt) {}

    /// Adds `amout` (may be negative), saturating.
    void Add(int amout);
    /// A new stack of the same item holding amount x n, saturating; this stack is unchanged.
    ItemStack operator*(int n) const;
    /// The catalogue entry of the item, or none when there is no DataManager or no entry.
    const game::ItemData* ItemData() const;

    bool operator==(const ItemStack&) const = default;
};

/// The fields of a stack in file order ("itemID", "amount"): the one list every save that holds stacks reads
/// and writes them by (see engine/platform/RecordFields.hpp).
template <class V, class S>
requires std::same_as<std::remove_const_t<S>, ItemStack>
void ItemStackFields(V& v, S& stack) {
    v("itemID", stack.itemID);
    v("amount", stack.amount);
}

/// `a + b` and `a * b` cut to the int range.
int SaturatingAdd(int a, int b);
int SaturatingMul(int a, int b);

}  // namespace game
