// The play screen's HUD as shipped, over a level played by the real play flow: the title and the condition,
// the power button's ad and gain, zoom mode and the side icons, the minimap, and the testers' panel.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CameraView.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/input/CameraMain.hpp"
#include "game/input/InputManager.hpp"
#include "game/ui/GameFrameCheat.hpp"
#include "game/ui/GameFrameMinimap.hpp"
#include "game/ui/TextNotify.hpp"
#include "sdk/ads/AdTypes.hpp"
#include "tests/game/ui/HudFixture.hpp"

namespace playtest {
namespace {

using game::GameFrame;
using game::LevelWinCodition;
using sdk::AdFormat;
using Status = game::HeroMain::Status;

// The hero (power 10) in (0, 0) beside a weak enemy; the strong ones below keep the level going.
game::LevelGameTemplate Field(LevelWinCodition codition = LevelWinCodition::KILLALLENEMY) {
    // The hero's 10 is what the ad test's range of 11 to 19 is worked from; change both together.
    return Layout({{R({H(10)}, true), R({E(3)})}, {R({E(50)}), R({B(90)})}}, codition);
}

std::string Notice() {
    return game::TextNotify::Find()->LastText();
}

TEST(PowerGainTest, AnAdAddsFromOneUpToButNotIncludingThePower) {
    std::mt19937 rng(7);
    // The upper bound is power - 1, raised to 1 when the power is too small: 10 gives 1 to 9,
    // while 2, 1 and 0 all give exactly 1.
    const struct {
        int power;
        int low;
        int high;
    } cases[] = {{10, 1, 9}, {3, 1, 2}, {2, 1, 1}, {1, 1, 1}, {0, 1, 1}};
    for (const auto& c : cases) {
        std::set<int> seen;
        // The set is sorted, so its ends are the smallest and the largest gain, and a size equal
        // to the span proves that there is no gap between them. The fixed seed makes the draws the
        // same on each run.
        for (int i = 0; i < 500; ++i) seen.insert(GameFrame::PowerGain(c.power, rng));
        EXPECT_EQ(*seen.begin(), c.low) << "power " << c.power;
        EXPECT_EQ(*seen.rbegin(), c.high) << "power " << c.power;
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1)
            << "every gain can come, power " << c.power;
    }
}

TEST_F(HudTest, TheTitleCountsLevelsFromOneAndTheConditionIsTheLevels) {
    MakeHud();
    BuildAt(0);
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(Title(), "关卡1") << "level index 0";
    EXPECT_EQ(Condition(), "淘汰所有敌人");

    game::LevelGameTemplate boss = Field(LevelWinCodition::KILLBOSS);
    // Levels count from index 0, so their number is the next free index. With 3 levels, say, the
    // new one gets index 3 and the title 关卡4. It has to be read before Add makes the number grow.
    const int number = static_cast<int>(Data().LstLevelGame().size());
    boss.level = number;
    Data().GetCatalogue().Add(std::make_unique<game::LevelGameTemplate>(std::move(boss)));
    Player().Level = number;
    Flow().PlayGame();
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(Title(), "关卡" + std::to_string(number + 1));
    EXPECT_EQ(Condition(), "淘汰首领 ");

    ASSERT_TRUE(game::TextTable::SetLanguage("en"));
    EXPECT_EQ(Title(), "Level " + std::to_string(number + 1)) << "a change of language shows at once";
    EXPECT_EQ(Condition(), "Defeat the boss");
    // The language belongs to the text table and not to this HUD, so it is set back for the tests
    // that expect the Chinese texts.
    game::TextTable::SetLanguage("zh");
}

TEST_F(HudTest, ThePowerButtonTradesAWatchedAdForPower) {
    PlayWithHud(Field());
    engine::Button& power = *hud->btn_Power;

    Hero()->SetStatus(Status::ACTION);
    // Click reports true although the request is refused: the button takes the press, and the
    // refusal shows only in the notice and the missing ad.
    EXPECT_TRUE(power.Click());
    EXPECT_EQ(Notice(), "Hero isn't ready!!!");
    EXPECT_EQ(ads.Count("show", AdFormat::Rewarded), 0) << "a busy hero asks for no ad";
    Hero()->SetStatus(Status::IDLE);

    ads.SetReady(AdFormat::Rewarded, false);
    EXPECT_TRUE(power.Click());
    EXPECT_EQ(Notice(), "未加载！      ");
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_EQ(HeroStatus(), Status::IDLE);

    ads.SetReady(AdFormat::Rewarded, true);
    EXPECT_TRUE(power.Click());
    ASSERT_EQ(ads.Count("show", AdFormat::Rewarded), 1);
    // The reward is reported first, then the closing. The closing alone gives no power, as the
    // next test shows.
    ads.RewardReceived(AdFormat::Rewarded);
    ads.Hidden(AdFormat::Rewarded);
    Tick();
    EXPECT_EQ(HeroStatus(), Status::ACTION) << "the power animation plays";
    // The power changes in the course of the animation and not when the ad closes, so it is still
    // 10 here.
    EXPECT_EQ(Hero()->Power(), 10);
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_GE(Hero()->Power(), 11);
    EXPECT_LE(Hero()->Power(), 19);
}

TEST_F(HudTest, AnAdClosedEarlyGivesNoPower) {
    PlayWithHud(Field());
    ads.SetReady(AdFormat::Rewarded, true);
    EXPECT_TRUE(hud->btn_Power->Click());
    // Closing without a reward before it is what an early exit looks like. The player gets the
    // same notice as for an ad that is not loaded, and the hero must be left idle and not stuck in
    // ACTION.
    ads.Hidden(AdFormat::Rewarded);
    Tick();
    EXPECT_EQ(Notice(), "未加载！      ");
    EXPECT_EQ(HeroStatus(), Status::IDLE);
    EXPECT_EQ(Hero()->Power(), 10);
}

TEST_F(HudTest, ZoomModeSwapsTheSideIconsForTheBackButtonAndTheMarker) {
    PlayWithHud(Field());
    ASSERT_TRUE(TickUntil([this] { return IconsAt(true); }, 2));
    game::InputManager& input = *game::InputManager::Instance();
    auto zoomShown = [this] { return OnScreen(hud->btn_BackPlay) && hud->iconZoomWaring->ActiveSelf(); };

    Hero()->SetStatus(Status::ACTION);
    EXPECT_TRUE(hud->btn_Zoom->Click());
    EXPECT_EQ(Notice(), "Hero is not ready !!!");
    EXPECT_FALSE(input.Zoom);
    Hero()->SetStatus(Status::IDLE);

    EXPECT_TRUE(hud->btn_Zoom->Click());
    EXPECT_TRUE(input.Zoom);
    EXPECT_TRUE(zoomShown());
    // No tick has passed since the click: the icons leave at once, whereas their return takes
    // time.
    EXPECT_TRUE(IconsAt(false));
    EXPECT_FALSE(OnScreen(hud->btn_Zoom) || OnScreen(hud->btn_Power));

    EXPECT_TRUE(hud->btn_BackPlay->Click());
    EXPECT_FALSE(input.Zoom);
    // Each is checked by itself, since zoomShown already turns false when one of the two is gone.
    EXPECT_FALSE(hud->btn_BackPlay->gameObject().ActiveSelf() || hud->iconZoomWaring->ActiveSelf());
    EXPECT_TRUE(TickUntil([this] { return IconsAt(true); }, 1)) << "the icons slide back in";

    // Zoom is set on the input manager here, past the button. The key is only queued, so it takes
    // the tick to deliver it.
    input.SetZoom(true);
    engine.GetInput().Queue(engine::KeyEvent{"Escape", true});
    Tick();
    EXPECT_FALSE(input.Zoom);
    EXPECT_FALSE(zoomShown()) << "Escape leaves by the same path";
}

TEST_F(HudTest, AShowFollowsTheModeThatChangedWhileTheFrameWasHidden) {
    PlayWithHud(Field());
    game::InputManager& input = *game::InputManager::Instance();
    for (const bool zoom : {true, false}) {
        // Starts from the opposite mode so that the change made while the frame is hidden is a
        // real one. A frame that came back as it was left would show the wrong buttons, so a show
        // has to match the current mode.
        input.SetZoom(!zoom);
        hud->Hide(nullptr, true);
        input.SetZoom(zoom);
        hud->Show();
        EXPECT_EQ(hud->btn_BackPlay->gameObject().ActiveSelf(), zoom);
        EXPECT_EQ(hud->iconZoomWaring->ActiveSelf(), zoom);
        EXPECT_TRUE(TickUntil([&] { return IconsAt(!zoom); }, 1));
    }
}

TEST_F(HudTest, TheSideIconsStayOutWhileTheWholeCastleShowsAndSlideInWithAnOvershoot) {
    MakeHud();
    Build(Field());
    game::GameFrameIcon& power = *hud->btn_Power->GetComponent<game::GameFrameIcon>();
    Tick(static_cast<int>(1.5f / STEP));
    EXPECT_TRUE(IconsAt(false)) << "the overview";
    // Starts far below the icon's place so that the first sample replaces it. The predicate
    // records the highest point while it waits, because the resting place alone would not reveal
    // the overshoot.
    float highest = -1e9f;
    ASSERT_TRUE(TickUntil([&] {
        highest = std::max(highest, power.Target()->AnchoredPosition().y);
        return IconsAt(true);
    }));
    EXPECT_GT(highest, power.anchoShow.y + 1) << "out-back passes its place before it settles";

    // A level that starts in zoom mode: leaving it must not bring the icons in during the overview.
    game::InputManager::Instance()->SetZoom(true);
    Flow().Replay();
    Tick(static_cast<int>(1.0f / STEP));
    // The test turned zoom on before the replay and did not turn it off, so the start of the level
    // did.
    EXPECT_FALSE(game::InputManager::Instance()->Zoom);
    EXPECT_TRUE(IconsAt(false));
    EXPECT_FALSE(hud->btn_BackPlay->gameObject().ActiveSelf());
    EXPECT_TRUE(TickUntil([this] { return IconsAt(true); }));
}

TEST_F(HudTest, AShowAsksForTheBannerOnce) {
    EXPECT_FALSE(gameAds->IsBannerShowing());
    MakeHud();
    EXPECT_TRUE(gameAds->IsBannerShowing());
    hud->Hide(nullptr, true);
    hud->Show();
    // The count covers both shows, so the second one added no request of its own.
    EXPECT_EQ(ads.Count("showBanner", AdFormat::Banner), 1);
}

TEST_F(HudTest, TheBagButtonIsOfferedWithTheSideIconsAndGoesWithThemInZoomMode) {
    PlayWithHud(Field());
    Tick(static_cast<int>(1.0f / STEP));
    ASSERT_TRUE(hud->btn_Bag);
    EXPECT_TRUE(OnScreen(hud->btn_Bag));
    hud->ButtonZoom();
    Tick(static_cast<int>(1.0f / STEP));
    EXPECT_FALSE(OnScreen(hud->btn_Bag));
    hud->ButtunBackPlay();
    Tick(static_cast<int>(1.0f / STEP));
    EXPECT_TRUE(OnScreen(hud->btn_Bag));
}

TEST_F(HudTest, TheMinimapTurnsRoundFromWhereItIsWhenPressedOnTheWay) {
    PlayWithHud(Field());
    game::GameFrameMinimap& map = *hud->gameObject().GetComponentInChildren<game::GameFrameMinimap>(true);
    engine::Transform& panel = map.rect->transform();
    const engine::Vec3 small = map.rectMin->transform().Position();
    const engine::Vec3 large = map.rectMax->transform().Position();
    ASSERT_TRUE(map.miniMap_min);
    EXPECT_TRUE(engine::NearlyEqual(panel.Position(), small, 1e-2f));
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.8f);

