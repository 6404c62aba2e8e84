// What streamed music costs the audio device's thread: a second of each shipped track pulled the way the
// device callback pulls it (1024 samples a time, looping), and what the first play of a track costs the game
// thread (reading its notes and making it once to find its loudest sample).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/Synthesizer.hpp"
#include "engine/object/AuthoredValues.hpp"

namespace {

const char* const TRACKS[] = {"home_0", "home_1", "game_0", "game_1"};

engine::AuthoredValues Track(int index) {
    std::ifstream in(std::filesystem::path(ZAVROK_SOURCE_DIR) / "assets/Sounds/Music" /
                     (std::string(TRACKS[index]) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return engine::AuthoredValues::Parse(text.str());
}

void BM_StreamOneSecond(benchmark::State& state) {
    const engine::AudioClip clip = engine::SynthesizeStreamed(Track(static_cast<int>(state.range(0))));
    auto stream = clip.OpenStream();
    std::vector<std::int16_t> device(1024);
    for (auto _ : state) {
        for (int made = 0; made < engine::AUDIO_FREQUENCY; made += 1024) stream->Read(device, true);
        benchmark::DoNotOptimize(device.data());
    }
    state.SetLabel(TRACKS[state.range(0)]);
}
BENCHMARK(BM_StreamOneSecond)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_FirstPlay(benchmark::State& state) {
    const engine::AuthoredValues recipe = Track(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const engine::AudioClip clip = engine::SynthesizeStreamed(recipe);
        benchmark::DoNotOptimize(clip.OpenStream());
    }
    state.SetLabel(TRACKS[state.range(0)]);
}
BENCHMARK(BM_FirstPlay)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_WholeRendering(benchmark::State& state) {
    const engine::AuthoredValues recipe = Track(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine::Synthesize(recipe));
    state.SetLabel(TRACKS[state.range(0)]);
}
BENCHMARK(BM_WholeRendering)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
