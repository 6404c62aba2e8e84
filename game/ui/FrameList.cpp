/*
 * Ties the game's frame classes to one registry and one resource set, so that templates can name
 * them and frame managers can find them by type.
 */
#include "game/ui/FrameList.hpp"

#include "game/ui/ADShopFrame.hpp"
#include "game/ui/BagFrame.hpp"
#include "game/ui/CastleFrame.hpp"
#include "game/ui/EventFrame.hpp"
#include "game/ui/FrameRegistry.hpp"
#include "game/ui/GameFrame.hpp"
#include "game/ui/HomeFrame.hpp"
#include "game/ui/LoserFrame.hpp"
#include "game/ui/PopupRewardFrame.hpp"
#include "game/ui/RateFrame.hpp"
#include "game/ui/SettingFrame.hpp"
#include "game/ui/ShopFrame.hpp"
#include "game/ui/VictoryFrame.hpp"

namespace game {

void RegisterFrames(FrameRegistry& frames, engine::Resources& resources) {
    // Each line leaves the parent at its default, FrameBase, so the order here is free. A frame
    // derived from another one must name it as the second argument and come after it.
    frames.Register<HomeFrame>(resources);
    frames.Register<GameFrame>(resources);
    frames.Register<VictoryFrame>(resources);
    frames.Register<LoserFrame>(resources);
    frames.Register<RateFrame>(resources);
    frames.Register<PopupRewardFrame>(resources);
    frames.Register<SettingFrame>(resources);
    frames.Register<CastleFrame>(resources);
    frames.Register<EventFrame>(resources);
    frames.Register<ShopFrame>(resources);
    frames.Register<ADShopFrame>(resources);
    frames.Register<BagFrame>(resources);
}

}  // namespace game
