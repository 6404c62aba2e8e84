#pragma once
// ADShopFrame: the ad shop, whose offers (ItemADShop) each grant an item stack for watched rewarded ads.

#include "game/ui/FrameBase.hpp"

namespace game {

/// Opened from the home screen; its offers are authored objects below it and do their own work.
class ADShopFrame : public FrameBase {};

}  // namespace game
