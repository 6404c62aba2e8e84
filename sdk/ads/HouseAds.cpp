/*
 * Simulates a mediation SDK with house ads, driven by time and by Poll. Each format has a slot
 * that goes from Idle through Loading to Ready, and for full-screen ads on to Showing and back to
 * Idle. The calls of the game change slots and set due times; Poll compares those with the clock,
 * finishes loads, steps the open ad and the banner, and then drains the queued notifications.
 * Presses from the presenter come in through the handlers set in the constructor. Poll must
 * therefore be called regularly, or loads never finish and ads never close.
 */
#include "sdk/ads/HouseAds.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Time.hpp"

namespace sdk {

namespace {

// The formats that compete for the screen; ShowAd checks them all, so one full-screen ad is open
// at a time.
constexpr std::array<AdFormat, 3> FULL_SCREEN{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen};

bool IsFullScreen(AdFormat format) {
    return format != AdFormat::Banner;
}

std::string Label(AdFormat format) {
    return std::string(ToString(format));
}

}  // namespace

// The seed is read from config_, because the parameter has been moved from by then; config_ must
// be declared before rng_ for this to hold.
HouseAds::HouseAds(AdsConfig config, std::unique_ptr<AdPresenter> presenter, std::function<double()> now)
    : config_(std::move(config)), presenter_(std::move(presenter)), now_(std::move(now)), rng_(config_.seed) {
    // Only notes the press; StepShowing decides at the next Poll whether it closes the ad.
    presenter_->onCloseClicked = [this] { closePressed_ = true; };
    presenter_->onAdClicked = [this](AdFormat format) {
        // A click counts only while its format is on screen.
        const bool onScreen = format == AdFormat::Banner ? bannerVisible_ : IsShowing(format);
        if (onScreen) NotifyInfo(format, &AdListener::onClicked, Info(format));
    };
}

HouseAds::~HouseAds() {
    // Both handlers capture this, so they are taken off before the members go away.
    presenter_->onCloseClicked = nullptr;
    presenter_->onAdClicked = nullptr;
}

double HouseAds::Now() const {
    // An injected clock wins over the engine's; with neither, time stands at 0 and delays above
    // zero do not run out.
    if (now_) return now_();
    return engine::Engine::HasCurrent() ? engine::Time::RealtimeSinceStartup() : 0.0;
}

double HouseAds::Random() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
}

const AdFormatSimulation& HouseAds::Simulation(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial:
            return config_.interstitial;
        case AdFormat::Rewarded:
            return config_.rewarded;
        case AdFormat::Banner:
            return config_.banner;
        case AdFormat::AppOpen:
            return config_.appOpen;
    }
    return config_.interstitial;
}

void HouseAds::SetSdkKey(std::string_view sdkKey) {
    // The key is a secret of the account: say only whether there is one.
    engine::Log::Info(sdkKey.empty() ? "[HouseAds] SDK key not set" : "[HouseAds] SDK key set");
}

void HouseAds::SetInitializedListener(std::function<void(const SdkConfiguration&)> listener) {
    initListener_ = std::move(listener);
}

void HouseAds::InitializeSdk() {
    // initAt_ stays set after the report, so later calls are ignored for good.
    if (initAt_) return;
    initAt_ = Now() + config_.initSeconds;
}

void HouseAds::SetListener(AdFormat format, AdListener listener) {
    listeners_[static_cast<size_t>(format)] = std::move(listener);
}

void HouseAds::SetLatency(std::optional<float> seconds) {
    // Negative and non-finite values become 0, which makes a load due at the next Poll. An empty
    // value brings back each format's own load time. Loads already under way keep their due time.
    if (seconds) seconds = std::isfinite(*seconds) ? std::max(*seconds, 0.0f) : 0.0f;
    latencyOverride_ = seconds;
}

AdInfo HouseAds::Info(AdFormat format) const {
    const Slot& slot = SlotOf(format);
    AdInfo info;
    info.adUnitIdentifier = slot.adUnitId;
    info.adFormat = Label(format);
    info.networkName = Simulation(format).network;
    info.placement = slot.placement;
    return info;
}

