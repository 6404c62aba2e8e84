/*
 * Boots the shipped game on SDL's offscreen video driver, steps it through the loading, home and
 * game screens, and compares single pixels of the pictures with expected colours. The fixture adds
 * a render system and a UI system to the booted engine, and a picture is drawn only when a test
 * asks for one. Each picture is written as a PNG and loaded back, so the pixel checks run on the
 * file and not on the frame buffer. The screens must be reached in order, because each one starts
 * from the state the one before left behind.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/NullAudioBackend.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "tests/game/BootFixture.hpp"
#include "tests/support/PngPixels.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

using enginetest::SurfacePtr;

struct Rgb {
    int r, g, b;
};

Rgb At(const SDL_Surface& s, int x, int y) {
    const engine::Color8 c = enginetest::PixelAt(s, x, y);
    return {c.r, c.g, c.b};
}

// The channels are compared one by one and the bound is included: with 12, a red of 243 still
// matches 255 and 242 does not.
bool Near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// The shipped screens drawn offscreen at half the reference size (360 x 640). With ZAVROK_SHOTS set to a
/// folder, the PNGs are kept there to be looked at.
class ScreenshotTest : public gametest::BootTest {
protected:
    // Runs once before the suite's first test. SDL looks at the variable when its video part
    // starts, so it has to be set before SetUp creates the renderer; the 1 replaces a value
    // already in the environment.
    static void SetUpTestSuite() { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    ScreenshotTest() : audio(engine, std::make_unique<engine::NullAudioBackend>()) {}

    void SetUp() override {
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        options.width = 360;
        options.height = 640;
        std::string error;
        render = engine::CreateRenderSystem(options, &error);
        ASSERT_TRUE(render) << error;
        ASSERT_TRUE(render->Device().HasFont()) << "fonts-wqy-microhei must be installed";
        render->SetDrawEveryFrame(false);  // as a headless run does: only the screenshots draw
        ui = std::make_unique<engine::UISystem>(engine, render.get());
    }
    // The UI system was given a raw pointer to the renderer, so it has to go first.
    void TearDown() override {
        ui.reset();
        render.reset();
    }

    // Uses EXPECT because gtest's ASSERT macros need a function returning void; callers assert the
    // returned surface instead. A folder in ZAVROK_SHOTS has to exist already, since copy_file
    // throws when it cannot write there.
    SurfacePtr Shot(const char* name) {
        const auto file = dir / name;
        std::string error;
        EXPECT_TRUE(render->SaveScreenshot(file, &error)) << error;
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

TEST_F(ScreenshotTest, LoadingScreenHalfwayAndTheHomeScreen) {
    ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
    Tick(static_cast<int>(3.5f / gametest::STEP));
    SurfacePtr loading = Shot("loading.png");
    ASSERT_TRUE(loading);
    // The bar spans x 50..310 at y 580; half of it is filled after half of the 7 s.
    EXPECT_TRUE(Near(At(*loading, 110, 580), {0xFF, 0xB5, 0x47}));
    // The bar is 260 wide, so half of it ends at x 180: 110 lies in the filled part and 250 in the
    // empty one.
    EXPECT_TRUE(Near(At(*loading, 250, 580), {0x2A, 0x1C, 0x47}));

    // With the 3.5 s before, this makes 9 s, which leaves 2 s after the 7 s of loading for the
    // change of scene.
    Tick(static_cast<int>(5.5f / gametest::STEP));
    ASSERT_EQ(engine.Scenes().GetActiveScene().Name(), "Home");
    ASSERT_EQ(ActiveFrameNames(), std::vector<std::string>{"HomeFrame"});
    SurfacePtr home = Shot("home.png");
    ASSERT_TRUE(home);
    EXPECT_TRUE(Near(At(*home, 130, 560), {0x3C, 0xC4, 0x6B})) << "the play button, below its label";
    EXPECT_TRUE(Near(At(*home, 5, 5), {0x2E, 0x3A, 0x87}, 16)) << "the sky's top";

    std::string error;
    ASSERT_TRUE(ui->ClickByName("btn_Play", &error)) << error;
    Tick(static_cast<int>(2.0f / gametest::STEP));
    ASSERT_EQ(ActiveFrameNames(), std::vector<std::string>{"GameFrame"});
    SurfacePtr game = Shot("game.png");
    ASSERT_TRUE(game);
    // The sums give the pixel (20, 40), counted from (180, 320), the centre of the picture.
    EXPECT_TRUE(Near(At(*game, 180 - 125 - 35, 320 - 280), {0xFF, 0x9F, 0x43}))
        << "the home button's left end";
}

}  // namespace
}  // namespace game
