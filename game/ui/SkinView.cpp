/*
 * Draws one shop card and carries out its buttons. Awake connects the buttons once; after that the
 * shop sets the item and the callback and calls OnStart. Show derives the card's state from the
 * player data each time and keeps no copy of it, so it can be called again whenever something
 * changed. Buying pays first and then runs the same path as using, which previews, adds and wears
 * the skin. The skin change event then brings the affected cards back to Show.
 */
#include "game/ui/SkinView.hpp"

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/DisplayObjects.hpp"
#include "game/ui/widgets/ItemStackView.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"

namespace game {

namespace {

// Indexes into the objects of `displayObj`; the authored order there has to match these two.
constexpr int BUY_GROUP = 0;
constexpr int USE_BUTTON = 1;

// Null when there is no DataManager or it has no player; callers test for it.
PlayerData* Player() {
    DataManager* data = DataManager::Find();
    return data ? data->PlayerData() : nullptr;
}

}  // namespace

void SkinView::Awake() {
    engine::GameObject& root = gameObject();
    if (!btn_Select) btn_Select = FindNamed<engine::Button>(root, "btn_Select");
    if (!btn_Buy) btn_Buy = FindNamed<engine::Button>(root, "btn_Buy");
    if (!btn_Use) btn_Use = FindNamed<engine::Button>(root, "btn_Use");
    if (!displayObj) displayObj = FindNamed<DisplayObjects>(root, "displayObj");
    if (!itemView) itemView = FindNamed<ItemStackView>(root, "itemView");
    if (!puppetBase) puppetBase = FindNamed<PuppetUIBase>(root, "puppetBase");
    if (!txtName) txtName = FindNamed<engine::Text>(root, "txtName");
    if (!iconEquipped) {
        if (engine::GameObject* mark = FindNamedChild(root, "iconEquipped"))
            iconEquipped = engine::Ref<engine::GameObject>(mark);
    }

    // Connected once: a pooled card keeps its buttons from one shop to the next.
    engine::Ref<SkinView> self(this);
    if (engine::Button* select = btn_Select.Get())
        select->onClick.AddListener([self] {
            // `onSelect` is tested at the click and not when connecting, because the shop sets it
            // after the card has woken.
            if (self && self->onSelect) self->onSelect(*self);
        });
    if (engine::Button* buy = btn_Buy.Get())
        buy->onClick.AddListener([self] {
            if (self) self->OnBuyItem();
        });
    if (engine::Button* use = btn_Use.Get())
        use->onClick.AddListener([self] {
            if (self) self->OnUseItem();
        });
}

void SkinView::OnEnable() {
    EventDispatcher::AddListener(this, &SkinView::OnSkinChange);
    EventDispatcher::AddListener(this, &SkinView::OnLanguageChange);
    // A change made while the card was hidden (its tab closed) was not heard.
    Show();
}

void SkinView::OnDisable() {
    EventDispatcher::RemoveListener(this, &SkinView::OnSkinChange);
    EventDispatcher::RemoveListener(this, &SkinView::OnLanguageChange);
}

const SkinItemData* SkinView::Skin() const {
    // Null both for a card without an item and for an item of another kind.
    return dynamic_cast<const SkinItemData*>(itemData);
}

void SkinView::OnStart() {
    Show();
    const SkinItemData* skin = Skin();
    if (PuppetUIBase* puppet = puppetBase.Get()) {
        // Without a skin the puppet keeps what it wore, but still idles.
        if (skin) puppet->AddSkin(skin->nameSkin);
        puppet->AnimIdle(0, true);
    }
}

void SkinView::Show() {
    ShowName();
    DisplayObjects* states = displayObj.Get();
    // A card without an item is never worn, whatever id the player has.
    const bool worn = [&] {
        if (!itemData) return false;
        const PlayerData* player = Player();
        return player && player->SkinID == itemData->itemID;
    }();
    // Set before the return below, so a card without `displayObj` still marks the worn skin.
    if (engine::GameObject* mark = iconEquipped.Get()) mark->SetActive(worn);
    if (!states) return;
    if (!itemData) {
        states->gameObject().SetActive(false);
        return;
    }
    states->gameObject().SetActive(true);
    const PlayerData* player = Player();
    // Worn is tested before owned: a worn skin that is also in the inventory would otherwise offer
    // the use button.
    if (worn) {
        states->ActiveAll(false);
    } else if (player && player->Enought(itemData->itemID)) {
        states->Active({USE_BUTTON});
    } else {
        states->Active({BUY_GROUP});
        // The price comes from the skin data, so an item of another kind gets the buy group with
        // its price view untouched.
        if (const SkinItemData* skin = Skin(); skin && itemView) itemView->Show(skin->price.ItemStackDetail);
    }
}

void SkinView::ShowName() {
    engine::Text* label = txtName.Get();
    if (!label) return;
    label->text = itemData ? TextTable::Get(NAME_TEXT_PREFIX + ToString(itemData->itemID)) : std::string();
}

void SkinView::OnBuyItem() {
    const SkinItemData* skin = Skin();
    PlayerData* player = Player();
    if (!skin || !player) return;
    // A false result ends the purchase here, before the skin is added or worn.
    if (!player->RemoveItem(skin->price.ItemStackDetail)) {
        EventDispatcher::Dispatch(EventKey::Notice(NoticeText::NOT_ENOUGH));
        return;
    }
    // This call delivers the purchase: it adds the skin to the inventory as well as wearing it.
    OnUseItem();
}

void SkinView::OnUseItem() {
    // The preview comes before the player check, so it works even without player data.
    if (onSelect) onSelect(*this);
    PlayerData* player = Player();
    if (!itemData || !player) return;
    player->AddItem(ItemStack(itemData->itemID, 1));
    player->SetSkinID(itemData->itemID);
}

void SkinView::OnSkinChange(const EventKey::EventSkinChange& e) {
    // Both ends of the change matter: going from skin A to skin B, A's card loses its mark and B's
    // gains it, while other cards skip the redraw.
    if (itemData && (itemData->itemID == e.IDBefor || itemData->itemID == e.IDAfter)) Show();
}

void SkinView::OnLanguageChange(const EventKey::LanguageChange&) {
    ShowName();
}

}  // namespace game
