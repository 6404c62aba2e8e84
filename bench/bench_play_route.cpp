// The play scene of the largest shipped level (Level_002, 17 rooms) as the window draws it, on the offscreen
// software renderer at 720x1280, every frame drawn: 600 frames standing still once the opening view has
// settled, and the solver's shortest win played through the script interface (walks, teleports, fights,
// the camera following the hero). CPU per frame and C++ heap allocations per frame.

#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/AdsCommands.hpp"
#include "app/Backend.hpp"
#include "app/BuiltinCommands.hpp"
#include "app/CommandTable.hpp"
#include "app/GameCommands.hpp"
#include "app/Runner.hpp"
#include "app/ScriptInterpreter.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/time/Time.hpp"
#include "tools/level-solve/Campaign.hpp"
#include "tools/level-solve/Script.hpp"

#include "bench/AllocationCounter.hpp"
#include "bench/BenchSupport.hpp"

namespace {

constexpr int LEVEL = 2;
// Boot, the switch into the play scene and the two-second overview of the castle, with time to spare.
constexpr int SETTLE_FRAMES = 60 * 12;
constexpr int STILL_FRAMES = 600;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The game booted into the play scene of the level, its window an offscreen surface drawn every frame.
struct PlayRun {
    bench::ScratchFolder data;
    std::string error;
    std::unique_ptr<app::Runner> runner;

    PlayRun() {
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        // A player at level 2 who has seen its intro (the record bench_play_frame seeds too).
        std::filesystem::copy_file(
            std::filesystem::path(ZAVROK_SOURCE_DIR) / "tests" / "e2e" / "level2_route.data" / "GameData.dat",
            data.Root() / "GameData.dat");
        app::RunnerConfig config;
        config.engine.assetsDir = bench::SourceAssets();
        config.engine.dataDir = data.Root();
        config.engine.fakeNow = "2026-06-01T10:00:00";
        config.startScene = "Game";
        config.mute = true;
        runner = std::make_unique<app::Runner>(
            config, [this](engine::Engine& engine) -> std::unique_ptr<app::Backend> {
                engine::RenderOptions options;
                options.backend = engine::RenderOptions::Backend::Offscreen;
                return app::MakeRenderBackend(engine, options, true, &error);
            });
    }
    ~PlayRun() { runner->Quit(); }
    bool Drawn() { return runner->GetBackend().Render() != nullptr; }
    const engine::RenderStats& Stats() { return runner->GetBackend().Render()->Device().Stats(); }
};

// How the frames were drawn: the castle's layer painted anew, frames drawn only where they changed, frames
// not drawn at all; each per frame.
void AddDrawCounters(benchmark::State& state, const engine::RenderStats& before,
                     const engine::RenderStats& after) {
    const double frames = static_cast<double>(after.frames - before.frames);
    if (frames <= 0) return;
    state.counters["layer_paints"] = static_cast<double>(after.layerPaints - before.layerPaints) / frames;
    state.counters["partial"] = static_cast<double>(after.framesPartial - before.framesPartial) / frames;
    state.counters["kept"] = static_cast<double>(after.framesKept - before.framesKept) / frames;
}

void BM_PlayStill(benchmark::State& state) {
    PlayRun run;
    if (!run.Drawn()) {
        state.SkipWithError(("no offscreen surface: " + run.error).c_str());
        return;
    }
    run.runner->RunFrames(SETTLE_FRAMES);
    const engine::RenderStats before = run.Stats();
    const std::uint64_t rasterised = run.runner->GetBackend().Render()->Device().Texts().Rasterisations();
    const std::size_t allocationsBefore = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) run.runner->Step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::allocations.load(std::memory_order_relaxed) - allocationsBefore),
        benchmark::Counter::kAvgIterations);
    AddDrawCounters(state, before, run.Stats());
    const engine::TextCache& texts = run.runner->GetBackend().Render()->Device().Texts();
    state.counters["text_kib"] = static_cast<double>(texts.Bytes()) / 1024;
    state.counters["texts"] = static_cast<double>(texts.Size());
    state.counters["texts_rasterised"] = static_cast<double>(texts.Rasterisations() - rasterised);
}
BENCHMARK(BM_PlayStill)->Unit(benchmark::kMicrosecond)->Iterations(STILL_FRAMES);

// The win as a script, from the solver's moves on the level's castle.
std::string RouteScript() {
    const levelsolve::Assets assets(bench::SourceAssets());
    const auto reports = levelsolve::SolveCampaign(assets, {LEVEL});
    if (reports.size() != 1 || !reports.front().Winnable()) throw std::runtime_error("level 2 has no win");
    const auto castle = assets.Build(*reports.front().tpl, nullptr);
    if (!castle) throw std::runtime_error("level 2 cannot be built");
    return levelsolve::ReplayScript(*castle, LEVEL, reports.front().solution.moves);
}

void BM_PlayRoute(benchmark::State& state) {
    const std::string script = RouteScript();
    double cpu = 0;
    double frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayRun run;
        if (!run.Drawn()) {
            state.SkipWithError(("no offscreen surface: " + run.error).c_str());
            return;
        }
        app::CommandTable commands;
        app::RegisterBuiltinCommands(commands);
        app::RegisterAdsCommands(commands, *run.runner);
        const auto expectations = app::RegisterGameCommands(*run.runner, commands);
        std::ostringstream out, err;
        app::ScriptInterpreter interpreter(commands, *run.runner, out, err);
        state.ResumeTiming();
        const engine::RenderStats stats = run.Stats();
        const int firstFrame = engine::Time::FrameCount();
        const std::size_t allocationsBefore = bench::allocations.load(std::memory_order_relaxed);
        const double before = CpuSeconds();
        std::istringstream in(script);
        const app::ScriptEnd end = interpreter.Run(in);
        cpu += CpuSeconds() - before;
        allocations += bench::allocations.load(std::memory_order_relaxed) - allocationsBefore;
        frames += engine::Time::FrameCount() - firstFrame;
        AddDrawCounters(state, stats, run.Stats());
        if (end != app::ScriptEnd::EndOfInput || expectations->failed > 0) {
            state.SkipWithError(("the win did not play: " + err.str() + out.str()).substr(0, 400).c_str());
            return;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["cpu_us_per_frame"] = benchmark::Counter(frames > 0 ? cpu * 1e6 / frames : 0);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / frames : 0);
}
BENCHMARK(BM_PlayRoute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
