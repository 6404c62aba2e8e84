#pragma once
// AdsScript: the script interface's handles on the house-ad provider and the ad manager's state.

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

class Services;

/// Script commands for ads. The controls need the desktop house-ad provider and answer false with another
/// SDK (a test double); the state reads the ad manager, or its start values when there is none yet.
class AdsScript {
public:
    explicit AdsScript(Services& services) : services(&services) {}

    /// Every load fills (true) or fails with no fill (false).
    bool SetAdsFill(bool fill);
    /// Full-screen ads are watched to the end (true) or closed as early as they can be (false).
    bool SetAdsReward(bool watchedToEnd);
    /// The latency of every load from now on, seconds (negative counts as 0).
    bool SetAdsLatency(float seconds);
    /// "load": the next load fails; "display": the next show fails to display. False for anything else.
    bool FailAdsNext(std::string_view what);
    /// {"interShowing":…,"rewardShowing":…,"banner":…,"lastInter":…,"lastReward":…}; the times print as
    /// their floats do (0.8, not 0.800000011920929).
    nlohmann::ordered_json AdsStateJson() const;

private:
    Services* services;
};

}  // namespace game