void HouseAds::NotifyInfo(AdFormat format,
                          std::function<void(const std::string&, const AdInfo&)> AdListener::*member,
                          AdInfo info) {
    // The info is captured now, so later changes to the slot do not alter it, while the listener
    // is looked up only on delivery: whoever is subscribed then gets the call.
    notifications_.Post([this, format, member, info = std::move(info)] {
        // A copy: the listener may replace its own subscription while it runs.
        auto call = listeners_[static_cast<size_t>(format)].*member;
        if (call) call(info.adUnitIdentifier, info);
    });
}

void HouseAds::LoadAd(AdFormat format, std::string_view adUnitId) {
    if (!IsFullScreen(format)) {
        engine::Log::Warning("[HouseAds] banners load through CreateBanner");
        return;
    }
    StartLoad(format, adUnitId);
}

void HouseAds::StartLoad(AdFormat format, std::string_view adUnitId) {
    Slot& slot = SlotOf(format);
    // A load under way or an ad on screen is left undisturbed. A ready ad is kept for the same
    // unit id, but a different id discards it and loads again.
    if (slot.state == SlotState::Loading || slot.state == SlotState::Showing) return;
    if (slot.state == SlotState::Ready && slot.adUnitId == adUnitId) return;
    slot.adUnitId = std::string(adUnitId);
    slot.state = SlotState::Loading;
    // The one-shot failure goes to the next load that really starts, whatever its format; requests
    // turned away above do not consume it.
    slot.forceFail = std::exchange(failNextLoad_, false);
    slot.readyAt = Now() + latencyOverride_.value_or(Simulation(format).loadSeconds);
}

void HouseAds::FinishLoad(AdFormat format, double now) {
    Slot& slot = SlotOf(format);
    const AdFormatSimulation& simulation = Simulation(format);
    // Counts every finished load, failed ones too: with failFirstLoads at 2, indexes 0 and 1 fail
    // and the third load goes on to the fill chance.
    const unsigned index = slot.loads++;
    bool fills = false;
    // Precedence runs from a missing unit id or a forced failure, through the override and the
    // scripted first failures, to chance.
    if (slot.adUnitId.empty() || slot.forceFail) {
        fills = false;
    } else if (fillOverride_) {
        fills = *fillOverride_;
    } else if (index < static_cast<unsigned>(simulation.failFirstLoads)) {
        fills = false;
    } else {
        // Draws a random number only for a fill strictly between 0 and 1, so certain outcomes do
        // not advance the seeded sequence.
        fills = simulation.fill >= 1.0f || (simulation.fill > 0.0f && Random() < simulation.fill);
    }
    slot.forceFail = false;
    if (fills) {
        slot.state = SlotState::Ready;
        NotifyInfo(format, &AdListener::onLoaded, Info(format));
        return;
    }
    const std::vector<int>& codes = simulation.loadErrorCodes;
    AdError error;
    // Cycles through the configured codes: with two of them, failures 0, 1 and 2 report the first,
    // the second and the first again.
    error.code = codes.empty() ? NO_FILL_ERROR_CODE : codes[slot.failures % codes.size()];
    error.message = slot.adUnitId.empty() ? "no ad unit" : "no fill";
    ++slot.failures;
    slot.state = SlotState::Idle;
    if (format == AdFormat::Banner) {
        const float retry = simulation.refreshSeconds > 0 ? simulation.refreshSeconds : BANNER_RETRY_SECONDS;
        // For an idle banner readyAt means the time of the next attempt, which StepBanner reads.
        // Full-screen formats get no retry here; the game has to load again.
        slot.readyAt = now + retry;
    }
    notifications_.Post([this, format, id = slot.adUnitId, error] {
        auto call = listeners_[static_cast<size_t>(format)].onLoadFailed;
        if (call) call(id, error);
    });
}

