/*
 * Turns authored screen values into item ids and stacks. ReadItemStacks passes each object in a
 * list to ReadItemStack, which gets the id from ReadItemID; bad input is logged or falls back to a
 * default, so one wrong entry does not cost the rest of the list.
 */
#include "game/ui/widgets/ItemReads.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.hpp"
#include "game/core/ItemID.hpp"

namespace game {

ItemID ReadItemID(const engine::AuthoredValues& node) {
    // A null node gives NONE without a warning, unlike a value that is present but wrong.
    if (node.IsNull()) return ItemID::NONE;
    const nlohmann::ordered_json& json = node.Json();
    // A fraction such as 1.5 is neither integer nor string and ends in the warning below, as does
    // an integer that is no defined id.
    if (json.is_number_integer()) {
        const auto id = static_cast<ItemID>(json.get<int>());
        if (IsDefined(id)) return id;
    } else if (json.is_string()) {
        if (auto id = ParseItemID(json.get<std::string>())) return *id;
    }
    engine::Log::Warning("[UI] " + json.dump() + " names no item; read as NONE");
    return ItemID::NONE;
}

ItemStack ReadItemStack(const engine::AuthoredValues& node, ItemStack def) {
    if (!node.IsObject()) return def;
    // Each field falls back on its own, but an itemID that is present and unknown becomes NONE,
    // not the default's item.
    return ItemStack(node.Has("itemID") ? ReadItemID(node["itemID"]) : def.itemID,
                     node.Int("amount", def.amount));
}

std::vector<ItemStack> ReadItemStacks(const engine::AuthoredValues& values, std::string_view key) {
    std::vector<ItemStack> stacks;
    const engine::AuthoredValues list = values[key];
    for (size_t i = 0; i < list.Size(); ++i) {
        const engine::AuthoredValues entry = list.At(i);
        if (!entry.IsObject()) {
            engine::Log::Warning("[UI] " + std::string(key) + " entry " + std::to_string(i) +
                                 " is not an item stack; left out");
            continue;
        }
        stacks.push_back(ReadItemStack(entry));
    }
    return stacks;
}

}  // namespace game
