/*
 * Runs the shipped game through its scenes and checks that each brings its own frames, music and
 * notice line. One group of tests has silent audio and a UI without a device, so it can press
 * buttons and follow the way from the loading screen to home, into play and back. The other has
 * neither, and looks at how the home frame is put together from its template. Arriving in a scene
 * means both that it is active and that the loader's cover is gone, because until then the cover
 * takes the presses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/gameplay/IPlayScreens.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/HomeFrame.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/UIAnimation.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using Names = std::vector<std::string>;

/// The component of the active scene that the play flow takes for its screens (an interface: a cross cast).
IPlayScreens* PlayScreensOfScene() {
    // Components are gathered from the roots of the active scene only, so screens belonging to a
    // scene that has been left are not found.
    std::vector<engine::Component*> components;
    for (const auto& root : engine::Engine::Current().Scenes().GetActiveScene().Roots())
        root->GetComponentsInChildren(components);
    for (engine::Component* c : components)
        if (auto* screens = dynamic_cast<IPlayScreens*>(c)) return screens;
    return nullptr;
}

/// The whole game as shipped: authored scenes, managers and frames, silent audio, a UI without a device.
class SceneFlowTest : public gametest::BootTest {
protected:
    // Members are initialised in the order they are declared, not in the order of this list, so
    // the raw pointer must stay declared before the audio system that takes ownership of it.
    SceneFlowTest()
        : backend(new engine::NullAudioBackend),
          audio(engine, std::unique_ptr<engine::AudioBackend>(backend)),
          ui(engine) {
        ui.SetScreenSize({720, 1280});
    }

    /// Ticks until `scene` is active and the switch's cover is gone; false after `limit` seconds.
    bool ArriveAt(const std::string& scene, double limit) {
        // The limit is in unscaled engine time, which moves with the ticks, so a slow machine does
        // not use it up sooner.
        const double end = engine.GetTime().unscaledTime + limit;
        while (engine.GetTime().unscaledTime < end) {
            Tick();
            // The loader may not exist yet early in the boot, so it is asked for only when there
            // is one.
            SceneManagerLoad* loader =
                SceneManagerLoad::HasInstance() ? SceneManagerLoad::Instance() : nullptr;
            if (engine.Scenes().GetActiveScene().Name() == scene && loader &&
                !loader->background->ActiveSelf())
                return true;
        }
        return false;
    }
    /// The scene's notice line shows a published notice, over the frame stack.
    void ExpectNoticeLine(const char* text) {
        TextNotify* notice = TextNotify::Find();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->txt_Notify);
        // The text is checked with no tick in between, so the notice has to be shown within the
        // dispatch itself.
        EventDispatcher::Dispatch(EventKey::Notice(text));
        EXPECT_TRUE(notice->txt_Notify->gameObject().ActiveInHierarchy());
        EXPECT_EQ(notice->txt_Notify->text, text);
        const engine::Canvas* line = notice->GetComponent<engine::Canvas>();
        const engine::Canvas* frames = FrameManager::Find()->GetComponent<engine::Canvas>();
        ASSERT_TRUE(line && frames);
        // The canvas with the higher order is drawn on top; at an equal or lower one an open frame
        // could hide the notice.
        EXPECT_GT(line->sortingOrder, frames->sortingOrder);
    }
    bool MusicStartsWith(const char* prefix) {
        // rfind with position 0 can match only at the start, which makes it a prefix test. With no
        // music playing the result is false.
        const auto name = PlayingMusicName();
        return name && name->rfind(prefix, 0) == 0;
    }

    engine::NullAudioBackend* backend;  // owned by the audio system
    engine::AudioSystem audio;
    engine::UISystem ui;
};

TEST_F(SceneFlowTest, TheScenesAreRegisteredInBuildOrder) {
    const char* names[] = {"Logo", "Home", "Game", "Castle"};
    // Scenes can be loaded by index, so the order is checked as well as the names.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(engine.Scenes().SceneNameByBuildIndex(i), names[i]);
    ASSERT_TRUE(engine.Scenes().LoadScene(SceneManagerLoad::SCENE_CASTLE));
    EXPECT_FALSE(engine.Scenes().GetActiveScene().Roots().empty()) << "a title on its own";
}

/// The shipped assets without audio (no clip is synthesised) nor a UI system.
class ShippedFrameTest : public gametest::BootTest {
protected:
};

TEST_F(ShippedFrameTest, TheHomeFrameIsWiredFromItsTemplate) {
    ASSERT_TRUE(engine.Scenes().LoadScene(SceneManagerLoad::SCENE_HOME));
    FrameManager* manager = FrameManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->LstFrameReleases().size(), 1u);
    auto* home = dynamic_cast<HomeFrame*>(manager->LstFrameReleases()[0].Get());
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->btn_Play);
    // Without an audio system no clip can be made, and the list must then be empty and not hold
    // null entries.
    EXPECT_TRUE(home->lstMusicHome.empty()) << "clips that cannot be had are left out";
    ASSERT_TRUE(home->showAnimation && home->hideAnimation);
    const auto& show = home->showAnimation->transitions;
    ASSERT_EQ(show.size(), 2u);
    // The 0.55 s transition comes before the 0.35 s one, so the order does not come from the
    // durations.
    EXPECT_FLOAT_EQ(show[0]->TotalDuration(), 0.55f) << "authored second, sorted first";
    EXPECT_FLOAT_EQ(show[1]->TotalDuration(), 0.35f);
    // Enough ticks for both transitions to end, so the checks below see the resting place and the
    // full scale.
    Tick(60);
    EXPECT_EQ(home->btn_Play->GetComponent<engine::RectTransform>()->AnchoredPosition(),
              (engine::Vec2{0, 200}));
    EXPECT_EQ(home->transform().Find("Panel")->LocalScale(), engine::Vec3::One());
}

TEST_F(SceneFlowTest, BootShowsHomeWhosePlayButtonLeadsToGameAndBack) {
    ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
    Tick();
    EXPECT_EQ(ActiveFrameNames(), Names{}) << "the loading screen has no frame stack";
    // The limit leaves room for the 7 s loading screen and the switch, while the next check makes
    // sure home does not come too early.
    ASSERT_TRUE(ArriveAt("Home", 9));
    EXPECT_GE(engine.GetTime().unscaledTime, 7.5) << "7 s of loading screen, then the switch";
    EXPECT_EQ(ActiveFrameNames(), Names{"HomeFrame"});
    Tick(60);
    EXPECT_TRUE(MusicStartsWith("home_")) << PlayingMusicName().value_or("no music");
    ExpectNoticeLine("不足！   ");
    EXPECT_EQ(PlayScreensOfScene(), nullptr) << "the play flow's screens live in Game";

    std::string error;
    ASSERT_TRUE(ui.ClickByName("btn_Play", &error)) << error;
    Tick(40);  // past the 0.5 s overlay: the cover is up and takes the presses
    // The button still exists under the cover, but a press would not reach it, so the search gives
    // null.
    EXPECT_EQ(ui.FindButton("btn_Play"), nullptr);
    ASSERT_TRUE(ArriveAt("Game", 3));
    EXPECT_EQ(ActiveFrameNames(), Names{"GameFrame"});
    // Gives the play scene time to start its own music in place of the home scene's.
    Tick(120);
    EXPECT_TRUE(MusicStartsWith("game_")) << PlayingMusicName().value_or("no music");
    ExpectNoticeLine("房间上锁了!! ");
    EXPECT_NE(PlayScreensOfScene(), nullptr);

    ASSERT_TRUE(ui.ClickByName("btn_Home", &error)) << error;
    ASSERT_TRUE(ArriveAt("Home", 3));
    EXPECT_EQ(ActiveFrameNames(), Names{"HomeFrame"});
    // The play scene has a button of this name and home has none, so a click that worked would
    // mean the old scene was still there.
    EXPECT_FALSE(ui.ClickByName("btn_Home", &error)) << "the play scene's button went with its scene";

    // Covers the whole round trip: an error logged in any scene or switch fails the test and shows
    // its text.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace game
