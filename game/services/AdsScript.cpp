#include "game/services/AdsScript.hpp"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/object/FindObject.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/Services.hpp"
#include "sdk/ads/HouseAds.hpp"

namespace game {

namespace {

/// The double nearest to the shortest decimal of `value`, so a float time prints as the float reads (0.8, not
/// the double nearest to the float, 0.800000011920929).
double AsWritten(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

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

// The provider is checked before the word, so even "load" gives false without one. The match is
// exact: "Load" is refused.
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

nlohmann::ordered_json AdsScript::AdsStateJson() const {
    // The script may ask before the boot has created the manager.
    const GameAds* ads = GameAds::Find();
    nlohmann::ordered_json state;
    state["interShowing"] = ads && ads->IsInterShowing();
    state["rewardShowing"] = ads && ads->IsRewardShowing();
    state["banner"] = ads && ads->IsBannerShowing();
    state["lastInter"] = AsWritten(ads ? ads->LastTimeShowInter() : 0.0f);
    state["lastReward"] = AsWritten(ads ? ads->LastTimeShowrReward() : 0.0f);
    return state;
}

}  // namespace game
