/*
 * Checks the full-screen ad and the banner that the presenter builds as ordinary UI. No ad
 * provider takes part: the tests call the presenter directly, tick the engine, then look buttons
 * up by name in the UI system and click them. The presenter answers clicks through two callbacks,
 * which the fixture records as a count of closes and a list of formats.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"
#include "sdk/ads/UIAdPresenter.hpp"

namespace sdk {
namespace {

class UIAdPresenterTest : public ::testing::Test {
protected:
    // `engine` is declared before `ui`, which is built on it, and Config is static so that it
    // needs nothing of the unfinished fixture.
    UIAdPresenterTest() : engine(Config()), ui(engine) {
        ui.SetScreenSize({720, 1280});
        presenter.onCloseClicked = [this] { ++closes; };
        presenter.onAdClicked = [this](AdFormat format) { clicked.push_back(format); };
    }
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.persistentSettings = false;
        return config;
    }
    void Tick() { engine.Tick(1.0f / 60.0f); }
    bool Click(const char* name) {
        // Tells whether the button was found, not whether it reacted: a click on a disabled button
        // still gives true.
        const bool found = ui.ClickByName(name);
        Tick();
        return found;
    }

    engine::LogCapture log;
    engine::Engine engine;
    engine::UISystem ui;
    UIAdPresenter presenter;
    int closes = 0;
    std::vector<AdFormat> clicked;
};

TEST_F(UIAdPresenterTest, TheCloseControlWorksOnlyWhileClosingIsAllowed) {
    EXPECT_EQ(ui.FindButton(UIAdPresenter::CLOSE_BUTTON), nullptr) << "nothing is built before the first ad";
    presenter.OpenFullScreen(AdScreen{AdFormat::Interstitial, "game_win", 4});
    Tick();
    engine::Button* close = ui.FindButton(UIAdPresenter::CLOSE_BUTTON);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->interactable);
    EXPECT_TRUE(Click(UIAdPresenter::CLOSE_BUTTON));
    EXPECT_EQ(closes, 0);

    presenter.UpdateFullScreen(0, true);
    EXPECT_TRUE(Click(UIAdPresenter::CLOSE_BUTTON));
    EXPECT_EQ(closes, 1);

    // The click raised the callback; taking the screen down is a separate call, made here by the
    // test.
    presenter.CloseFullScreen();
    Tick();
    EXPECT_EQ(ui.FindButton(UIAdPresenter::CLOSE_BUTTON), nullptr);
}

TEST_F(UIAdPresenterTest, TheCountDownNamesTheRewardForRewardedAds) {
    presenter.OpenFullScreen(AdScreen{AdFormat::Rewarded, "Victory", 6});
    presenter.UpdateFullScreen(5, true);
    Tick();
    std::vector<engine::Text*> texts;
    engine::GameObject* close = &ui.FindButton(UIAdPresenter::CLOSE_BUTTON)->gameObject();
    // Searches from the close button's parent, so both texts have to sit beneath the same parent
    // as that button.
    close->Parent()->GetComponentsInChildren(texts);
    bool countDown = false;
    bool title = false;
    // The flags gather over the whole list, so the order of the texts does not matter.
    for (const engine::Text* text : texts) {
        countDown = countDown || text->text == "Reward in 5 s";
        title = title || text->text == "Zavrok";
    }
    EXPECT_TRUE(countDown);
    EXPECT_TRUE(title);
    EXPECT_TRUE(ui.FindButton(UIAdPresenter::CLOSE_BUTTON)->interactable) << "closing early is allowed";
    EXPECT_TRUE(Click("btn_AdPicture"));
    EXPECT_EQ(clicked, std::vector<AdFormat>{AdFormat::Rewarded});
}

TEST_F(UIAdPresenterTest, TheBannerIsAStripAtTheBottomCentre) {
    presenter.SetBannerVisible(true);
    Tick();
    engine::Button* banner = ui.FindButton("btn_AdBanner");
    ASSERT_NE(banner, nullptr);
    engine::Vec2 centre;
    ASSERT_TRUE(engine::ScreenCenterOf(banner->gameObject(), centre));
    // Half of the 720 units of width; the height check below asks for the lowest 180 of 1280.
    EXPECT_NEAR(centre.x, 360, 1);
    EXPECT_GT(centre.y, 1100) << "screen y grows downwards";
    presenter.SetBannerVisible(false);
    Tick();
    EXPECT_EQ(ui.FindButton("btn_AdBanner"), nullptr);
}

}  // namespace
}  // namespace sdk
