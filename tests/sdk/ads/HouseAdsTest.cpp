/*
 * Takes the ad provider through initialising, loading, showing, rewarding, hiding and failing, on
 * a clock that is a plain variable. The fixture gives the provider a function that reads this
 * clock and a headless presenter whose state the tests inspect, and it registers a recording
 * listener for each format. A test calls the provider, moves the clock and polls with At or RunTo,
 * then compares the notes that Take returns. Load results are delivered in Poll, so moving the
 * clock alone reports nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.hpp"
#include "sdk/ads/HeadlessAdPresenter.hpp"
#include "sdk/ads/HouseAds.hpp"

namespace sdk {
namespace {

constexpr const char* INTER = "c090e99c05ddadd5";
constexpr const char* REWARD = "18f18763622f0738";
// Also stands in as the app-open unit in the last test.
constexpr const char* BANNER = "f3917fd979456cdb";

AdsConfig Config() {
    AdsConfig config;
    config.mediationPlatform = "HouseMediation";
    config.initSeconds = 0.5f;
    config.countryCode = "ZZ";
    for (AdFormatSimulation* format :
         {&config.interstitial, &config.rewarded, &config.banner, &config.appOpen}) {
        format->network = "HouseAds";
        format->loadSeconds = 1;
        // Failed loads take these codes in turn and start again at the first: 204, -1009, 204 and
        // so on.
        format->loadErrorCodes = {204, -1009};
        format->displayErrorCode = -23;
    }
    config.interstitial.showSeconds = 4;
    config.interstitial.revenue = 0.004;
    config.rewarded.showSeconds = 6;
    config.rewarded.revenue = 0.012;
    // Has to follow the loop, which has just given the banner a load time of 1 s.
    config.banner.loadSeconds = 0.5f;
    config.banner.refreshSeconds = 30;
    config.banner.revenue = 0.0004;
    return config;
}

/// A provider on a hand-moved clock, with every notification written down as text.
class HouseAdsTest : public ::testing::Test {
protected:
    explicit HouseAdsTest(AdsConfig config = Config()) {
        auto headless = std::make_unique<HeadlessAdPresenter>();
        // Taken before the move below empties `headless`. The provider owns the presenter from
        // then on, so this pointer is good for as long as `ads` lives.
        presenter = headless.get();
        // The provider asks this function for the time, so assigning `now` is all it takes to move
        // its clock.
        ads = std::make_unique<HouseAds>(std::move(config), std::move(headless), [this] { return now; });
        for (AdFormat format :
             {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
            ads->SetListener(format, Recorder(std::string(ToString(format))));
        }
    }

    AdListener Recorder(std::string tag) {
        AdListener l;
        // Captures the tag by value because the callbacks outlive this call. A note reads as the
        // tag, the event and, for a failure, its code, as in "INTER loadFailed 204".
        auto note = [this, tag](std::string what) { seen.push_back(tag + " " + what); };
        l.onLoaded = [note](const std::string&, const AdInfo&) { note("loaded"); };
        l.onLoadFailed = [note](const std::string&, const AdError& e) {
            note("loadFailed " + std::to_string(e.code));
        };
        l.onDisplayed = [note](const std::string&, const AdInfo&) { note("displayed"); };
        l.onDisplayFailed = [note](const std::string&, const AdError& e, const AdInfo&) {
            note("displayFailed " + std::to_string(e.code));
        };
        l.onClicked = [note](const std::string&, const AdInfo&) { note("clicked"); };
        l.onHidden = [note](const std::string&, const AdInfo&) { note("hidden"); };
        l.onRewardReceived = [note](const std::string&, const AdInfo&) { note("reward"); };
        l.onRevenuePaid = [this, note](const std::string&, const AdInfo& info) {
            // The whole info is kept besides the note, so that a test can check network, unit,
            // placement and amount.
            revenues.push_back(info);
            note("revenue");
        };
        return l;
    }

    /// Moves the clock to `t` and polls once.
    void At(double t) {
        now = t;
        ads->Poll();
    }
    /// Moves the clock in small steps up to `t`, polling at each, as frames would.
    void RunTo(double t, double step = 0.1) {
        while (now + step <= t + 1e-9) At(now + step);
        // Ends exactly on `t` whatever rounding the steps have gathered. From 0 to 0.3 the third
        // step lands on 0.30000000000000004, which the 1e-9 lets through, and this call then sets
        // 0.3.
        At(t);
    }
    // Empties the list as it returns it, so each call yields just the notes made since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    /// Loads one ad of `format` and moves the clock past its latency.
    void LoadReady(AdFormat format, const char* id) {
        ads->LoadAd(format, id);
        // Matches the 1 s load time that Config gives interstitial and rewarded ads; a format with
        // a longer one would fail the check below.
        RunTo(now + 1);
        ASSERT_TRUE(ads->IsAdReady(format, id));
        // Drops the "loaded" note, so that a test's next Take starts with what showing the ad
        // causes.
        Take();
    }

    engine::LogCapture log;
    double now = 0;
    HeadlessAdPresenter* presenter = nullptr;
    std::unique_ptr<HouseAds> ads;
    std::vector<std::string> seen;
    std::vector<AdInfo> revenues;
};

TEST_F(HouseAdsTest, InitialisationReportsAfterItsDelayAndOnce) {
    std::vector<SdkConfiguration> reports;
    ads->SetInitializedListener([&](const SdkConfiguration& c) { reports.push_back(c); });
    ads->InitializeSdk();
    At(0.4);
    EXPECT_TRUE(reports.empty());
    At(0.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isSuccessfullyInitialized);
    EXPECT_EQ(reports[0].countryCode, "ZZ");
    // A second call after success must stay silent: polling on to 2 s leaves the count at one.
    ads->InitializeSdk();
    RunTo(2);
    EXPECT_EQ(reports.size(), 1u);
}

TEST(HouseAdsInit, AFailingInitialisationReportsFailureWithTheCountry) {
    AdsConfig config = Config();
    config.initSucceeds = false;
    double now = 0;
    // The clock function refers to the local `now`, which is declared first and so outlives the
    // provider.
    HouseAds ads(config, std::make_unique<HeadlessAdPresenter>(), [&] { return now; });
    std::vector<SdkConfiguration> reports;
    ads.SetInitializedListener([&](const SdkConfiguration& c) { reports.push_back(c); });
    ads.InitializeSdk();
    now = 1;
    ads.Poll();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isSuccessfullyInitialized);
    EXPECT_EQ(reports[0].countryCode, "ZZ");
}

TEST_F(HouseAdsTest, ALoadEndsAfterItsLatencyAndOnlyInsidePoll) {
    ads->LoadAd(AdFormat::Interstitial, INTER);
    EXPECT_TRUE(Take().empty());
    At(0.9);
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, INTER));
    At(1.0);
    EXPECT_EQ(Take(), std::vector<std::string>{"INTER loaded"});
    EXPECT_TRUE(ads->IsAdReady(AdFormat::Interstitial, INTER));
    // The interstitial slot is asked about another unit's id, so readiness has to be kept by unit
    // and not by format alone.
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, REWARD)) << "ready for its own unit only";
}

TEST(HouseAdsLoads, FillAndForcedFailuresGiveTheConfiguredCodesInTurn) {
    struct Case {
        const char* name;
        float fill;
        int failFirstLoads;
        std::vector<int> codes;
        std::vector<std::string> expected;  // four loads in a row
    };
    // In the second row two loads are forced to fail and use up 204 and -1009, then the full fill
    // lets the others through. The third row runs past the end of its codes and starts over; the
    // fourth has none and falls back to 204.
    const Case cases[] = {
        {"always fills", 1, 0, {204}, {"loaded", "loaded", "loaded", "loaded"}},
        {"first two fail", 1, 2, {204, -1009}, {"loadFailed 204", "loadFailed -1009", "loaded", "loaded"}},
        {"never fills, codes cycle",
         0,
         0,
         {204, -1009},
         {"loadFailed 204", "loadFailed -1009", "loadFailed 204", "loadFailed -1009"}},
        {"no codes given",
         0,
         0,
         {},
         {"loadFailed 204", "loadFailed 204", "loadFailed 204", "loadFailed 204"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsConfig config = Config();
        config.rewarded.fill = c.fill;
        config.rewarded.failFirstLoads = c.failFirstLoads;
        config.rewarded.loadErrorCodes = c.codes;
        double now = 0;
        // A new provider for each row, so that forced failures and the place in the code list
        // start afresh.
        HouseAds ads(config, std::make_unique<HeadlessAdPresenter>(), [&] { return now; });
        std::vector<std::string> seen;
        AdListener listener;
        listener.onLoaded = [&](const std::string&, const AdInfo&) { seen.push_back("loaded"); };
        listener.onLoadFailed = [&](const std::string&, const AdError& e) {
            seen.push_back("loadFailed " + std::to_string(e.code));
        };
        ads.SetListener(AdFormat::Rewarded, listener);
        // This viewer closes the ad unaided, so the loop needs no press to get rid of it.
        ads.SetViewer(AdViewer::CloseEarly);
        for (int i = 0; i < 4; ++i) {
            ads.LoadAd(AdFormat::Rewarded, REWARD);
            now += 1;
            ads.Poll();
            if (ads.IsAdReady(AdFormat::Rewarded, REWARD)) {  // use it up so that the next load is a new one
                // The listener has no display callbacks, so showing the ad adds nothing to `seen`.
                ads.ShowAd(AdFormat::Rewarded, REWARD, "x");
                now += 0.1;
                ads.Poll();
            }
        }
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(HouseAdsTest, ARewardedAdWatchedToTheEndEarnsItsRewardBeforeItHides) {
    ads->SetViewer(AdViewer::WatchToEnd);
    LoadReady(AdFormat::Rewarded, REWARD);
    // Loading has already moved the clock, so the times below are counted from here.
    const double shown = now;
    ads->ShowAd(AdFormat::Rewarded, REWARD, "Victory");
    EXPECT_TRUE(presenter->open);
    RunTo(shown + 5.9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue"}));
    EXPECT_TRUE(presenter->closable) << "a rewarded ad can be closed at any time";
    // The count is rounded up: with 0.1 s of the 6 s left it still says 1.
    EXPECT_EQ(presenter->secondsLeft, 1);
    RunTo(shown + 6.0);
    // The order matters: the reward is reported before the ad hides, so it is already known when
    // the hidden callback runs.
    EXPECT_EQ(Take(), (std::vector<std::string>{"REWARDED reward", "REWARDED hidden"}));
    EXPECT_FALSE(presenter->open);
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Rewarded, REWARD)) << "a shown ad is used up";
}

TEST_F(HouseAdsTest, ARewardedAdClosedEarlyEarnsNothing) {
    struct Case {
        const char* name;
        AdViewer viewer;
        double pressAt;  // < 0: no press
    };
    for (const Case& c : {Case{"viewer closes early", AdViewer::CloseEarly, -1},
                          Case{"person presses close after 3 s", AdViewer::Person, 3}}) {
        SCOPED_TRACE(c.name);
        ads->SetViewer(c.viewer);
        // Both rows share one provider, and a shown ad is used up, so each row loads its own.
        LoadReady(AdFormat::Rewarded, REWARD);
        const double shown = now;
        ads->ShowAd(AdFormat::Rewarded, REWARD, "Lose");
        if (c.pressAt >= 0) {
            RunTo(shown + c.pressAt);
            presenter->PressClose();
        }
        // Well past the 6 s an ad lasts, so a reward that was merely late would show up in the
        // notes.
        RunTo(shown + 10);
        EXPECT_EQ(Take(),
                  (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue", "REWARDED hidden"}));
    }
}

TEST_F(HouseAdsTest, AnInterstitialCanBeClosedOnlyOnceItsCountDownEnds) {
    LoadReady(AdFormat::Interstitial, INTER);
    const double shown = now;
    ads->ShowAd(AdFormat::Interstitial, INTER, "game_win");
    RunTo(shown + 1);
    EXPECT_FALSE(presenter->closable);
    // Pressed 1 s into a 4 s countdown. The press is dropped and not remembered: the ad is still
    // showing when the countdown ends, until a second press.
    presenter->PressClose();
    RunTo(shown + 3.9);
    EXPECT_TRUE(ads->IsShowing(AdFormat::Interstitial)) << "an early press is ignored";
    RunTo(shown + 4);
    EXPECT_TRUE(presenter->closable);
    EXPECT_EQ(presenter->secondsLeft, 0);
    EXPECT_TRUE(ads->IsShowing(AdFormat::Interstitial)) << "a person closes it";
    presenter->PressClose();
    // Polls once more so that the close has been handled before the notes are read.
    At(now + 0.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"INTER displayed", "INTER revenue", "INTER hidden"}));
}

TEST_F(HouseAdsTest, ShowsThatCannotDisplayReportDisplayFailed) {
    ads->ShowAd(AdFormat::Interstitial, INTER, "game_start");
    At(now + 0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"INTER displayFailed -23"}) << "nothing ready";

    LoadReady(AdFormat::Interstitial, INTER);
    ads->FailNextDisplay();
    ads->ShowAd(AdFormat::Interstitial, INTER, "game_start");
    At(now + 0.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"INTER displayFailed -23"});
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, INTER)) << "the failed ad is used up";
    EXPECT_FALSE(presenter->open);

    // The forced failure above used up the last ad, so a new one is loaded. It stays ready while
    // the rewarded ad takes another second to load.
    LoadReady(AdFormat::Interstitial, INTER);
    LoadReady(AdFormat::Rewarded, REWARD);
    ads->ShowAd(AdFormat::Interstitial, INTER, "game_start");
    ads->ShowAd(AdFormat::Rewarded, REWARD, "Lose");
    At(now + 0.1);
    // The second show is refused because the first ad is still open. Its failure carries the same
    // code as a forced one, but here the ad survives and can be shown later.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"INTER displayed", "INTER revenue", "REWARDED displayFailed -23"}))
        << "one full-screen ad at a time";
    EXPECT_TRUE(ads->IsAdReady(AdFormat::Rewarded, REWARD)) << "a refused show keeps the ad";
}

TEST_F(HouseAdsTest, PaidImpressionsCarryNetworkUnitPlacementAndRevenue) {
    ads->SetViewer(AdViewer::WatchToEnd);
    LoadReady(AdFormat::Interstitial, INTER);
    ads->ShowAd(AdFormat::Interstitial, INTER, "game_lose");
    At(now + 0.1);
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].networkName, "HouseAds");
    EXPECT_EQ(revenues[0].adUnitIdentifier, INTER);
    EXPECT_EQ(revenues[0].placement, "game_lose");
    EXPECT_EQ(revenues[0].adFormat, "INTER");
    EXPECT_DOUBLE_EQ(revenues[0].revenue, 0.004);
}

TEST_F(HouseAdsTest, AShownBannerIsPaidAtOnceAndEveryRefreshUntilHidden) {
    ads->CreateBanner(BANNER, BannerPosition::BottomCenter);
    // Asked for before the banner has loaded. The request is remembered, and the banner appears
    // when its load ends at 0.5 s.
    ads->ShowBanner(BANNER);
    At(0.4);
    EXPECT_FALSE(presenter->bannerVisible) << "not loaded yet";
    At(0.5);
    EXPECT_TRUE(presenter->bannerVisible);
    EXPECT_EQ(Take(), (std::vector<std::string>{"BANNER loaded", "BANNER revenue"}));
    // The first payment came at 0.5 s and the refresh takes 30 s, so the next is due at 30.5 and
    // not a poll sooner.
    RunTo(30.4);
    EXPECT_TRUE(Take().empty());
    At(30.5);
    EXPECT_EQ(Take(), std::vector<std::string>{"BANNER revenue"});
    ads->HideBanner(BANNER);
    EXPECT_FALSE(presenter->bannerVisible);
    // Runs past 60.5 and 90.5, when a banner still showing would have been paid again.
    RunTo(100, 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(HouseAdsTest, ScriptControlsOverrideFillLatencyAndTheNextLoad) {
    ads->SetFill(false);
    ads->LoadAd(AdFormat::Interstitial, INTER);
    At(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"INTER loadFailed 204"});

    // An empty value lifts the override and lets the configured fill decide again.
    ads->SetFill(std::nullopt);
    ads->SetLatency(3);
    ads->LoadAd(AdFormat::Interstitial, INTER);
    // The load began at 1 s, so a latency of 3 makes it due at 4.
    At(3.9);
    EXPECT_TRUE(Take().empty());
    At(4);
    EXPECT_EQ(Take(), std::vector<std::string>{"INTER loaded"});

    ads->SetLatency(0);
    // The first of the two loads below uses this up. With no latency both are still reported in
    // the next poll, in the order they were asked for.
    ads->FailNextLoad();
    ads->LoadAd(AdFormat::Rewarded, REWARD);
    ads->LoadAd(AdFormat::AppOpen, BANNER);
    At(4.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"REWARDED loadFailed 204", "APPOPEN loaded"}))
        << "only the next load fails";
}

}  // namespace
}  // namespace sdk