bool HouseAds::IsAdReady(AdFormat format, std::string_view adUnitId) const {
    const Slot& slot = SlotOf(format);
    return slot.state == SlotState::Ready && slot.adUnitId == adUnitId;
}

bool HouseAds::IsShowing(AdFormat format) const {
    return SlotOf(format).state == SlotState::Showing;
}

void HouseAds::DisplayFailed(AdFormat format, std::string message) {
    AdError error{Simulation(format).displayErrorCode, std::move(message)};
    notifications_.Post([this, format, error, info = Info(format)] {
        auto call = listeners_[static_cast<size_t>(format)].onDisplayFailed;
        if (call) call(info.adUnitIdentifier, error, info);
    });
}

void HouseAds::ShowAd(AdFormat format, std::string_view adUnitId, std::string_view placement) {
    if (!IsFullScreen(format)) {
        engine::Log::Warning("[HouseAds] banners show through ShowBanner");
        return;
    }
    Slot& slot = SlotOf(format);
    // Includes the requested format itself, so a second show during its own display fails too and
    // leaves the open ad alone.
    const bool otherOpen =
        std::any_of(FULL_SCREEN.begin(), FULL_SCREEN.end(), [this](AdFormat f) { return IsShowing(f); });
    if (otherOpen) {
        DisplayFailed(format, "another ad is on screen");
        return;
    }
    if (!IsAdReady(format, adUnitId)) {
        DisplayFailed(format, "no ad ready");
        return;
    }
    slot.placement = std::string(placement);
    const AdFormatSimulation& simulation = Simulation(format);
    // The one-shot failure is consumed only by a show that passed the checks above, and it skips
    // the random draw.
    const bool fails = std::exchange(failNextDisplay_, false) ||
                       (simulation.displayFailure > 0.0f && Random() < simulation.displayFailure);
    if (fails) {
        slot.state = SlotState::Idle;  // the ad is used up, as a real one would be
        DisplayFailed(format, "display failed");
        return;
    }
    slot.state = SlotState::Showing;
    slot.shownAt = Now();
    slot.rewarded = false;
    // Drops a press left over from an earlier ad, which could otherwise close this one at its
    // first step.
    closePressed_ = false;
    presenter_->OpenFullScreen(AdScreen{format, slot.placement, simulation.showSeconds});
    AdInfo info = Info(format);
    // Gets a copy before the revenue is filled in, so the displayed notification carries 0 and
    // only the paid one the amount.
    NotifyInfo(format, &AdListener::onDisplayed, info);
    info.revenue = simulation.revenue;
    NotifyInfo(format, &AdListener::onRevenuePaid, std::move(info));
}

void HouseAds::StepShowing(AdFormat format, double now) {
    Slot& slot = SlotOf(format);
    // Clamped at 0, so a late Poll does not produce a negative count-down.
    const double left =
        std::max(0.0, static_cast<double>(Simulation(format).showSeconds) - (now - slot.shownAt));
    const bool ended = left <= 0.0;
    // Granted once, when the count-down ends, and queued before any onHidden of the same step. A
    // rewarded ad closed earlier gives no reward.
    if (format == AdFormat::Rewarded && ended && !slot.rewarded) {
        slot.rewarded = true;
        NotifyInfo(format, &AdListener::onRewardReceived, Info(format));
    }
    // A rewarded ad can be closed at any time, the other formats only after the count-down.
    const bool closable = format == AdFormat::Rewarded || ended;
    // Rounded up: 5 seconds with 1.2 elapsed leaves 3.8 and shows 4, and 0 appears only at the
    // real end.
    presenter_->UpdateFullScreen(static_cast<int>(std::ceil(left)), closable);
    // Cleared at every step, so a press made too early is dropped and does not close the ad later.
    const bool pressed = std::exchange(closePressed_, false);
    bool close = pressed && closable;
    if (viewer_ == AdViewer::WatchToEnd) close = close || ended;
    // CloseEarly leaves a rewarded ad at its first step but waits out the count-down of the
    // others.
    if (viewer_ == AdViewer::CloseEarly) close = close || closable;
    if (!close) return;
    presenter_->CloseFullScreen();
    slot.state = SlotState::Idle;
    NotifyInfo(format, &AdListener::onHidden, Info(format));
}

