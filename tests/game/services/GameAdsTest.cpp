/*
 * Tests the ad manager against a fake ad SDK whose notifications are sent by hand, so the order of
 * loaded, shown, rewarded and closed is exact. The fixture starts telemetry and attribution first;
 * a test then starts the ad manager, completes the SDK initialisation and moves the clock. Results
 * are read from the fake's call list, the analytics and attribution events, the log and the
 * callbacks. Pacing settings live in static telemetry functions and count from the start of the
 * run or the last closed ad, so tests set them and move the clock before asking for an
 * interstitial.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Engine.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameAttribution.hpp"
#include "game/services/GameEvent.hpp"
#include "game/services/GameTelemetry.hpp"
#include "tests/game/services/ServicesFixture.hpp"

namespace game {
namespace {

using sdk::AdFormat;
using servicestest::INTER_ID;
using servicestest::REWARD_ID;

/// Counts the quest events the ads publish.
struct QuestCounter {
    // The dispatcher is given a pointer to this object, so the destructor has to remove it;
    // otherwise a later quest event would call into a dead object.
    QuestCounter() {
        EventDispatcher::AddListener<EventKey::QuestEvent, QuestCounter>(this, &QuestCounter::On);
    }
    ~QuestCounter() {
        EventDispatcher::RemoveListener<EventKey::QuestEvent, QuestCounter>(this, &QuestCounter::On);
    }
    void On(const EventKey::QuestEvent& e) {
        // The amount sums just the watch-ads events without a character, while the other counter
        // takes every quest event, so a stray event of another kind shows up as a difference
        // between the two.
        if (e.QuestID == QuestID::WATCHADS && e.charID == CharID::NONE) amount += e.Amount;
        ++events;
    }
    int amount = 0;
    int events = 0;
};

class GameAdsTest : public servicestest::ServicesTest {
protected:
    // The remote values must be in place before the telemetry manager is created, because its
    // start-up chain fetches and activates them during the ticks below.
    GameAdsTest() {
        // The server's settings equal the local defaults, so the start-up activation changes nothing.
        analytics.remoteValues = {{"turnon_ads_tutorial", true},
                                  {"turnon_ads_start_game", true},
                                  {"turnon_ads_end_game", true},
                                  {"turnon_aoa", true},
                                  {"time_active", 30.0},
                                  {"time_inter_capping", 30.0},
                                  {"time_inter_capping_2reward", 30.0}};
        engine::GameObject::Create("MainThreadDispatcher").AddComponent<MainThreadDispatcher>();
        AddManager<GameTelemetry>("GameTelemetry");
        AddManager<GameAttribution>("GameAttribution");
        Tick(5);  // the telemetry start-up chain
    }

    /// The manager, with the SDK initialised (or not) and, by default, no app-open ad at start.
    GameAds& StartAds(bool initSucceeds = true, bool appOpenOnStart = false) {
        // Set before the manager exists, so that its start-up already sees the choice.
        services.showAppOpenAdOnStart = appOpenOnStart;
        GameAds& gameAds = AddManager<GameAds>("GameAds");
        // The manager gets a few frames to start and ask for initialisation before the fake
        // answers; the formats are set up in response to that answer.
        Tick(3);
        ads.CompleteInit(initSucceeds, "VN");
        return gameAds;
    }

    /// Moves past the start-up pacing and makes an interstitial ready.
    void ReadyInterstitial(double at = 31) {
        // The time is absolute, counted from the start of the run. The default of 31 lies just
        // past the 30 second intervals, which also apply when no ad has been shown yet.
        TickUntil(at);
        ads.Loaded(AdFormat::Interstitial);
    }

    // Text values are written out and values of another type become "#". An expected "level=7"
    // therefore also checks that the level is sent as text and not as a number.
    std::vector<std::string> ParameterTexts(const sdk::FakeAnalytics::Event& event) {
        std::vector<std::string> out;
        for (const auto& p : event.parameters) {
            out.push_back(
                p.name + "=" +
                (std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value) : "#"));
        }
        return out;
    }

    /// Time from a failure notification until the next load request of the same format.
    double DelayAfterFailure(AdFormat format) {
        // The count is taken before the failure, so an immediate reload would be measured as no
        // delay. The limit of 100 seconds exceeds the longest step of 64, and ticks of 0.02 keep
        // the error within the tolerance of 0.05.
        const int before = ads.Count("load", format);
        ads.LoadFailed(format, 204);
        return TickUntilTrue([&] { return ads.Count("load", format) > before; }, 100, 0.02f);
    }
};

TEST_F(GameAdsTest, StartUpInitialisesTheSdkAndSetsUpEveryFormatInOrder) {
    StartAds();
    EXPECT_EQ(ads.sdkKey, "test-sdk-key");
    EXPECT_EQ(ads.initializeCalls, 1);
    std::vector<std::string> order;
    for (const auto& call : ads.calls)
        order.push_back(call.what + " " + std::string(sdk::ToString(call.format)));
    // The banner is created and given a fully transparent background here, but it is not shown;
    // that waits for ShowBanner.
    EXPECT_EQ(order, (std::vector<std::string>{"load INTER", "load REWARDED", "createBanner BANNER",
                                               "bannerColor BANNER", "load APPOPEN"}));
    EXPECT_EQ(ads.bannerColor, engine::Color(0, 0, 0, 0));
    // A load, a failure, a display and a close give the log something to record before it is
    // searched for the key and the unit ids.
    ads.Loaded(AdFormat::AppOpen);
    ads.LoadFailed(AdFormat::Interstitial, 204);
    GameAds::Instance()->ShowAppOpenAd();
    ads.Hidden(AdFormat::AppOpen);
    Tick();
    for (const char* secret : {"test-sdk-key", INTER_ID, REWARD_ID, servicestest::BANNER_ID}) {
        EXPECT_FALSE(log.Contains(secret)) << "never logged: " << secret;
    }
}

TEST_F(GameAdsTest, AFailedInitialisationSetsUpNothingAndEveryRequestAnswersNo) {
    GameAds& gameAds = StartAds(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VN"));
    EXPECT_TRUE(ads.calls.empty());
    // Past the start-up pacing, so the refusal below comes from the failed initialisation and not
    // from asking too early.
    TickUntil(31);
    int completed = 0;
    EXPECT_FALSE(gameAds.ShowInterstitial("game_win", [&] { ++completed; }));
    // A refused request still runs its completion, so game flow that waits for the ad to finish
    // can go on.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(analytics.EventsNamed("Interstitial_show").size(), 1u) << "sent after the pacing check";
    std::optional<bool> earned;
    gameAds.ShowRewarded([&](bool ok) { earned = ok; });
    EXPECT_EQ(earned, false);
    EXPECT_FALSE(gameAds.ShowAppOpenAd());
    EXPECT_TRUE(log.Contains("[GameAds] App open ad not initialized!"));
}

// Times are seconds from the start of the run. The optional earlier ads close at their given
// times, then the two intervals take effect and the request is made at askAt.
struct PacingCase {
    const char* name;
    double interClosedAt;   // < 0: none closed since start
    double rewardClosedAt;  // < 0: none
    float capping;
    float capping2Reward;
    double askAt;
    bool shown;
};

// A fixture per case: the pacing counts from the start of the run.
class GameAdsPacingTest : public GameAdsTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(GameAdsPacingTest, CountsFromTheLastInterstitialAndTheLastRewardedAd) {
    const PacingCase& c = GetParam();
    GameAds& gameAds = StartAds();
    // Both intervals are zero while the earlier ads are played, so that pacing cannot refuse the
    // preparation itself; the values of the case are set afterwards.
    GameTelemetry::SetTimeInterCapping(0);
    GameTelemetry::SetTimeInterCapping2Reward(0);
    if (c.interClosedAt >= 0) {
        TickUntil(c.interClosedAt);
        ads.Loaded(AdFormat::Interstitial);
        ASSERT_TRUE(gameAds.ShowInterstitial("game_win"));
        ads.Hidden(AdFormat::Interstitial);
    }
    if (c.rewardClosedAt >= 0) {
        TickUntil(c.rewardClosedAt);
        ads.Loaded(AdFormat::Rewarded);
        // An empty callback is allowed: the ad is shown and closed without anyone to answer.
        gameAds.ShowRewarded({});
        ads.Hidden(AdFormat::Rewarded);
    }
    GameTelemetry::SetTimeInterCapping(c.capping);
    GameTelemetry::SetTimeInterCapping2Reward(c.capping2Reward);
    TickUntil(c.askAt);
    ads.Loaded(AdFormat::Interstitial);
    // The earlier ads have left events and log lines behind; clearing them makes the checks below
    // concern the last request alone.
    analytics.events.clear();
    log.Clear();
    // With an ad closed at 40 and an interval of 30 the limit is 70, so 69.5 is refused and 70.5
    // is shown. The reward interval works the same way, and both count from the start of the run
    // when no ad has closed.
    EXPECT_EQ(gameAds.ShowInterstitial("game_start"), c.shown);
    EXPECT_EQ(log.Contains("[GameAds] Too Close Ads"), !c.shown);
    EXPECT_EQ(analytics.EventsNamed("Interstitial_show").size(), c.shown ? 1u : 0u)
        << "a request refused by pacing sends no event";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameAdsPacingTest,
    ::testing::Values(PacingCase{"first seconds after start", -1, -1, 30, 30, 29.5, false},
                      PacingCase{"start-up pacing is over", -1, -1, 30, 30, 30.5, true},
                      PacingCase{"reward pacing alone holds at start", -1, -1, 0, 30, 29.5, false},
                      PacingCase{"too soon after an interstitial", 40, -1, 30, 0, 69.5, false},
                      PacingCase{"long enough after an interstitial", 40, -1, 30, 0, 70.5, true},
                      PacingCase{"too soon after a rewarded ad", -1, 40, 0, 30, 69.5, false},
                      PacingCase{"long enough after a rewarded ad", -1, 40, 0, 30, 70.5, true}),
    [](const ::testing::TestParamInfo<PacingCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter name, so "too soon
        // after a rewarded ad" becomes "too_soon_after_a_rewarded_ad".
        std::string name = info.param.name;
        for (char& ch : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(GameAdsTest, RefusalsAfterThePacingCheckHaveSentTheEvent) {
    struct Case {
        const char* name;
        int level;
        bool tutorialAds;
        bool ready;
        bool shown;
    };
    // Levels 0 and 2 are refused while tutorial ads are off, and level 3 is the first one shown.
    // Switching tutorial ads on lets level 1 through. The last case passes the level check and
    // fails for want of a ready ad.
    const Case cases[] = {
        {"tutorial level 0", 0, false, true, false}, {"tutorial level 2", 2, false, true, false},
        {"level 3", 3, false, true, true},           {"tutorial level 1, ads on", 1, true, true, true},
        {"nothing ready", 7, true, false, false},
    };
    GameAds& gameAds = StartAds();
    TickUntil(31);
    // The cases show ads one after another without moving the clock, so the interval between
    // interstitials has to be zero.
    GameTelemetry::SetTimeInterCapping(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        level = c.level;
        GameTelemetry::SetTurnOnAdsTutorial(c.tutorialAds);
        ads.SetReady(AdFormat::Interstitial, c.ready);
        analytics.events.clear();
        attribution.events.clear();
        // The fake's call list grows over the whole loop, so each case compares with the count it
        // started from.
        const int shows = ads.Count("show", AdFormat::Interstitial);
        int completed = 0;
        EXPECT_EQ(gameAds.ShowInterstitial("game_win", [&] { ++completed; }), c.shown);
        EXPECT_EQ(ads.Count("show", AdFormat::Interstitial), shows + (c.shown ? 1 : 0));
        EXPECT_EQ(completed, c.shown ? 0 : 1) << "a refused request completes at once";
        ASSERT_EQ(analytics.EventsNamed("Interstitial_show").size(), 1u);
        EXPECT_EQ(ParameterTexts(analytics.EventsNamed("Interstitial_show")[0]),
                  (std::vector<std::string>{"level=" + std::to_string(c.level), "placement=game_win"}));
        ASSERT_EQ(attribution.events.size(), 1u);
        EXPECT_EQ(attribution.events[0].name, "Interstitial_show");
        if (c.shown) {
            EXPECT_EQ(ads.calls.back().placement, "game_win");
            // Closing the ad also frees the manager for the next case, which would otherwise be
            // refused because an ad is still up.
            ads.Hidden(AdFormat::Interstitial);
            EXPECT_EQ(completed, 1) << "a shown ad completes when it closes";
        }
    }
}

TEST_F(GameAdsTest, ASecondInterstitialWhileOneIsUpIsRefused) {
    GameAds& gameAds = StartAds();
    ReadyInterstitial();
    ASSERT_TRUE(gameAds.ShowInterstitial("InGame"));
    // Another ad is marked ready, so the refusal can come just from the one that is up.
    ads.SetReady(AdFormat::Interstitial, true);
    int completed = 0;
    EXPECT_FALSE(gameAds.ShowInterstitial("button_close", [&] { ++completed; }));
    EXPECT_EQ(completed, 1);
    // Pacing counts from the last close and the first ad is still open, so the second request
    // passes that check and its event is sent before the refusal.
    EXPECT_EQ(analytics.EventsNamed("Interstitial_show").size(), 2u);
    EXPECT_TRUE(gameAds.IsInterShowing());
}

TEST_F(GameAdsTest, AnInterstitialCompletesOnceWhenItClosesOrFailsToDisplay) {
    for (bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "display failed" : "hidden");
        // The second pass reuses the running manager, so it also shows that a closed ad leaves it
        // ready for another.
        GameAds& gameAds = GameAds::HasInstance() ? *GameAds::Instance() : StartAds();
        GameTelemetry::SetTimeInterCapping(0);
        // ReadyInterstitial takes an absolute time, so the second pass has to add to the current
        // one.
        ReadyInterstitial(Now() + 31);
        int completed = 0;
        ASSERT_TRUE(gameAds.ShowInterstitial("game_lose", [&] { ++completed; }));
        const int loads = ads.Count("load", AdFormat::Interstitial);
        // Both endings go through the same expectations: the completion runs, the showing flag
        // clears, the next load is asked for and the pacing clock restarts, even for an ad that
        // was never seen.
        failed ? ads.DisplayFailed(AdFormat::Interstitial, -23) : ads.Hidden(AdFormat::Interstitial);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(gameAds.IsInterShowing());
        EXPECT_EQ(ads.Count("load", AdFormat::Interstitial), loads + 1) << "the next one loads at once";
        EXPECT_FLOAT_EQ(gameAds.LastTimeShowInter(), static_cast<float>(Now()));
        // The completion belongs to one display and is used up by the first close.
        ads.Hidden(AdFormat::Interstitial);
        EXPECT_EQ(completed, 1) << "a second close report runs nothing again";
    }
}

// The manager remembers a reward notification and answers at the close. A reward that arrives
// after the close finds the answer already given as false and does not change it.
TEST_F(GameAdsTest, TheRewardCountsOnlyWhenItCameBeforeTheClose) {
    struct Case {
        const char* name;
        std::vector<std::string> notifications;
        bool earned;
    };
    const Case cases[] = {
        {"reward, then hidden", {"reward", "hidden"}, true},
        {"hidden without reward", {"hidden"}, false},
        {"hidden, then reward", {"hidden", "reward"}, false},
        {"display failed", {"displayFailed"}, false},
    };
    GameAds& gameAds = StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves the clock between cases, so the time of the last close cannot match by accident
        // with the value of the case before.
        TickFor(1);
        ads.Loaded(AdFormat::Rewarded);
        // A list and not a single flag, so that a callback that runs twice would be seen.
        std::vector<bool> answers;
        bool showingDuringCallback = false;
        gameAds.ShowRewarded(
            [&](bool ok) {
                answers.push_back(ok);
                showingDuringCallback = gameAds.IsRewardShowing();
            },
            std::nullopt, "Victory");
        EXPECT_TRUE(gameAds.IsRewardShowing());
        EXPECT_EQ(ads.calls.back().placement, "Victory");
        const int loads = ads.Count("load", AdFormat::Rewarded);
        for (const std::string& n : c.notifications) {
            if (n == "reward") ads.RewardReceived(AdFormat::Rewarded);
            if (n == "hidden") ads.Hidden(AdFormat::Rewarded);
            if (n == "displayFailed") ads.DisplayFailed(AdFormat::Rewarded, -23);
        }
        EXPECT_EQ(answers, std::vector<bool>{c.earned}) << "the callback runs exactly once";
        EXPECT_FALSE(gameAds.IsRewardShowing());
        EXPECT_EQ(ads.Count("load", AdFormat::Rewarded), loads + 1);
        EXPECT_FLOAT_EQ(gameAds.LastTimeShowrReward(), static_cast<float>(Now()));
        // In this case the callback still sees the ad as showing. Code run from it that asks for
        // another ad would meet a manager that is not free yet.
        if (c.notifications[0] == "reward") {
            EXPECT_TRUE(showingDuringCallback) << "it runs before the flags clear";
        }
    }
}

TEST_F(GameAdsTest, AStartedRewardedAdAdvancesWatchAdsQuestsByTwoBeforeItIsWatched) {
    GameAds& gameAds = StartAds();
    // The counter is created after start-up, so it sees just the events of the two requests below.
    QuestCounter quests;
    gameAds.ShowRewarded({});
    EXPECT_EQ(quests.events, 0) << "nothing ready, no progress";
    ads.Loaded(AdFormat::Rewarded);
    gameAds.ShowRewarded({});
    // No reward or close notification is sent, so the progress comes from the start of the display
    // alone: two events that add up to 2.
    EXPECT_EQ(quests.events, 2);
    EXPECT_EQ(quests.amount, 2);
}

TEST_F(GameAdsTest, TheOfferEventIsLoggedWithTheLevelEvenWhenNoAdIsReady) {
    GameAds& gameAds = StartAds();
    level = 4;
    std::optional<bool> earned;
    // The event is passed in with its placement and the manager appends the level, which is why
    // the level comes last in both lists. Attribution takes its values as text.
    gameAds.ShowRewarded([&](bool ok) { earned = ok; },
                         GameEvent::Create("rewarded_video").Add("placement", "AdsShop"), "AdsShop");
    EXPECT_EQ(earned, false);
    ASSERT_EQ(analytics.EventsNamed("rewarded_video").size(), 1u);
    EXPECT_EQ(ParameterTexts(analytics.EventsNamed("rewarded_video")[0]),
              (std::vector<std::string>{"placement=AdsShop", "level=4"}));
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].values,
              (std::vector<sdk::AttributionValue>{{"placement", "AdsShop"}, {"level", "4"}}));
}

TEST_F(GameAdsTest, ASecondRewardedRequestWhileOneIsUpAnswersNo) {
    GameAds& gameAds = StartAds();
    ads.Loaded(AdFormat::Rewarded);
    std::vector<bool> first;
    gameAds.ShowRewarded([&](bool ok) { first.push_back(ok); });
    // With a second ad ready, the negative answer has to come from the ad on screen.
    ads.SetReady(AdFormat::Rewarded, true);
    std::optional<bool> second;
    gameAds.ShowRewarded([&](bool ok) { second = ok; });
    EXPECT_EQ(second, false);
    EXPECT_TRUE(log.Contains("[GameAds] Reward Ad is showing"));
    // The second request must neither reach the SDK nor replace the stored callback; the reward
    // below still goes to the first caller.
    EXPECT_EQ(ads.Count("show", AdFormat::Rewarded), 1);
    ads.RewardReceived(AdFormat::Rewarded);
    ads.Hidden(AdFormat::Rewarded);
    EXPECT_EQ(first, std::vector<bool>{true}) << "the first ad keeps its own callback";
}

// Interstitial and rewarded loads double the wait from 2 up to 64 seconds, while the app-open ad
// adds 2 seconds per failure up to 12. The repeated last value in each list checks that the wait
// stays at its limit.
TEST_F(GameAdsTest, LoadFailuresBackOffWithFixedSteps) {
    struct Case {
        AdFormat format;
        std::vector<double> delays;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, {2, 4, 8, 16, 32, 64, 64}},
        {AdFormat::Rewarded, {2, 4, 8, 16, 32, 64, 64}},
        {AdFormat::AppOpen, {2, 4, 6, 8, 10, 12, 12}},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sdk::ToString(c.format)));
        for (double expected : c.delays) EXPECT_NEAR(DelayAfterFailure(c.format), expected, 0.05);
        // A successful load resets the failure count, so the next failure waits 2 seconds again
        // and not the limit.
        ads.Loaded(c.format);
        ads.SetReady(c.format, false);
        EXPECT_NEAR(DelayAfterFailure(c.format), 2, 0.05) << "a success starts the steps again";
        ads.Loaded(c.format);
    }
}

// The counter stops at the largest int, since adding one more would be signed overflow, which is
// undefined. The delays must cope with that count too: an unbounded power of two or product would
// overflow long before it.
TEST(GameAdsBackoff, StepsAndCountersStayDefinedAtTheLimits) {
    constexpr int MAX = std::numeric_limits<int>::max();
    EXPECT_EQ(GameAds::CountFailure(MAX), MAX);
    EXPECT_EQ(GameAds::CountFailure(MAX - 1), MAX);
    EXPECT_EQ(GameAds::LoadRetryDelay(MAX), 64);
    EXPECT_EQ(GameAds::AppOpenRetryDelay(MAX), 12);
    EXPECT_EQ(GameAds::LoadRetryDelay(1), 2);
    EXPECT_EQ(GameAds::AppOpenRetryDelay(1), 2);
    // A negative count is treated like zero failures, and two to the power of zero is 1.
    EXPECT_EQ(GameAds::LoadRetryDelay(-5), 1) << "never below one second";
}

TEST_F(GameAdsTest, TheBannerIsAskedForOnlyWhenItsStateChanges) {
    GameAds& gameAds = StartAds();
    gameAds.ShowBanner(true);
    gameAds.ShowBanner(true);
    // The second identical call stays inside the manager and does not reach the SDK.
    EXPECT_EQ(ads.Count("showBanner", AdFormat::Banner), 1);
    EXPECT_EQ(ads.calls.back().adUnitId, servicestest::BANNER_ID);
    gameAds.ShowBanner(false);
    EXPECT_EQ(ads.Count("hideBanner", AdFormat::Banner), 1);
    EXPECT_FALSE(gameAds.IsBannerShowing());
}

TEST_F(GameAdsTest, ResumingShowsTheAppOpenAdUnlessAnAdIsUpOrHasJustClosed) {
    GameAds& gameAds = StartAds();
    ads.Loaded(AdFormat::AppOpen);
    ReadyInterstitial(31);
    GameTelemetry::SetTimeInterCapping(0);
    ASSERT_TRUE(gameAds.ShowInterstitial("game_win"));
    // Sends the application to the background and back, then returns the total number of app-open
    // displays so far. A repeated 1 therefore means that this resume showed nothing new.
    const auto resume = [&] {
        engine.SendApplicationPause(true);
        engine.SendApplicationPause(false);
        return ads.Count("show", AdFormat::AppOpen);
    };
    EXPECT_EQ(resume(), 0) << "an interstitial is up";
    ads.Hidden(AdFormat::Interstitial);
    TickFor(0.5);
    EXPECT_EQ(resume(), 0) << "less than a second after it closed";
    // Together with the 0.5 above, 1.1 seconds have passed since the close, just over the one
    // second during which a resume is ignored.
    TickFor(0.6);
    EXPECT_EQ(resume(), 1);
    EXPECT_TRUE(gameAds.IsAppOpenAdShowing());
    EXPECT_EQ(resume(), 1) << "one app-open ad at a time";
    EXPECT_TRUE(log.Contains("[GameAds] App open ad is showing!"));
    // An ad is loaded and two seconds pass after the close, so the remote switch is the one thing
    // left that can hold the ad back.
    GameTelemetry::SetTurnOnAOA(false);
    ads.Hidden(AdFormat::AppOpen);
    ads.Loaded(AdFormat::AppOpen);
    TickFor(2);
    EXPECT_EQ(resume(), 1) << "switched off remotely";
}

TEST_F(GameAdsTest, TheStartUpAppOpenAdShowsOnceWhenItBecomesReady) {
    // The start-up ad is wanted here, but for the first 3 seconds no ad is ready; the manager has
    // to keep waiting without showing or giving up.
    GameAds& gameAds = StartAds(true, true);
    TickFor(3);
    EXPECT_EQ(ads.Count("show", AdFormat::AppOpen), 0);
    ads.Loaded(AdFormat::AppOpen);
    const double waited = TickUntilTrue([&] { return ads.Count("show", AdFormat::AppOpen) == 1; }, 5, 0.02f);
    // The check may have just run when the ad becomes ready, so the wait can reach 0.1 seconds,
    // plus up to two ticks of 0.02.
    EXPECT_LE(waited, 0.15) << "it checks every 0.1 s";
    // Clearing the request in the services marks it as done, so the second ad loaded below stays
    // ready and unused.
    EXPECT_FALSE(services.showAppOpenAdOnStart);
    ads.Hidden(AdFormat::AppOpen);
    ads.Loaded(AdFormat::AppOpen);
    TickFor(2);
    EXPECT_EQ(ads.Count("show", AdFormat::AppOpen), 1) << "once per run";
    EXPECT_TRUE(gameAds.IsAppOpenAdReady());
}

TEST_F(GameAdsTest, AnAppOpenCompletionRunsOnTheMainThreadQueueAndTheAdReloads) {
    GameAds& gameAds = StartAds();
    ads.Loaded(AdFormat::AppOpen);
    int completed = 0;
    // The ad is asked for directly and not through a resume, so a completion can be passed along.
    ASSERT_TRUE(gameAds.TryShowAppOpenAd([&] { ++completed; }));
    const int loads = ads.Count("load", AdFormat::AppOpen);
    ads.Hidden(AdFormat::AppOpen);
    EXPECT_EQ(completed, 0) << "handed to the queue, not run inside the notification";
    // The reload does not wait for the queue: it is requested inside the close notification, while
    // the completion runs in the next tick.
    EXPECT_EQ(ads.Count("load", AdFormat::AppOpen), loads + 1);
    Tick();
    EXPECT_EQ(completed, 1);
}

TEST_F(GameAdsTest, EveryPaidImpressionSendsTheRevenueEventToAnalyticsOnly) {
    struct Case {
        AdFormat format;
        const char* placement;
        const char* adFormat;  // what "ad_format" carries
        int watchRewards;
    };
    // What goes out as "ad_format" is the placement for the first three formats, even when it is
    // empty as for the banner; the app-open ad sends its format name instead. The watch reward is
    // granted for the rewarded format alone.
    const Case cases[] = {
        {AdFormat::Interstitial, "game_win", "game_win", 0},
        {AdFormat::Rewarded, "Victory", "Victory", 1},
        {AdFormat::Banner, "", "", 0},
        {AdFormat::AppOpen, "", "APPOPEN", 0},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(sdk::ToString(c.format)));
        analytics.events.clear();
        attribution.events.clear();
        turnWatchReward = 0;
        // Revenue can be reported without showing an ad first, so the event depends on this
        // notification and not on the manager's showing flags.
        ads.RevenuePaid(c.format, 0.012, "HouseAds", c.placement);
        const auto impressions = analytics.EventsNamed("ad_impression");
        ASSERT_EQ(impressions.size(), 1u);
        const auto& parameters = impressions[0].parameters;
        // Stops the test when the number differs, because the lines below index into the list and
        // would read past its end.
        ASSERT_EQ(parameters.size(), 6u);
        const std::vector<std::string> names{"ad_platform", "ad_source", "ad_unit_name",
                                             "ad_format",   "value",     "currency"};
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(parameters[i].name, names[i]);
        EXPECT_EQ(std::get<std::string>(parameters[0].value), "HouseMediation");
        EXPECT_EQ(std::get<std::string>(parameters[1].value), "HouseAds");
        EXPECT_EQ(std::get<std::string>(parameters[3].value), c.adFormat);
        // The revenue is sent as a number, unlike the level in other events, which goes out as
        // text; std::get throws if the type is another one.
        EXPECT_DOUBLE_EQ(std::get<double>(parameters[4].value), 0.012);
        EXPECT_EQ(std::get<std::string>(parameters[5].value), "USD");
        EXPECT_TRUE(attribution.events.empty());
        EXPECT_EQ(turnWatchReward, c.watchRewards);
    }
}

}  // namespace
}  // namespace game
