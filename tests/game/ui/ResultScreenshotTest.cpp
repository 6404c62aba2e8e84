/*
 * Draws the result screens and the claim popup without a window and checks a few pixels of each
 * against the colours of the shared look. The fixture boots the game with an offscreen renderer,
 * and the one test walks from victory through a loss to the popup, since each step starts from the
 * scene the last one left. Every picture goes through a PNG file and is read back from it, so
 * saving and loading are covered too.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/LoserFrame.hpp"
#include "game/ui/PopupRewardFrame.hpp"
#include "tests/game/BootFixture.hpp"
#include "tests/support/PngPixels.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

using enginetest::SurfacePtr;
using Names = std::vector<std::string>;

// Each channel is compared on its own, so 0x7A (122) accepts 108 to 136. The margin leaves room
// for shading and smoothed edges.
bool Near(engine::Color8 c, int r, int g, int b, int tolerance = 14) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

/// The result screens and the claim popup drawn offscreen at the reference size over the play scene. With
/// ZAVROK_SHOTS set to a folder, the PNGs are kept there to be looked at.
class ResultScreenshotTest : public gametest::BootTest {
protected:
    // SDL reads this variable when its video part starts, so it must be set before any test
    // creates a renderer.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    ResultScreenshotTest() : audio(engine, std::make_unique<engine::NullAudioBackend>()) {}

    void SetUp() override {
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        options.width = 720;
        options.height = 1280;
        std::string error;
        render = engine::CreateRenderSystem(options, &error);
        ASSERT_TRUE(render) << error;
        ASSERT_TRUE(render->Device().HasFont()) << "fonts-wqy-microhei must be installed";
        // The hundreds of ticks in the boot and the waits need no picture.
        render->SetDrawEveryFrame(false);
        // The UI keeps working with this renderer through a plain pointer and does not own it.
        ui = std::make_unique<engine::UISystem>(engine, render.get());

        ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
        for (int i = 0; i < 600 && std::string(BootStateName()) != "Started"; ++i) Tick();
        ASSERT_TRUE(OpenScene("Game"));
        // Find() may return null until the play scene is in, so it is tested before the hero is
        // read.
        for (int i = 0; i < 600; ++i) {
            Tick();
            const GamePlayManager* play = GamePlayManager::Find();
            if (play && play->Hero() && play->Hero()->STTHero() == HeroMain::Status::IDLE &&
                !SceneManagerLoad::Instance()->background->ActiveSelf())
                break;
        }
        ASSERT_EQ(engine.Scenes().GetActiveScene().Name(), "Game");
    }
    void TearDown() override {
        // The UI goes first because it refers to the renderer, which must still exist while the UI
        // is torn down.
        ui.reset();
        render.reset();
    }

    SurfacePtr Shot(const char* name) {
        const auto file = dir.Root() / name;
        std::string error;
        EXPECT_TRUE(render->SaveScreenshot(file, &error)) << error;
        // copy_file does not create the folder, so it has to exist already. An older picture of
        // the same name is replaced.
        if (const char* keep = std::getenv("ZAVROK_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        return enginetest::LoadRgba(file);
    }

    engine::AudioSystem audio;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::UISystem> ui;
    testsupport::ScratchDir dir;
};

TEST_F(ResultScreenshotTest, VictoryDefeatAndClaimScreensAreDrawnInTheSharedLook) {
    GamePlayManager::Instance()->SetUpWin();
    // The screen comes one second after the win; the other 0.6 s let it settle before the picture.
    Seconds(1.6f);
    ASSERT_EQ(ActiveFrameNames(), (Names{"GameFrame", "VictoryFrame"}));
    SurfacePtr victory = Shot("victory.png");
    ASSERT_TRUE(victory);
    EXPECT_TRUE(Near(enginetest::PixelAt(*victory, 140, 220), 0x7A, 0x33, 0x50)) << "the plum ribbon";
    EXPECT_TRUE(Near(enginetest::PixelAt(*victory, 60, 600), 0xFF, 0xF4, 0xD6)) << "the cream panel";
    EXPECT_TRUE(Near(enginetest::PixelAt(*victory, 560, 800), 0x8E, 0x5B, 0xE8)) << "the violet bonus button";
    EXPECT_TRUE(Near(enginetest::PixelAt(*victory, 131, 512), 0xFF, 0xD4, 0x5C)) << "the coin's face";

    std::string error;
    ASSERT_TRUE(ui->ClickByName("btn_Ads", &error)) << error;
    Seconds(0.45f);
    // Taken with the icons in the air. Nothing compares its pixels; it only has to be saved.
    Shot("flying.png");
    // Lets the icons land and the next level start before that level is lost.
    Seconds(4);

    GamePlayManager::Instance()->SetUpLoser();
    Seconds(0.6f);
    ASSERT_EQ(ActiveFrameNames(), (Names{"GameFrame", "LoserFrame"}));
    SurfacePtr loser = Shot("loser.png");
    ASSERT_TRUE(loser);
    EXPECT_TRUE(Near(enginetest::PixelAt(*loser, 180, 805), 0x3C, 0xC4, 0x6B)) << "the green restart";
    EXPECT_TRUE(Near(enginetest::PixelAt(*loser, 275, 1140), 0xFF, 0x9F, 0x43)) << "the orange home";
    // Removed first, so that the popup is drawn over the play scene and not over the defeat
    // screen.
    FrameManager::Instance()->GetFrame<LoserFrame>()->Hide({}, true);

    FrameManager::Instance()->Push<PopupRewardFrame>([](PopupRewardFrame& popup) {
        popup.lstItemStackView = {{ItemID::COIN, 1500}, {ItemID::GEM, 30}, {ItemID::Skin_03, 1}};
    });
    Seconds(0.6f);
    SurfacePtr claim = Shot("claim.png");
    ASSERT_TRUE(claim);
    // The point is the exact centre of the 720 by 1280 picture, where the second of three cards
    // lies. It gets a wider margin of 20.
    EXPECT_TRUE(Near(enginetest::PixelAt(*claim, 360, 640), 0xF3, 0xE2, 0xB8, 20)) << "the middle card";
}

}  // namespace
}  // namespace game
