#include "game/services/AdsScript.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/object/FindObject.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/HouseAds.hpp"

namespace game {

namespace {

// Floats print as written (0.8, not the double nearest to it).
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

}  // namespace

bool AdsScript::SetAdsFill(bool fill) {
    sdk::HouseAds* ads = services->HouseAds();
    if (ads) ads->SetFill(fill);
    return ads != nullptr;
}

bool AdsScript::SetAdsReward(bool watchedToEnd) {
    sdk::HouseAds* ads = services->HouseAds();
    if (ads) ads->SetViewer(watchedToEnd ? sdk::AdViewer::WatchToEnd : sdk::AdViewer::CloseEarly);
    return ads != nullptr;
}

bool AdsScript::SetAdsLatency(float seconds) {
    sdk::HouseAds* ads = services->HouseAds();
    if (ads) ads->SetLatency(seconds);
    return ads != nullptr;
}

bool AdsScript::FailAdsNext(std::string_view what) {
    sdk::HouseAds* ads = services->HouseAds();
    if (!ads) return false;
    if (what == "load") {
        ads->FailNextLoad();
        return true;
    }
    if (what == "display") {
        ads->FailNextDisplay();
        return true;
    }
    return false;
}

std::string AdsScript::AdsStateJson() const {
    // The script may ask before the boot has created the manager.
    const GameAds* ads = GameAds::Find();
    Json state;
    state["interShowing"] = ads && ads->IsInterShowing();
    state["rewardShowing"] = ads && ads->IsRewardShowing();
    state["banner"] = ads && ads->IsBannerShowing();
    state["lastInter"] = ads ? ads->LastTimeShowInter() : 0.0f;
    state["lastReward"] = ads ? ads->LastTimeShowrReward() : 0.0f;
    return state.dump();
}

}  // namespace game
