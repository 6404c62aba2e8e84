#pragma once
// SaveDailyReward: which days of the seven-day login reward have been claimed, kept in the player record.

#include <vector>

namespace game {

/// The indexes (0 to 6) of the daily-reward days already claimed, in claiming order.
struct SaveDailyReward {
    std::vector<int> dayClaim;

    bool operator==(const SaveDailyReward&) const = default;
};

}  // namespace game
