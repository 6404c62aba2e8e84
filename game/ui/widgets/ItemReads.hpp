#pragma once
// Reading item stacks from the authored values of screens ("lstReward": [{"itemID": "COIN", "amount": 100}]).

#include <string_view>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "game/data/ItemStack.hpp"

namespace game {

/// {"itemID": "COIN" | 1, "amount": 100}; `def` when the node is no object. An unknown item is logged and
/// read as NONE.
ItemStack ReadItemStack(const engine::AuthoredValues& node, ItemStack def = {});
/// The stacks of the list under `key`, in order; entries that are not objects are logged and left out.
std::vector<ItemStack> ReadItemStacks(const engine::AuthoredValues& values, std::string_view key);
/// An item id written as its name ("GEM") or integer; NONE (logged) for anything else.
ItemID ReadItemID(const engine::AuthoredValues& node);

}  // namespace game
