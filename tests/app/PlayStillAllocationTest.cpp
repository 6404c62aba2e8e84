// The play scene of the largest shipped level standing still, drawn every frame on the offscreen software
// renderer as the window draws it: once the opening view has settled, a frame allocates nothing, neither in
// the game nor in what it asks of SDL.
// Disabled: SDL's software renderer still allocates about 20 times a frame while its present runs the queued
// draws (in its blitter, below SDL_RenderPresent); the game's own code and its fills no longer allocate.
// Run it with --gtest_also_run_disabled_tests in a sanitized build.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Backend.hpp"
#include "app/Runner.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "tests/support/AllocationCount.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

TEST(PlayStillAllocationTest, DISABLED_StandingStillFrameDoesNotAllocate) {
#if !defined(ZAVROK_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are counted through the sanitizer's hooks (ZAVROK_SANITIZE=ON)";
#else
    engine::LogCapture quietLog;
    testsupport::ScratchDir dir;
    // A player at level 2 who has seen its intro.
    std::filesystem::copy_file(
        std::filesystem::path(ZAVROK_SOURCE_DIR) / "tests" / "e2e" / "level2_route.data" / "GameData.dat",
        dir / "GameData.dat");
    RunnerConfig config;
    config.engine.assetsDir = std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets";
    config.engine.dataDir = dir.Root();
    config.engine.fakeNow = "2026-06-01T10:00:00";
    config.engine.persistentSettings = false;
    config.startScene = "Game";
    config.mute = true;
    std::string error;
    Runner runner(config, [&error](engine::Engine& engine) -> std::unique_ptr<Backend> {
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        return MakeRenderBackend(engine, options, true, &error);
    });
    if (!runner.GetBackend().Render()) GTEST_SKIP() << "no offscreen surface: " << error;
    // Boot, the switch into the play scene and the opening overview of the castle.
    runner.RunFrames(60 * 5);
    const engine::RenderStats before = runner.GetBackend().Render()->Device().Stats();
    long allocations = 0;
    {
        testsupport::AllocationCount count;
        runner.RunFrames(30);
        allocations = count.Count();
    }
    EXPECT_EQ(allocations, 0) << "allocations in 30 frames standing still";
    const engine::RenderStats after = runner.GetBackend().Render()->Device().Stats();
    EXPECT_EQ(after.frames - before.frames, 30u) << "every frame was drawn";
    EXPECT_GT(after.framesPartial - before.framesPartial, 0u) << "the idle characters were redrawn";
    runner.Quit();
#endif
}

}  // namespace
}  // namespace app
