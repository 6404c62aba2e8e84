/*
 * Stands in for the mediation SDK by keeping a call log, a ready flag and an ad unit id per
 * format. The calls of the game side only update that state and the log, while the notification
 * methods, fired by a test, run the subscribed listener on the spot. Load a format before firing
 * its notifications, since they report the unit id that the last load or banner creation stored.
 */
#include "sdk/ads/FakeMediationSdk.hpp"

#include <algorithm>

namespace sdk {

std::vector<FakeMediationSdk::Call> FakeMediationSdk::CallsOf(std::string_view what, AdFormat format) const {
    std::vector<Call> out;
    for (const Call& call : calls) {
        if (call.what == what && call.format == format) out.push_back(call);
    }
    return out;
}

int FakeMediationSdk::Count(std::string_view what, AdFormat format) const {
    // Uses the same match as CallsOf, without copying the calls.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& call) {
        return call.what == what && call.format == format;
    }));
}

bool FakeMediationSdk::HasListener(AdFormat format) const {
    const AdListener& l = Listener(format);
    // Looks at three slots only, so a listener with nothing but onClicked set counts as none.
    return l.onLoaded || l.onLoadFailed || l.onRevenuePaid;
}

void FakeMediationSdk::Record(std::string what, AdFormat format, std::string_view adUnitId,
                              std::string_view placement) {
    // The time stays 0 until a test sets `clock`.
    calls.push_back(
        Call{std::move(what), format, std::string(adUnitId), std::string(placement), clock ? clock() : 0.0});
}

AdInfo FakeMediationSdk::Info(AdFormat format) const {
    AdInfo info;
    // The format's enum value is the index into the per-format arrays, so their size of 4 must
    // follow the enum.
    info.adUnitIdentifier = unitIds_[static_cast<size_t>(format)];
    info.adFormat = std::string(ToString(format));
    return info;
}

void FakeMediationSdk::CompleteInit(bool success, std::string countryCode) {
    // Works on a copy, so the listener may replace its own subscription while it runs; the other
    // notifications do the same. It does not depend on InitializeSdk having been called.
    auto call = initListener_;
    if (call) call(SdkConfiguration{success, std::move(countryCode)});
}

void FakeMediationSdk::Loaded(AdFormat format) {
    // Set before the callback, so a listener that shows the ad at once finds it ready.
    ready_[static_cast<size_t>(format)] = true;
    auto call = Listener(format).onLoaded;
    if (call) call(Info(format).adUnitIdentifier, Info(format));
}

void FakeMediationSdk::LoadFailed(AdFormat format, int code) {
    // Cleared first, so a listener that asks during the callback sees no ready ad.
    ready_[static_cast<size_t>(format)] = false;
    auto call = Listener(format).onLoadFailed;
    if (call) call(Info(format).adUnitIdentifier, AdError{code, "no fill"});
}

void FakeMediationSdk::Displayed(AdFormat format) {
    // Reports only: readiness already changed in ShowAd.
    auto call = Listener(format).onDisplayed;
    if (call) call(Info(format).adUnitIdentifier, Info(format));
}

void FakeMediationSdk::DisplayFailed(AdFormat format, int code) {
    auto call = Listener(format).onDisplayFailed;
    if (call) call(Info(format).adUnitIdentifier, AdError{code, "display failed"}, Info(format));
}

void FakeMediationSdk::Clicked(AdFormat format) {
    auto call = Listener(format).onClicked;
    if (call) call(Info(format).adUnitIdentifier, Info(format));
}

void FakeMediationSdk::Hidden(AdFormat format) {
    auto call = Listener(format).onHidden;
    if (call) call(Info(format).adUnitIdentifier, Info(format));
}

void FakeMediationSdk::RewardReceived(AdFormat format) {
    // Independent of Hidden, so a test can fire the reward before or after the close.
    auto call = Listener(format).onRewardReceived;
    if (call) call(Info(format).adUnitIdentifier, Info(format));
}

void FakeMediationSdk::RevenuePaid(AdFormat format, double revenue, std::string network,
                                   std::string placement) {
    AdInfo info = Info(format);
    // Network, revenue and placement are filled in only here; in the other notifications they keep
    // their defaults.
    info.revenue = revenue;
    info.networkName = std::move(network);
    info.placement = std::move(placement);
    auto call = Listener(format).onRevenuePaid;
    if (call) call(info.adUnitIdentifier, info);
}

void FakeMediationSdk::LoadAd(AdFormat format, std::string_view adUnitId) {
    // Remembered for Info and IsAdReady. The ready flag is left alone, so a load by itself makes
    // nothing available.
    unitIds_[static_cast<size_t>(format)] = std::string(adUnitId);
    Record("load", format, adUnitId);
}

bool FakeMediationSdk::IsAdReady(AdFormat format, std::string_view adUnitId) const {
    // The id must equal the last one loaded: after loading "a", a ready format still answers false
    // for "b".
    return ready_[static_cast<size_t>(format)] && unitIds_[static_cast<size_t>(format)] == adUnitId;
}

void FakeMediationSdk::ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement) {
    // Uses the ad up whether or not one was ready; no notification follows until the test fires
    // it.
    ready_[static_cast<size_t>(format)] = false;
    Record("show", format, adUnitId, placement);
}

void FakeMediationSdk::CreateBanner(std::string_view adUnitId, BannerPosition) {
    // Stored as LoadAd does, so that banner notifications carry this id.
    unitIds_[static_cast<size_t>(AdFormat::Banner)] = std::string(adUnitId);
    Record("createBanner", AdFormat::Banner, adUnitId);
}

void FakeMediationSdk::SetBannerBackgroundColor(std::string_view adUnitId, engine::Color color) {
    bannerColor = color;
    Record("bannerColor", AdFormat::Banner, adUnitId);
}

void FakeMediationSdk::ShowBanner(std::string_view adUnitId) {
    Record("showBanner", AdFormat::Banner, adUnitId);
}

void FakeMediationSdk::HideBanner(std::string_view adUnitId) {
    Record("hideBanner", AdFormat::Banner, adUnitId);
}

}  // namespace sdk
