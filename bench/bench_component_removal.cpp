// Building and tearing down one room of N characters: N children of one object, each with two enabled
// components (one that updates), created, ticked once and destroyed again, either with the room (a scene that
// unloads, a level that ends) or one by one in a frame and then the room. The time per character must not
// grow with N: removal from the engine's lists and from the room is constant time.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"

#include "bench/BenchSupport.hpp"

namespace {

constexpr float STEP = 1.0f / 60.0f;

class Mover : public engine::Component {
protected:
    void Update() override { ++frames_; }

private:
    int frames_ = 0;
};

class Label : public engine::Component {};

void RoomOfCharacters(benchmark::State& state, bool oneByOne) {
    engine::Log::SetEnabled(false);
    bench::ScratchFolder data;
    engine::EngineConfig config;
    config.dataDir = data.Root();
    config.persistentSettings = false;
    engine::Engine engine(config);
    engine.Scenes().RegisterScene("Bench", 0, [](engine::Scene&) {});
    engine.Scenes().LoadScene("Bench");
    engine.Tick(STEP);
    const int characters = static_cast<int>(state.range(0));

    for (auto _ : state) {
        engine::GameObject& room = engine::GameObject::Create("Room");
        for (int i = 0; i < characters; ++i) {
            engine::GameObject& ch = engine::GameObject::Create("Char", &room.transform());
            ch.AddComponent<Mover>();
            ch.AddComponent<Label>();
        }
        engine.Tick(STEP);
        if (oneByOne) {
            for (const auto& child : room.Children()) engine::Object::Destroy(child.get());
            engine.Tick(STEP);
        }
        engine::Object::Destroy(&room);
        engine.Tick(STEP);
    }
    state.SetItemsProcessed(state.iterations() * characters);
    engine::Log::SetEnabled(true);
}
void BM_RoomDestroyedWhole(benchmark::State& state) {
    RoomOfCharacters(state, false);
}
void BM_CharactersDestroyedOneByOne(benchmark::State& state) {
    RoomOfCharacters(state, true);
}
BENCHMARK(BM_RoomDestroyedWhole)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CharactersDestroyedOneByOne)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
