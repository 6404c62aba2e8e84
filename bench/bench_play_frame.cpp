// One whole frame of play as the window draws it: the game booted into the play scene on the largest shipped
// level (Level_002, 17 rooms), the engine's tick and the drawing of the castle, its characters and the
// screen on the offscreen software renderer at 720x1280. CPU per frame and C++ heap allocations per frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/Backend.hpp"
#include "app/Runner.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/RenderSystem.hpp"

#include "bench/AllocationCounter.hpp"
#include "bench/BenchSupport.hpp"

namespace {

// Boot, the switch into the play scene and the two-second overview of the castle, with time to spare: after
// this the hero stands framed in its room and the level waits for the player.
constexpr int SETTLE_FRAMES = 60 * 12;

// A new player's record on level 2, the largest level.
void SeedPlayer(const std::filesystem::path& dataDir) {
    const std::filesystem::path record =
        std::filesystem::path(ZAVROK_SOURCE_DIR) / "tests" / "e2e" / "level2_route.data" / "GameData.dat";
    std::error_code ec;
    std::filesystem::copy_file(record, dataDir / "GameData.dat", ec);
    if (ec) throw std::runtime_error("cannot seed the player record: " + ec.message());
}

void BM_PlayFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    bench::ScratchFolder data;
    SeedPlayer(data.Root());
    app::RunnerConfig config;
    config.engine.assetsDir = bench::SourceAssets();
    config.engine.dataDir = data.Root();
    config.engine.fakeNow = "2026-06-01T10:00:00";
    config.startScene = "Game";
    config.mute = true;
    std::string error;
    app::Runner runner(config, [&error](engine::Engine& engine) -> std::unique_ptr<app::Backend> {
        engine::RenderOptions options;
        options.backend = engine::RenderOptions::Backend::Offscreen;
        // Every frame drawn, as a window draws them.
        return app::MakeRenderBackend(engine, options, true, &error);
    });
    if (!runner.GetBackend().Render()) {
        state.SkipWithError(("no offscreen surface: " + error).c_str());
        return;
    }
    runner.RunFrames(SETTLE_FRAMES);

    const std::size_t allocationsBefore = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) runner.Step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::allocations.load(std::memory_order_relaxed) - allocationsBefore),
        benchmark::Counter::kAvgIterations);
    runner.Quit();
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
