/*
 * Checks that CountWatchReward adds one and stops at the largest int: 0 becomes 1, the value just
 * below the limit reaches it, and the limit stays, where a plain increment would overflow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/data/PlayerData.hpp"
#include "game/services/PlayerLink.hpp"

namespace game {
namespace {

TEST(PlayerLink, TheWatchRewardCountSaturatesAtTheIntLimit) {
    constexpr int MAX = std::numeric_limits<int>::max();
    struct Case {
        int before;
        int after;
    };
    for (const Case c : {Case{0, 1}, Case{MAX - 1, MAX}, Case{MAX, MAX}}) {
        PlayerData player;
        player.TurnWatchReward = c.before;
        CountWatchReward(player);
        EXPECT_EQ(player.TurnWatchReward, c.after);
    }
}

}  // namespace
}  // namespace game
