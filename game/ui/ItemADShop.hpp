#pragma once
// ItemADShop: one offer of the ad shop: an item stack granted after a number of watched rewarded ads.

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/data/ItemStack.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ItemStackView;

/// The offer is the stack of `isv` (authored on that view). The ads watched towards it are counted in the
/// player record's ad-shop counter of the stack's item (`PlayerData::SaveADShop`; two offers of one item
/// share it), so a count survives a restart. `txtCount` reads "1 / 3". The objects named after the fields
/// below the offer are found when it wakes.
class ItemADShop : public engine::Component {
public:
    static constexpr const char* AD_PLACEMENT = "AdsShop";
    static constexpr const char* AD_EVENT = "rewarded_video";

    // Authored.
    engine::Ref<ItemStackView> isv;
    int numberAds = 1;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Button> btnAds;

    /// The stack offered.
    ItemStack Offer() const;
    /// The ads watched towards the offer so far (0 without a record).
    int Progress() const;

    /// A rewarded ad for the offer: when watched, one more counted; the count reaching `numberAds` flies the
    /// stack from the offer to the counters (credited when it lands) and starts the count again at 0. An ad
    /// not watched: the notice "未加载！      " and no change.
    void GetReward();
    void BtnAds() { GetReward(); }
    /// "progress / numberAds".
    void UpdateValue();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
};

}  // namespace game
