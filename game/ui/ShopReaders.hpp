#pragma once
// ShopReaders: the template readers of the shop's cards, the ad shop's offers and the bag's slots.

namespace engine {
class Resources;
}

namespace game {

/// "SkinView", "ItemADShop" (`numberAds`, at least 1) and "BagView"; the objects they refer to are the
/// objects named after their fields below them.
void RegisterShopReaders(engine::Resources& resources);

}  // namespace game