void HouseAds::CreateBanner(std::string_view adUnitId, BannerPosition) {
    Slot& slot = SlotOf(AdFormat::Banner);
    // Lifts the guards in StartLoad, so creating a banner always begins a new load, even for the
    // same id.
    slot.state = SlotState::Idle;
    StartLoad(AdFormat::Banner, adUnitId);
}

void HouseAds::SetBannerBackgroundColor(std::string_view, engine::Color) {
    // The house banner draws its own strip; a transparent background is all the game asks for.
}

void HouseAds::ShowBanner(std::string_view adUnitId) {
    // An id other than the created banner's is ignored, so CreateBanner has to come first.
    if (adUnitId != SlotOf(AdFormat::Banner).adUnitId) return;
    // Only a wish: StepBanner reveals the strip once the banner is ready, so this may be called
    // while it still loads.
    bannerWanted_ = true;
}

void HouseAds::HideBanner(std::string_view adUnitId) {
    if (adUnitId != SlotOf(AdFormat::Banner).adUnitId) return;
    bannerWanted_ = false;
    // The presenter is told only when the strip was really up; a banner still loading just loses
    // the wish.
    if (bannerVisible_) presenter_->SetBannerVisible(false);
    bannerVisible_ = false;
}

void HouseAds::StepBanner(double now) {
    Slot& slot = SlotOf(AdFormat::Banner);
    if (slot.adUnitId.empty()) return;
    // Retries a failed load when its wait is over, whether or not the banner is wanted at the
    // moment.
    if (slot.state == SlotState::Idle && now >= slot.readyAt) StartLoad(AdFormat::Banner, slot.adUnitId);
    if (!bannerWanted_ || slot.state != SlotState::Ready) return;
    const AdFormatSimulation& simulation = Simulation(AdFormat::Banner);
    bool paid = false;
    if (!bannerVisible_) {
        bannerVisible_ = true;
        presenter_->SetBannerVisible(true);
        paid = true;
        // The first impression pays at once, and so does each showing after a hide. With a refresh
        // of 30, a banner shown at 10 pays next at 40.
        nextBannerRevenueAt_ = now + simulation.refreshSeconds;
    } else if (simulation.refreshSeconds > 0 && now >= nextBannerRevenueAt_) {
        paid = true;
        // Counted from this step, not from the missed due time: a Poll at 43 instead of 40 pays
        // once and sets 73.
        nextBannerRevenueAt_ = now + simulation.refreshSeconds;
    }
    if (!paid) return;
    AdInfo info = Info(AdFormat::Banner);
    info.revenue = simulation.revenue;
    NotifyInfo(AdFormat::Banner, &AdListener::onRevenuePaid, std::move(info));
}

int HouseAds::Poll() {
    const double now = Now();
    if (initAt_ && now >= *initAt_) {
        // Infinity is never reached by the clock, yet keeps initAt_ set, which also blocks a
        // second InitializeSdk.
        initAt_ = std::numeric_limits<double>::infinity();  // reports once
        notifications_.Post([this] {
            auto call = initListener_;
            if (call) call(SdkConfiguration{config_.initSucceeds, config_.countryCode});
        });
    }
    for (AdFormat format :
         {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
        Slot& slot = SlotOf(format);
        // Loads finish before the banner step below, so a banner that fills now can appear in the
        // same Poll.
        if (slot.state == SlotState::Loading && now >= slot.readyAt) FinishLoad(format, now);
        if (slot.state == SlotState::Showing) StepShowing(format, now);
    }
    StepBanner(now);
    // Drained last, after all slots are settled, so events queued in this step can go out with it.
    return notifications_.Drain();
}

}  // namespace sdk
