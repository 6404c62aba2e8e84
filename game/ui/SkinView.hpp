#pragma once
// SkinView: one card of the shop: a skin's live preview, its name, and what the player can do with it (buy
// it, put it on, nothing when it is worn).

#include <functional>
#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/core/EventKey.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DisplayObjects;
class ItemStackView;
class PuppetUIBase;
struct ItemData;
struct SkinItemData;

/// Cards come from the object pool and are reused: the shop sets `itemData` and `onSelect`, then OnStart.
/// The card shows one of three states: the skin worn now (no button), a skin owned (the use button), a skin
/// to buy (the buy group with its price). While active it follows `EventKey::EventSkinChange`, and every
/// activation shows the state afresh, so a card of a tab that was hidden during a change is right when its
/// tab opens. The objects named after the fields below the card are found when it wakes.
class SkinView : public engine::Component {
public:
    /// The text table's ids of the skins' names are this prefix and the item's name ("skin.Skin_01").
    static constexpr const char* NAME_TEXT_PREFIX = "skin.";

    // Authored.
    engine::Ref<engine::Button> btn_Select;
    engine::Ref<engine::Button> btn_Buy;
    engine::Ref<engine::Button> btn_Use;
    /// Object 0: the buy group (btn_Buy and the price); object 1: btn_Use.
    engine::Ref<DisplayObjects> displayObj;
    /// The price.
    engine::Ref<ItemStackView> itemView;
    engine::Ref<PuppetUIBase> puppetBase;
    /// The skin's name, and the mark of the skin worn now (no button there, but the player sees why).
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::GameObject> iconEquipped;

    /// The skin shown; none shows no state at all.
    const game::ItemData* itemData = nullptr;
    /// Set by the shop: previews the card's skin on the shop's large hero.
    std::function<void(SkinView&)> onSelect;

    const game::ItemData* ItemData() const { return itemData; }
    void SetItemData(const game::ItemData* item) { itemData = item; }
    /// The card's skin as a skin, or none.
    const SkinItemData* Skin() const;

    /// Show, then the card's own preview in the skin, idling.
    void OnStart();
    /// The state of the card (see the class).
    void Show();
    /// Pays the price, then puts the skin on; short of currency: the notice "不足！   " and no change.
    void OnBuyItem();
    /// Previews the skin, adds one of it to the inventory and wears it.
    void OnUseItem();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSkinChange(const EventKey::EventSkinChange& e);
    void OnLanguageChange(const EventKey::LanguageChange&);
    void ShowName();
};

}  // namespace game