    // The scene's minimap camera draws in the panel, sized for the whole castle's square.
    const engine::Camera* mapCamera = game::CameraMain::Instance()->miniMap.Get();
    ASSERT_NE(mapCamera, nullptr);
    EXPECT_EQ(map.btn_Minimap->GetComponent<engine::CameraView>()->GetCamera(), mapCamera);
    const engine::Vec2 area = game::CameraMain::LevelArea(Level().LevelData());
    EXPECT_FLOAT_EQ(mapCamera->orthographicSize, game::CameraMain::FitSize(area.x, area.y, 1));

    // The duration is distance over speed, so a longer way takes longer at the same pace. The
    // scale tween gets the same duration so that growing and moving end together.
    const float whole = (large - small).Length() / map.speed;
    EXPECT_TRUE(map.btn_Minimap->Click());
    EXPECT_FALSE(map.miniMap_min);
    EXPECT_NEAR(map.TweenMove().Duration(), whole, 1e-4f);
    EXPECT_NEAR(map.TweenScale().Duration(), whole, 1e-4f);
    Tick(static_cast<int>(whole * 0.5f / STEP));
    const engine::Vec3 halfway = panel.Position();
    const float grown = panel.LocalScale().x;
    EXPECT_GT(grown, 0.8f);
    EXPECT_LT(grown, 0.8f * map.scale);

