#include "game/ui/ItemADShop.hpp"

#include <climits>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameEvent.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/ScreenActions.hpp"
#include "game/ui/widgets/ItemStackView.hpp"

namespace game {

namespace {

PlayerData* Player() {
    DataManager* data = DataManager::Find();
    return data ? data->PlayerData() : nullptr;
}

/// Counts one watched ad towards the offer of `offer`'s item; true when that completes the offer, whose
/// count then starts again at 0. The record is written at the end of the frame.
bool CountWatchedAd(const ItemStack& offer, int numberAds) {
    PlayerData* player = Player();
    if (!player) return false;
    ItemStack& counter = player->GetItemSaveByItemIdADShop(offer.itemID);
    if (counter.amount < INT_MAX) ++counter.amount;
    const bool complete = counter.amount >= numberAds;
    if (complete) counter.amount = 0;
    if (DataManager* data = DataManager::Find()) data->MarkChanged();
    return complete;
}

}  // namespace

void ItemADShop::Awake() {
    engine::GameObject& root = gameObject();
    if (!isv) isv = FindNamed<ItemStackView>(root, "isv");
    if (!txtCount) txtCount = FindNamed<engine::Text>(root, "txtCount");
    if (!btnAds) btnAds = FindNamed<engine::Button>(root, "btnAds");
    engine::Ref<ItemADShop> self(this);
    if (engine::Button* button = btnAds.Get())
        button->onClick.AddListener([self] {
            if (self) self->GetReward();
        });
}

void ItemADShop::OnEnable() {
    // Another offer of the same item may have moved the shared count while this one was hidden.
    UpdateValue();
}

void ItemADShop::Start() {
    if (ItemStackView* view = isv.Get()) view->Show(view->Model());
    UpdateValue();
}

ItemStack ItemADShop::Offer() const {
    const ItemStackView* view = isv.Get();
    return view ? view->Model() : ItemStack();
}

int ItemADShop::Progress() const {
    const PlayerData* player = Player();
    if (!player) return 0;
    const ItemID id = Offer().itemID;
    // Read without adding the counter: only a watched ad creates it.
    for (const ItemStack& counter : player->SaveADShop)
        if (counter.itemID == id) return counter.amount;
    return 0;
}

void ItemADShop::UpdateValue() {
    if (engine::Text* label = txtCount.Get())
        label->text = std::to_string(Progress()) + " / " + std::to_string(numberAds);
}

void ItemADShop::GetReward() {
    GameAds* ads = GameAds::Find();
    if (!ads) {
        ShowAdNotLoaded();
        return;
    }
    // The answer may come after the shop is gone: the count and the grant need only what is captured here.
    const ItemStack offer = Offer();
    const int needed = numberAds;
    engine::Ref<ItemADShop> self(this);
    ads->ShowRewarded(
        [self, offer, needed](bool earned) {
            if (!earned) {
                ShowAdNotLoaded();
                return;
            }
            if (CountWatchedAd(offer, needed)) {
                const engine::GameObject* from = self ? &self->gameObject() : nullptr;
                if (self && self->isv) from = &self->isv->gameObject();
                PayWithFlyIn(offer, ScreenPointOf(from));
            }
            if (self) self->UpdateValue();
        },
        GameEvent::Create(AD_EVENT).Add("placement", AD_PLACEMENT), AD_PLACEMENT);
}

}  // namespace game
