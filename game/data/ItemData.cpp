/*
 * Turns one parsed JSON item asset into the matching item record. The class name is settled first,
 * because it decides which object is allocated and which extra fields are read; the fields common
 * to all items are filled in last, through the base pointer. A value that is not an object and an
 * unknown class both end early with no record and a reason in `unusable`.
 */
#include "game/data/ItemData.hpp"

#include <nlohmann/json.hpp>

#include "engine/object/Resources.hpp"
#include "game/data/AssetReader.hpp"

namespace game {

std::unique_ptr<ItemData> ReadItemData(const engine::Asset& asset, AssetIssues* issues,
                                       std::string& unusable) {
    const detail::Json& json = asset.values.Json();
    if (!json.is_object()) {
        unusable = "an item asset must be a JSON object";
        return nullptr;
    }
    const detail::AssetReader reader(asset.name, issues);
    const std::string cls = reader.String(json, "class", ItemData::CLASS_NAME);

    std::unique_ptr<ItemData> item;
    if (cls == ItemData::CLASS_NAME) {
        item = std::make_unique<ItemData>();
    } else if (cls == SkinItemData::CLASS_NAME) {
        auto skin = std::make_unique<SkinItemData>();
        skin->skeletonAsset = reader.String(json, "skeletonAsset", "");
        skin->nameSkin = reader.String(json, "nameSkin", "");
        // A skin without a price object keeps the Price it was constructed with.
        if (const auto* price = reader.Object(json, "price")) {
            reader.Enum(*price, "Type", "price", ParsePriceType, skin->price.Type);
            skin->price.ItemStackDetail = reader.Stack(*price, "ItemStackDetail", {}, "price");
            skin->price.LevelDetail = reader.Int(*price, "LevelDetail", 0, "price");
        }
        // Converting to the base pointer hides the skin's own members, so they are filled in
        // before this move.
        item = std::move(skin);
    } else if (cls == WeaponItemData::CLASS_NAME) {
        auto weapon = std::make_unique<WeaponItemData>();
        reader.Enum(json, "weaponBase", {}, ParseCharID, weapon->weaponBase);
        item = std::move(weapon);
    } else {
        unusable = "unknown item class \"" + cls + "\"";
        return nullptr;
    }
    item->name = asset.name;
    reader.Enum(json, "itemID", {}, ParseItemID, item->itemID);
    item->icon = reader.String(json, "icon", "");
    item->description = reader.String(json, "description", "");
    return item;
}

}  // namespace game
