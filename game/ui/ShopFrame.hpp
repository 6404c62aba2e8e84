#pragma once
// ShopFrame: the shop of hero skins, one tab per paying currency (coin, gem, crystal), each a row of cards.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "game/core/ItemID.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PuppetUIBase;
class SkinView;
struct ItemData;

/// Built once, when it wakes: each tab's cards come from the object pool (`skinViewPrefab`) and sit in a
/// centred row of their tab's container, `cardSpacing` apart. A tab button shows its tab alone and paints
/// the three buttons (the chosen one black with white text, the others white with black text); the gold tab
/// opens first. A card's select (and its use, and a purchase) dresses the large preview hero in its skin;
/// only use and purchase put it on.
class ShopFrame : public FrameBase {
public:
    /// One tab: the skins it sells (authored as item ids, found in the catalogue when the shop wakes) and the
    /// object its cards are laid out in.
    struct TabShop {
        std::vector<const ItemData*> itemDatas;
        engine::Ref<engine::GameObject> skinViewContainer;
        // As authored.
        std::vector<ItemID> itemIDs;
        std::string containerName;
        /// The cards made for the tab, in the order of `itemDatas`.
        std::vector<engine::Ref<SkinView>> cards;
    };

    // Authored.
    engine::Ref<PuppetUIBase> puppetUI;
    engine::Ref<const engine::Template> skinViewPrefab;
    TabShop tabGold;
    TabShop tabGem;
    TabShop tabCrystal;
    engine::Ref<engine::Button> BtnGold;
    engine::Ref<engine::Button> BtnGem;
    engine::Ref<engine::Button> BtnCrystal;
    /// Canvas units between the centres of neighbouring cards.
    float cardSpacing = 220;

    /// Binds a tab button to its tab.
    void ButtonClick(const engine::Ref<engine::Button>& button, TabShop& tab);
    /// Paints the tab buttons with `button` as the chosen one.
    void ShowButton(const engine::Button* button);
    /// Shows `tab` alone (the button's click without the painting).
    void OpenTab(const TabShop& tab);
    /// The tab's cards, from the pool, in a row in its container.
    void CreateTab(TabShop& tab);
    /// Dresses the preview hero in the card's skin: nothing is bought or worn.
    void OnSelect(SkinView& card);

protected:
    void Awake() override;
    void Start() override;
    void ReadFields(const engine::AuthoredValues& values) override;
};

}  // namespace game
