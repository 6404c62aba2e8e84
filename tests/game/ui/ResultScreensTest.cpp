/*
 * Wins, loses and claims in the real play scene and checks what each result screen shows, when it
 * pays and where it leads. The fixture boots the game and waits for an idle hero; a test then ends
 * the level through the play flow, presses buttons by name and compares the purse before and
 * after. Rewards travel as flying icons and are credited when they land, so most payment checks
 * come in pairs: unchanged right after the press, changed about a second and a half later. Ads go
 * through a double that has none ready until a test says so.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/LoserFrame.hpp"
#include "game/ui/PopupRewardFrame.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/VictoryFrame.hpp"
#include "game/ui/widgets/ItemListener.hpp"
#include "game/ui/widgets/ItemStackView.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using sdk::AdFormat;
using Names = std::vector<std::string>;
// The notice expected when a rewarded ad is asked for and none is ready. It is compared whole, so
// the trailing spaces count.
constexpr const char* AD_NOT_LOADED = "未加载！      ";

/// The shipped game booted on the service doubles (the ad SDK initialised, no ad ready unless a test makes
/// one), in the play scene at its first level, with a UI that takes clicks.
class ResultScreensTest : public gametest::BootTest {
protected:
    ResultScreensTest() : ui(engine) { ui.SetScreenSize({720, 1280}); }

    void SetUp() override {
        // Set before the boot, so that the ad double runs on engine time from its first call.
        ads.clock = [] { return engine::Time::RealtimeSinceStartup(); };
        ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
        for (int i = 0; i < 600 && std::string(BootStateName()) != "Started"; ++i) Tick();
        ASSERT_STREQ(BootStateName(), "Started");
        ads.CompleteInit(true, "VN");
        // Through the scene loader, as the game goes there: its cover is down once the scene is in.
        ASSERT_TRUE(OpenScene("Game"));
        ASSERT_TRUE(Until([this] {
            return engine.Scenes().GetActiveScene().Name() == "Game" &&
                   !SceneManagerLoad::Instance()->background->ActiveSelf();
        }));
        // Tests end the level straight away, so setup hands over only once the hero stands ready.
        ASSERT_TRUE(UntilIdle());
    }

    // The hero is checked for null first, as the wait may begin before the level has one.
    bool UntilIdle() {
        return Until([this] { return Flow().Hero() && Flow().Hero()->STTHero() == HeroMain::Status::IDLE; });
    }
    /// A tap on the visible button of that name, as the player makes it.
    void Click(const char* name) {
        std::string error;
        ASSERT_TRUE(ui.ClickByName(name, &error)) << error;
        Tick(2);
    }
    // A button that exists but cannot be pressed at the moment, such as one that is hidden, counts
    // as not visible.
    bool Visible(const char* name) { return ui.FindButton(name) != nullptr; }

    GamePlayManager& Flow() { return *GamePlayManager::Instance(); }
    PlayerData& Player() { return *DataManager::Instance()->PlayerData(); }
    int Amount(ItemID id) { return ItemListener::AmountOf(&Player(), id); }
    // The order is coin, gem, crystal; the expected vectors below use the indexes 0, 1 and 2 in
    // that sense.
    std::vector<int> Purse() { return {Amount(ItemID::COIN), Amount(ItemID::GEM), Amount(ItemID::CRYSTAL)}; }
    template <class F>
    F& Frame() {
        F* frame = FrameManager::Instance()->GetFrame<F>();
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    /// The level is won at once; its screen comes a second later.
    VictoryFrame& Win() {
        // The extra 0.1 s steps past the one-second delay, and later waits in the tests count it
        // as time the screen has already been up.
        Flow().SetUpWin();
        Seconds(1.1f);
        EXPECT_EQ(ActiveFrameNames(), (Names{"GameFrame", "VictoryFrame"}));
        return Frame<VictoryFrame>();
    }
    // Unlike a win, a loss brings its screen by the next tick.
    LoserFrame& Lose() {
        Flow().SetUpLoser();
        Tick();
        EXPECT_EQ(ActiveFrameNames(), (Names{"GameFrame", "LoserFrame"}));
        return Frame<LoserFrame>();
    }
    std::string Notice() { return TextNotify::Instance()->LastText(); }
    int RewardedShows(const char* placement) {
        int n = 0;
        // Each comparison adds 0 or 1, so only shows for this placement are counted.
        for (const auto& call : ads.CallsOf("show", AdFormat::Rewarded)) n += call.placement == placement;
        return n;
    }
    /// The rewarded ad on screen is watched to its end and closed.
    void WatchAd() {
        // The reward is reported before the ad closes, and the tick afterwards lets the game act
        // on both.
        ads.RewardReceived(AdFormat::Rewarded);
        ads.Hidden(AdFormat::Rewarded);
        Tick();
    }
    // A null reference counts as not shown, and so does an object whose parent is inactive.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveInHierarchy(); }

    engine::UISystem ui;
};

// The screen lists the base amounts 100, 2 and 1 beside x200%, and the purse gains twice that: 200
// coins, 4 gems and 2 crystals.
TEST_F(ResultScreensTest, TheFirstWinGivesTheDoubledRewardFreeAndHasNoNextButton) {
    // Taken before the win, so a reward credited too early by the win itself would show up in the
    // comparison.
    const std::vector<int> before = Purse();
    VictoryFrame& victory = Win();
    EXPECT_EQ(Player().Level, 1);
    EXPECT_FALSE(victory.showNormal);
    EXPECT_FALSE(Shown(victory.iconAds));
    EXPECT_TRUE(Shown(victory.txtNoAds));
    EXPECT_EQ(victory.txtCoin->text, "100");
    EXPECT_EQ(victory.txtGem->text, "2");
    EXPECT_EQ(victory.txtCrystal->text, "1");
    EXPECT_EQ(victory.txtPercent->text, "x200%");
    // Well beyond the three seconds after which a later win shows the button, so its absence is
    // not just a delay.
    Seconds(5);
    EXPECT_FALSE(Visible("btn_BtnNextLevel")) << "never, after the first win";

    Click("btn_Ads");
    EXPECT_EQ(RewardedShows("Victory"), 0) << "free: no ad";
    EXPECT_EQ(Flow().levelLoad, 1) << "the next level starts while the icons fly";
    // One icon for each of the three currencies, not one per unit.
    EXPECT_EQ(CollectionController::Instance()->Flying(), 3);
    EXPECT_EQ(Purse(), before) << "nothing is credited before the icons land";
    Seconds(1.5f);
    EXPECT_EQ(Purse(), (std::vector<int>{before[0] + 200, before[1] + 4, before[2] + 2}));
    EXPECT_EQ(ActiveFrameNames(), Names{"GameFrame"});
}

TEST_F(ResultScreensTest, ALaterWinOffersTheDoubledRewardForAnAdAndTheNextLevelAfterThreeSeconds) {
    // Makes this a later win without loading another level: levelLoad stays 0 until the reward is
    // taken, and then becomes the 2 set here.
    Player().Level = 2;
    const std::vector<int> before = Purse();
    VictoryFrame& victory = Win();
    EXPECT_TRUE(victory.showNormal);
    EXPECT_TRUE(Shown(victory.iconAds));
    EXPECT_FALSE(Shown(victory.txtNoAds));
    EXPECT_EQ(victory.txtCoin->text, "100") << "the base amounts, also when doubling is offered";
    // The delay runs on real time: a stopped game clock does not hold the button back.
    engine::Time::SetTimeScale(0);
    Seconds(2.7f);  // 2.8 s after the screen came
    EXPECT_FALSE(Visible("btn_BtnNextLevel"));
    // 0.1 s from Win(), 2.7 s and 0.4 s make 3.2 s, just past the three-second delay.
    Seconds(0.4f);
    EXPECT_TRUE(Visible("btn_BtnNextLevel"));
    // The time scale is global, so it is put back before the rest of the test. The checks above
    // are EXPECTs and do not return early, so this line is reached even if they fail.
    engine::Time::SetTimeScale(1);

    // No ad can be had: the notice, and the screen stays.
    analytics.events.clear();
    Click("btn_Ads");
    EXPECT_EQ(Notice(), AD_NOT_LOADED);
    ASSERT_EQ(analytics.events.size(), 1u) << "the offer is reported all the same";
    EXPECT_EQ(analytics.events[0].name, "rewarded_video");
    // A failed ASSERT stops the test here, before the indexing below could read past an empty
    // list.
    ASSERT_FALSE(analytics.events[0].parameters.empty());
    EXPECT_EQ(analytics.events[0].parameters[0].name, "placement");
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[0].value), "Victory");
    // Longer than the icons need to land, so a reward wrongly sent off by the failed offer would
    // be in the purse by now.
    Seconds(2);
    EXPECT_EQ(Purse(), before);
    EXPECT_EQ(ActiveFrameNames(), (Names{"GameFrame", "VictoryFrame"}));

    // A watched ad pays the doubled reward.
    ads.SetReady(AdFormat::Rewarded, true);
    // The same button works again after the failed try, which must not have used up the offer.
    Click("btn_Ads");
    EXPECT_EQ(RewardedShows("Victory"), 1);
    EXPECT_EQ(Flow().levelLoad, 0) << "nothing happens until the ad is over";
    WatchAd();
    EXPECT_EQ(Flow().levelLoad, 2);
    Seconds(1.5f);
    EXPECT_EQ(Purse(), (std::vector<int>{before[0] + 200, before[1] + 4, before[2] + 2}));
}

TEST_F(ResultScreensTest, TheNextLevelButtonPaysThePlainRewardOnceHoweverOftenItIsPressed) {
    Player().Level = 3;
    const std::vector<int> before = Purse();
    VictoryFrame& victory = Win();
    Seconds(3.1f);
    Click("btn_BtnNextLevel");
    // Pressed on the button itself and not through the UI, because the screen is already leaving.
    // The press is accepted, so paying once cannot rest on the button refusing it.
    ASSERT_TRUE(victory.btn_BtnNextLevel->Click()) << "pressed again while the screen goes";
    // The doubled offer must be closed as well once the plain reward is taken; paying it too would
    // add 200 coins to the 100.
    victory.btn_Ads->Click();
    Seconds(1.5f);
    EXPECT_EQ(Purse(), (std::vector<int>{before[0] + 100, before[1] + 2, before[2] + 1}));
    // Extra presses must not start the next level again or skip one.
    EXPECT_EQ(Flow().levelLoad, 3);
}

// The second round needs a fresh play scene with an idle hero, so each round ends by going back
// there from home.
TEST_F(ResultScreensTest, HomeFromEitherScreenLoadsTheHomeScene) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "victory" : "defeat");
        if (won) {
            Win();
        } else {
            Lose();
        }
        // Read with the result screen already up, so the comparison covers just the way home.
        const std::vector<int> before = Purse();
        Click("btn_Home");  // the screen's, above the play screen's button of the same name
        ASSERT_TRUE(Until([this] { return engine.Scenes().GetActiveScene().Name() == "Home"; }, 3));
        EXPECT_EQ(Purse(), before) << "leaving takes no reward";
        EXPECT_EQ(ActiveFrameNames(), Names{"HomeFrame"});
        ASSERT_TRUE(OpenScene("Game"));
        ASSERT_TRUE(Until([this] {
            return engine.Scenes().GetActiveScene().Name() == "Game" &&
                   !SceneManagerLoad::Instance()->background->ActiveSelf();
        }));
        ASSERT_TRUE(UntilIdle());
    }
}

TEST_F(ResultScreensTest, ARevivePossibleAgainAfterAFailedAdBringsTheHeroBackWithFiveMorePower) {
    HeroMain& hero = *Flow().Hero();
    // Taken before the loss, as the base for the check that the revive adds REVIVE_POWER.
    const int power = hero.Power();
    LoserFrame& loser = Lose();
    EXPECT_EQ(loser.txtLevel->text, "Level 1") << "the highest level unlocked, counted from 1";
    EXPECT_EQ(loser.txtPower->text, "+5");
    EXPECT_EQ(loser.txtGem->text, "+1");

    // Two tries in a row show that a failed ad leaves the button usable; a screen that blocked
    // itself after the first press would fail on the second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click("btnRevive");
        EXPECT_EQ(Notice(), AD_NOT_LOADED);
        EXPECT_EQ(ActiveFrameNames(), (Names{"GameFrame", "LoserFrame"})) << "attempt " << attempt;
    }
    ads.SetReady(AdFormat::Rewarded, true);
    Click("btnRevive");
    EXPECT_EQ(RewardedShows("Lose"), 1);
    WatchAd();
    // The hero first passes through ACTION and becomes idle later, so the power is read after the
    // wait below.
    EXPECT_EQ(hero.STTHero(), HeroMain::Status::ACTION);
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(hero.Power(), power + GamePlayManager::REVIVE_POWER);
    EXPECT_EQ(ActiveFrameNames(), Names{"GameFrame"});
    EXPECT_EQ(Flow().Hero(), &hero) << "revived in place, not restarted";
}

TEST_F(ResultScreensTest, ARestartReplaysTheLevelAndPaysItsGemOnlyWhenTheGemLands) {
    // Kept only to be compared with the new level's address, never dereferenced, since the restart
    // replaces the level.
    const LevelGame* level = Flow().levelGame.Get();
    Lose();
    Click("btnRestart");
    ASSERT_TRUE(Frame<LoserFrame>().btnRestart->Click()) << "pressed again while the screen goes";
    EXPECT_EQ(Amount(ItemID::GEM), 0);
    // Two presses, yet a single gem is on its way.
    EXPECT_EQ(CollectionController::Instance()->Flying(), 1);
    // Long enough for the screen to hide and the level to be replaced, but too short for the gem
    // to land, which separates the two events.
    Seconds(0.4f);
    EXPECT_NE(Flow().levelGame.Get(), level) << "replayed once the screen is hidden";
    EXPECT_EQ(Amount(ItemID::GEM), 0) << "the gem is still flying";
    Seconds(1);
    EXPECT_EQ(Amount(ItemID::GEM), 1) << "one gem, once";
    EXPECT_EQ(ActiveFrameNames(), Names{"GameFrame"});
}

TEST_F(ResultScreensTest, TheClaimPopupShowsTheStacksItIsGivenAndPaysThemWhenTheyLand) {
    const std::vector<ItemStack> offer{{ItemID::COIN, 1500}, {ItemID::GEM, 3}};
    // The callback hands the stacks to the popup as part of the push, and the views are built from
    // them.
    auto* popup = FrameManager::Instance()->Push<PopupRewardFrame>(
        [&](PopupRewardFrame& f) { f.lstItemStackView = offer; });
    ASSERT_NE(popup, nullptr);
    std::vector<ItemStackView*> views = popup->Views();
    ASSERT_EQ(views.size(), 2u) << "one view per stack offered";
    EXPECT_EQ(views[0]->txt_Amount->text, "1,500");
    EXPECT_EQ(views[1]->Model(), offer[1]);

    const std::vector<int> before = Purse();
    Click("claim");
    // The other claim button is pressed while the popup leaves; if it paid as well, the purse
    // would hold more than 1500 coins and 3 gems.
    popup->adsClaim->Click();
    // The number of icons is not the amount: 1500 coins fly as 5 icons, while 3 gems fly as 3.
    EXPECT_EQ(CollectionController::Instance()->Flying(), 5 + 3) << "each stack flies as a stack";
    EXPECT_EQ(Purse(), before);
    Seconds(1.5f);
    EXPECT_EQ(Purse(), (std::vector<int>{before[0] + 1500, before[1] + 3, before[2]})) << "claimed once";

    // The push shows the same popup object again, so the earlier pointer stays in use and the
    // second of its two views must disappear.
    FrameManager::Instance()->Push<PopupRewardFrame>([](PopupRewardFrame& f) {
        f.lstItemStackView = {{ItemID::CRYSTAL, 2}};
    });
    ASSERT_EQ(popup->Views().size(), 1u) << "the view of the longer list left over is hidden";
    Click("adsClaim");
    Seconds(1.5f);
    // The first claim held no crystals, so the count from before it still serves: 2 offered, 4
    // paid.
    EXPECT_EQ(Amount(ItemID::CRYSTAL), before[2] + 4) << "doubled, without an ad";
    EXPECT_EQ(ads.Count("show", AdFormat::Rewarded), 0);
}

}  // namespace
}  // namespace game
