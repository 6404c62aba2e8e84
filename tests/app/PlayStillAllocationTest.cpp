// The play scene of the largest shipped level standing still, drawn every frame on the offscreen software
// renderer as the window draws it: once the opening sequence has ended, a frame allocates nothing, neither in
// the game nor in what it asks of SDL. (A window on X11 adds the display's own: SDL waits for the X server
// after each present, XSync, and libX11 and libxcb allocate 3 times for that reply. Offscreen there is none.)
// In a sanitized build ZAVROK_ALLOCATION_STACKS=1 prints the call stack of every allocation counted.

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

TEST(PlayStillAllocationTest, StandingStillFrameDoesNotAllocate) {
#if !defined(ZAVROK_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are counted on glibc or with the sanitizers (ZAVROK_SANITIZE=ON)";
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
    // Boot, the switch into the play scene and the level's opening sequence (the camera's tour and the
    // hero's fall into his room), as long as the benchmark lets it settle.
    runner.RunFrames(60 * 12);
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
