#pragma once
// ItemData and its subclasses: the authored description of every item the player can own.

#include <memory>
#include <string>
#include <string_view>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/data/Price.hpp"

namespace engine {
struct Asset;
}

namespace game {

class AssetIssues;

/// An item's authored description: which item, its icon and the text shown with it.
struct ItemData {
    static constexpr std::string_view CLASS_NAME = "ItemData";

    virtual ~ItemData() = default;
    virtual std::string_view ClassName() const { return CLASS_NAME; }

    std::string name;  // the asset name ("Items/COIN")
    ItemID itemID = ItemID::NONE;
    std::string icon;
    std::string description;
};

/// A hero skin: the skeleton it belongs to, the skin's name inside it and its shop price.
struct SkinItemData : ItemData {
    static constexpr std::string_view CLASS_NAME = "SkinItemData";
    std::string_view ClassName() const override { return CLASS_NAME; }

    std::string skeletonAsset;
    std::string nameSkin;  // "skin/skin_03"
    Price price;
};

/// A weapon item: the weapon character template it stands for, found in the character catalogue.
struct WeaponItemData : ItemData {
    static constexpr std::string_view CLASS_NAME = "WeaponItemData";
    std::string_view ClassName() const override { return CLASS_NAME; }

    CharID weaponBase = CharID::NONE;
};

/// Builds the record an "Items" asset describes; its "class" picks the subclass (ItemData when absent).
/// None, with `unusable` saying why, when the asset is not an object or names an unknown class.
std::unique_ptr<ItemData> ReadItemData(const engine::Asset& asset, AssetIssues* issues,
                                       std::string& unusable);

}  // namespace game
