#include "game/input/PlayFieldCover.hpp"

#include "game/services/GameAds.hpp"

namespace game {

bool PlayFieldCovered() {
    const GameAds* ads = GameAds::Find();
    return ads && ads->IsFullScreenAdShowing();
}

}  // namespace game
