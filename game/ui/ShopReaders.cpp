/*
 * Registers by name the readers that add the shop card, ad offer and bag slot components to an
 * object; of the three, the ad offer alone takes a value from the authored data.
 */
#include "game/ui/ShopReaders.hpp"

#include <algorithm>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/ui/BagView.hpp"
#include "game/ui/ItemADShop.hpp"
#include "game/ui/SkinView.hpp"

namespace game {

void RegisterShopReaders(engine::Resources& resources) {
    using engine::AuthoredValues;
    using engine::GameObject;
    resources.RegisterComponent("SkinView",
                                [](GameObject& go, const AuthoredValues&) { go.AddComponent<SkinView>(); });
    resources.RegisterComponent("ItemADShop", [](GameObject& go, const AuthoredValues& v) {
        // The component's own default stands in for a missing key and is clamped as well: 0 or -3
        // becomes 1, 5 stays 5.
        auto& offer = go.AddComponent<ItemADShop>();
        // An offer of no ads would be a free stack on every press.
        offer.numberAds = std::max(1, v.Int("numberAds", offer.numberAds));
    });
    resources.RegisterComponent("BagView",
                                [](GameObject& go, const AuthoredValues&) { go.AddComponent<BagView>(); });
}

}  // namespace game
