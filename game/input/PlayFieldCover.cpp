#include "game/input/PlayFieldCover.hpp"

#include "game/services/GameAds.hpp"

namespace game {

bool PlayFieldCovered() {
    // Asked for every pointer event and every zoom-mode frame: a run without the ad manager (tools, tests)
    // must not search the scene each time. The manager registers itself when it is created.
    if (!GameAds::HasInstance()) return false;
    const GameAds* ads = GameAds::Find();
    return ads && ads->IsFullScreenAdShowing();
}

}  // namespace game
