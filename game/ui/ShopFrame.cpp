/*
 * Builds the skin shop from authored data and switches between its tabs. ReadFields stores item
 * ids and container names. Awake turns the ids into catalogue items, fills a row of pooled cards
 * per tab, and then connects the tab buttons and dresses the preview hero. From then on a tab
 * click goes through ShowButton and OpenTab, while a card's select callback comes back through
 * OnSelect to the same preview hero. Start opens the gold tab by calling those two tab methods
 * directly.
 */
#include "game/ui/ShopFrame.hpp"

#include <utility>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/PoolManager.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/SkinView.hpp"
#include "game/ui/TabButtons.hpp"
#include "game/ui/widgets/ItemReads.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"

namespace game {

namespace {

void ReadTab(ShopFrame::TabShop& tab, const engine::AuthoredValues& node) {
    const engine::AuthoredValues ids = node["itemDatas"];
    for (size_t i = 0; i < ids.Size(); ++i) tab.itemIDs.push_back(ReadItemID(ids.At(i)));
    tab.containerName = node.String("skinViewContainer");
}

/// The catalogue's definitions of the tab's items; an id without one is named in a line and left out.
void FindItems(ShopFrame::TabShop& tab) {
    // Cleared first, so that a second call rebuilds the list instead of appending to it.
    tab.itemDatas.clear();
    const DataManager* data = DataManager::Find();
    // Authored order and duplicates are kept: an id listed twice gives two entries and so two
    // cards. Without a DataManager every id is reported and the list stays empty.
    for (ItemID id : tab.itemIDs) {
        const ItemData* item = data ? data->GetItemDataByID(id) : nullptr;
        if (!item) {
            engine::Log::Warning("[ShopFrame] no item \"" + ToString(id) + "\" in the catalogue");
            continue;
        }
        // The tab borrows this pointer from the catalogue and never frees it.
        tab.itemDatas.push_back(item);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}

}  // namespace

void ShopFrame::ReadFields(const engine::AuthoredValues& values) {
    if (values.Has("skinViewPrefab")) {
        const std::string name = values.String("skinViewPrefab");
        // An unknown name leaves the template empty; CreateTab then returns early and the tabs
        // have no cards, but the rest of the frame still works.
        skinViewPrefab = engine::LoadTemplate(name);
        if (!skinViewPrefab) engine::Log::Error("[ShopFrame] unknown card template \"" + name + "\"");
    }
    ReadTab(tabGold, values["tabGold"]);
    ReadTab(tabGem, values["tabGem"]);
    ReadTab(tabCrystal, values["tabCrystal"]);
    // The current value is passed as the fallback, so a missing key keeps the spacing of 220 from
    // the header.
    cardSpacing = values.Float("cardSpacing", cardSpacing);
}

void ShopFrame::Awake() {
    FrameBase::Awake();
    engine::GameObject& root = gameObject();
    // The lookups by name fill just the references that are still empty; one that is already set
    // wins.
    if (!puppetUI) puppetUI = FindNamed<PuppetUIBase>(root, "puppetUI");
    if (!BtnGold) BtnGold = FindNamed<engine::Button>(root, "BtnGold");
    if (!BtnGem) BtnGem = FindNamed<engine::Button>(root, "BtnGem");
    if (!BtnCrystal) BtnCrystal = FindNamed<engine::Button>(root, "BtnCrystal");
    for (TabShop* tab : {&tabGold, &tabGem, &tabCrystal}) {
        if (!tab->skinViewContainer && !tab->containerName.empty()) {
            if (engine::GameObject* container = FindNamedChild(root, tab->containerName))
                tab->skinViewContainer = engine::Ref<engine::GameObject>(container);
        }
        // The items must be resolved before CreateTab, which makes one card per entry of
        // `itemDatas`.
        FindItems(*tab);
        CreateTab(*tab);
    }

    ButtonClick(BtnCrystal, tabCrystal);
    ButtonClick(BtnGem, tabGem);
    ButtonClick(BtnGold, tabGold);

    PuppetUIBase* puppet = puppetUI.Get();
    // The buttons are connected above this return, so a shop without a preview hero can still
    // switch tabs.
    if (!puppet) return;
    DataManager* data = DataManager::Find();
    const PlayerData* player = data ? data->PlayerData() : nullptr;
    // `data` is not null when `player` is set. If the worn id is unknown or its item is not a
    // skin, the cast gives null: no skin is added, but the hero still idles.
    if (const auto* worn =
            player ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(player->SkinID)) : nullptr)
        puppet->AddSkin(worn->nameSkin);
    puppet->AnimIdle(0, true);
}

void ShopFrame::Start() {
    // What a click of the gold tab does, without the click's sound.
    ShowButton(BtnGold.Get());
    // The other two containers are hidden here too, so their authored visibility does not matter.
    OpenTab(tabGold);
    if (PuppetUIBase* puppet = puppetUI.Get()) puppet->AnimIdle(0, true);
}

void ShopFrame::CreateTab(TabShop& tab) {
    engine::GameObject* container = tab.skinViewContainer.Get();
    const engine::Template* prefab = skinViewPrefab.Get();
    if (!container || !prefab) return;
    engine::Ref<ShopFrame> self(this);
    // The index that falls on the container's centre. Three cards give 1, so at a spacing of 220
    // they sit at -220, 0 and 220; four give 1.5, so they sit at -330, -110, 110 and 330.
    const float middle = static_cast<float>(tab.itemDatas.size()) * 0.5f - 0.5f;
    for (size_t i = 0; i < tab.itemDatas.size(); ++i) {
        SkinView* card = PoolManager::Spawn<SkinView>(prefab, true);
        // Cards placed so far stay, so `cards` can end up shorter than `itemDatas`.
        if (!card) {
            engine::Log::Error("[ShopFrame] no card from the pool of " + prefab->Name());
            return;
        }
        // The item has to be set before OnStart, which reads it to choose the card's state, name
        // and preview skin.
        card->SetItemData(tab.itemDatas[i]);
        card->onSelect = [self](SkinView& chosen) {
            if (self) self->OnSelect(chosen);
        };
        card->OnStart();
        engine::Transform& t = card->transform();
        t.SetParent(&container->transform(), false);
        t.SetLocalScale(engine::Vec3::One());
        if (auto* rect = card->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * cardSpacing, 0});
        tab.cards.emplace_back(card);
    }
}

