// The rating request in the booted game's play scene, on the ad and browser doubles: when the play flow asks,
// what each number of stars does, and the store page it opens.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/RateFrame.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using Names = std::vector<std::string>;
// The address expected by the URL table and by the tests that read what the browser double was
// given, so both hold the same page.
constexpr const char* STORE_PAGE = "https://store.invalid/store/apps/details?id=com.tilvex.zavrok";

// The id goes in as one percent-encoded query value: a space becomes %20, & becomes %26, = becomes
// %3D and # becomes %23, since any of the last three left as they are would end or split the
// value. A slash at the end of the store address is not doubled, and an empty store or id gives an
// empty address instead of half a link.
TEST(StorePageUrlTest, TheStoreAddressAndTheIdMakeOneQueryValue) {
    struct Case {
        const char* store;
        const char* id;
        const char* url;
    } cases[] = {
        {"https://store.invalid", "com.tilvex.zavrok", STORE_PAGE},
        {"https://store.invalid/", "com.tilvex.zavrok", STORE_PAGE},
        {"https://store.invalid", "a b&c=d#e",
         "https://store.invalid/store/apps/details?id=a%20b%26c%3Dd%23e"},
        {"https://store.invalid", "", ""},
        {"", "com.tilvex.zavrok", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StorePageUrl(c.store, c.id), c.url) << c.store << " + " << c.id;
}

/// The shipped game booted on the service doubles, in the play scene, with a UI that takes clicks.
class RateFrameTest : public gametest::BootTest {
protected:
    // The engine belongs to the base class, so it is built before the UI that refers to it and
    // outlives it.
    RateFrameTest() : ui(engine) { ui.SetScreenSize({720, 1280}); }

    void SetUp() override {
        // Ad timing follows the engine's clock, which moves with the ticks of the test.
        ads.clock = [] { return engine::Time::RealtimeSinceStartup(); };
        ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
        // The loop is bounded, so a boot that hangs ends in the failed assertion below and not in
        // an endless test.
        for (int i = 0; i < 600 && std::string(BootStateName()) != "Started"; ++i) Tick();
        ASSERT_STREQ(BootStateName(), "Started");
        ads.CompleteInit(true, "VN");
        ASSERT_TRUE(OpenScene("Game"));
        // The scene's name alone is not enough: the loader's cover can still lie over the scene
        // after it has become active.
        ASSERT_TRUE(Until([this] {
            return engine.Scenes().GetActiveScene().Name() == "Game" &&
                   !SceneManagerLoad::Instance()->background->ActiveSelf();
        }));
    }

    // The ASSERT leaves only this helper, so after a failed click the calling test still runs on.
    void Click(const std::string& name) {
        std::string error;
        ASSERT_TRUE(ui.ClickByName(name, &error)) << error;
        Tick(2);
    }
    GamePlayManager& Flow() { return *GamePlayManager::Instance(); }
    PlayerData& Player() { return *DataManager::Instance()->PlayerData(); }

    /// Plays `level` (from 0) and wins it; its screens come a second later. Level 2's one-time intro is taken
    /// as seen: it is not what these tests look at.
    void Win(int level) {
        // The level is set before PlayGame, and the win waits for an idle hero, so the level is up
        // when it is won.
        Player().Level = level;
        Player().ShowCreative = true;
        Flow().PlayGame();
        ASSERT_TRUE(
            Until([this] { return Flow().Hero() && Flow().Hero()->STTHero() == HeroMain::Status::IDLE; }));
        Flow().SetUpWin();
        Seconds(1.1f);
    }
    // Only the last active frame counts, so a request covered by another frame is not seen as
    // asked. The empty check comes first because back() on an empty vector is undefined.
    bool Asked() {
        const Names frames = ActiveFrameNames();
        return !frames.empty() && frames.back() == "RateFrame";
    }
    /// Chooses the star (from 0; -1: none) by a click and confirms by a click.
    void Rate(int star) {
        // Star 3 presses btn_Star3, which is the fourth star; -1 skips this and goes straight to
        // the confirm button.
        if (star >= 0) Click("btn_Star" + std::to_string(star));
        Click("btnRate");
        Seconds(0.5f);
    }

    engine::UISystem ui;
};

TEST_F(RateFrameTest, ThreeStarsOrFewerCloseWithoutTheStoreFourOrMoreOpenItOnce) {
    // The row without a choice must stay first: a chosen star is kept for the next request, so
    // after another row it would confirm that row's star.
    struct Case {
        int star;  // from 0; -1: none chosen
        bool toStore;
    } cases[] = {{-1, false}, {0, false}, {2, false}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("star " + std::to_string(c.star));
        // The row for star 3 sets this flag, and with it set the row for star 4 would not be asked
        // at all.
        Player().RateApp = false;
        browser.urls.clear();
        Win(1);
        ASSERT_TRUE(Asked()) << "after the level of index 1";
        Rate(c.star);
        EXPECT_FALSE(Asked()) << "the request closes in every case";
        EXPECT_EQ(browser.urls, c.toStore ? Names{STORE_PAGE} : Names{});
        EXPECT_EQ(Player().RateApp, c.toStore);
        EXPECT_EQ(engine.Scenes().GetActiveScene().Name(), "Game") << "the game goes on";
    }
}

// The levels that ask are 1 plus a multiple of 5, so level 2 stays quiet whatever the rating
// before it was, while 6 and 11 show what the low and the high rating did.
TEST_F(RateFrameTest, AskedAgainAfterALowRatingAndNeverAgainOnceSentToTheStore) {
    Win(0);
    EXPECT_FALSE(Asked()) << "level 0 does not ask";
    Win(1);
    ASSERT_TRUE(Asked());
    Rate(1);
    Win(2);
    EXPECT_FALSE(Asked()) << "only levels 1, 6, 11, ... ask";
    Win(6);
    ASSERT_TRUE(Asked()) << "a low rating is asked again";
    Rate(3);
    EXPECT_EQ(browser.urls, Names{STORE_PAGE});
    Win(11);
    EXPECT_FALSE(Asked()) << "sent to the store: never again";
    EXPECT_EQ(browser.urls.size(), 1u);
}

TEST_F(RateFrameTest, StarsLightUpToTheChosenOneAndTheChoiceStaysForTheNextRequest) {
    Win(1);
    // The same pointer is read again after the second request, because the frame is kept and shown
    // again.
    RateFrame* rate = FrameManager::Instance()->GetFrame<RateFrame>();
    ASSERT_NE(rate, nullptr);
    ASSERT_EQ(rate->lstStar.size(), 5u);
    // Reads the lit state of each star in order; a star without an image counts as unlit.
    auto lit = [rate] {
        std::vector<bool> on;
        for (const RateStar& star : rate->lstStar) on.push_back(star.imgOn && star.imgOn->ActiveSelf());
        return on;
    };
    EXPECT_EQ(lit(), std::vector<bool>(5, false)) << "none at first";
    Click("btn_Star2");
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
    // A lower choice must also put out the stars above it, not just light its own.
    Click("btn_Star0");
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false}));
    Rate(2);
    Win(6);
    ASSERT_TRUE(Asked());
    EXPECT_EQ(rate->starNumber, 2);
    EXPECT_EQ(lit(), (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(RateFrameTest, APageThatCannotBeOpenedLeavesThePlayerToBeAskedAgain) {
    // The double still records the address but reports failure, so RateApp has to follow the
    // result of the opening and not the attempt.
    browser.result = false;
    Win(1);
    Rate(4);
    EXPECT_EQ(browser.urls, Names{STORE_PAGE}) << "it was tried";
    EXPECT_FALSE(Asked());
    EXPECT_FALSE(Player().RateApp) << "the player never reached the store";
}

}  // namespace
}  // namespace game