    EXPECT_TRUE(map.btn_Minimap->Click());
    EXPECT_TRUE(map.miniMap_min);
    // The duration follows from the distance still to go, not from the whole way. Turned round
    // about halfway, the trip back takes about half of the full time, and the bound of 0.6 below
    // leaves some room for where the tick fell.
    EXPECT_NEAR(map.TweenMove().Duration(), (halfway - small).Length() / map.speed, 1e-4f)
        << "the time left is the way back";
    EXPECT_LT(map.TweenMove().Duration(), whole * 0.6f);
    Tick();
    EXPECT_LT(panel.LocalScale().x, grown) << "shrinking from where it was";
    ASSERT_TRUE(TickUntil([&] { return !map.TweenMove().IsActive(); }, 2));
    EXPECT_TRUE(engine::NearlyEqual(panel.Position(), small, 1e-2f));
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.8f);

    EXPECT_TRUE(map.btn_Minimap->Click());
    ASSERT_TRUE(TickUntil([&] { return !map.TweenMove().IsActive(); }, 2));
    EXPECT_TRUE(engine::NearlyEqual(panel.Position(), large, 1e-2f));
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 0.8f * map.scale);
}

TEST_F(HudTest, TheTestersPanelOnlyInARunThatAllowsIt) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        // Set before MakeHud, because the panel's state is checked as soon as the HUD exists.
        game::GameFrameCheat::SetAllowed(allowed);
        // The first pass has no HUD yet. On the second the old one goes together with its parent,
        // so that only the newly made HUD is left to be checked.
        if (hud) engine::Object::Destroy(&hud->transform().Parent()->gameObject());
        MakeHud();
        game::GameFrameCheat& cheat = *hud->cheat;
        EXPECT_EQ(cheat.gameObject().ActiveInHierarchy(), allowed);
        if (!allowed) continue;

        BuildAt(1);
        ASSERT_TRUE(TickUntilIdle());
        engine::GameObject* panel = cheat.lstObjectUnActive.at(0).Get();
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_TRUE(cheat.btn_Cheat->Click());
        EXPECT_TRUE(panel->ActiveSelf());

        // The steps start from level 1, built above. The last Back is pressed at level 0 and has
        // to stay there instead of going to -1.
        const struct {
            engine::Button* button;
            int level;
        } steps[] = {{cheat.btn_Next.Get(), 2},
                     {cheat.btn_Back.Get(), 1},
                     {cheat.btn_Back.Get(), 0},
                     {cheat.btn_Back.Get(), 0}};
        for (const auto& step : steps) {
            EXPECT_TRUE(step.button->Click());
            EXPECT_EQ(Player().Level, step.level);
            ASSERT_TRUE(TickUntilIdle());
            EXPECT_EQ(Flow().levelLoad, step.level) << "the level is played";
            EXPECT_EQ(Title(), "关卡" + std::to_string(step.level + 1));
        }
        EXPECT_TRUE(cheat.btn_Cheat->Click());
        EXPECT_FALSE(panel->ActiveSelf());
    }
    // The permission is set on the class and outlives this HUD, so it is withdrawn for the tests
    // that follow.
    game::GameFrameCheat::SetAllowed(false);
}

}  // namespace
}  // namespace playtest