void ShopFrame::ButtonClick(const engine::Ref<engine::Button>& button, TabShop& tab) {
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Ref<ShopFrame> self(this);
    TabShop* chosen = &tab;  // a member of the frame: it lives as long as the frame
    engine::Ref<engine::Button> pressed(b);
    b->onClick.AddListener([self, chosen, pressed] {
        // `chosen` points into the frame, so it may be dereferenced only after this test of
        // `self`.
        if (!self) return;
        self->ShowButton(pressed.Get());
        self->OpenTab(*chosen);
    });
}

void ShopFrame::ShowButton(const engine::Button* button) {
    ShowChosenTab({BtnGold.Get(), BtnGem.Get(), BtnCrystal.Get()}, button);
}

void ShopFrame::OpenTab(const TabShop& tab) {
    // The tab being opened is switched off here as well; showing it has to come last or it would
    // stay hidden.
    for (const TabShop* each : {&tabGold, &tabGem, &tabCrystal}) SetShown(each->skinViewContainer, false);
    SetShown(tab.skinViewContainer, true);
}

void ShopFrame::OnSelect(SkinView& card) {
    const SkinItemData* skin = card.Skin();
    PuppetUIBase* puppet = puppetUI.Get();
    // An item that is not a skin, or a missing preview hero, leaves everything as it was.
    if (skin && puppet) puppet->AddSkin(skin->nameSkin);
}

}  // namespace game
