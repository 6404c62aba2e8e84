// One Engine::Tick of a busy scene: 1,000 active objects whose component moves its transform each Update, and
// 1,000 tweens that loop forever. Reports the heap allocations per steady tick, which should be zero.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TweenManager.hpp"

#include "bench/AllocationCounter.hpp"
#include "bench/BenchSupport.hpp"

namespace {

constexpr int OBJECTS = 1000;
constexpr int TWEENS = 1000;
constexpr float STEP = 1.0f / 60.0f;

/// Orbits its object and spins it: a little float math on the transform every frame.
class Orbiter : public engine::Component {
public:
    explicit Orbiter(float phase) : phase_(phase) {}

protected:
    void Update() override {
        phase_ += engine::Time::DeltaTime();
        engine::Transform& t = transform();
        const float radius = 2.0f + 0.5f * std::sin(phase_ * 0.7f);
        t.SetLocalPosition({radius * std::cos(phase_), radius * std::sin(phase_), 0});
        engine::Vec3 euler = t.LocalEulerAngles();
        euler.z = std::fmod(euler.z + 90.0f * engine::Time::DeltaTime(), 360.0f);
        t.SetLocalEulerAngles(euler);
    }

private:
    float phase_;
};

void BM_EngineTick(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    bench::ScratchFolder data;
    engine::EngineConfig config;
    config.dataDir = data.Root();
    config.persistentSettings = false;
    engine::Engine engine(config);
    engine.Scenes().RegisterScene("Bench", 0, [](engine::Scene&) {});
    engine.Scenes().LoadScene("Bench");

    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < OBJECTS; ++i) {
        engine::GameObject& go = engine::GameObject::Create("Orbiter" + std::to_string(i));
        go.AddComponent<Orbiter>(static_cast<float>(i) * 0.01f);
        objects.push_back(&go);
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    for (int i = 0; i < TWEENS; ++i) {
        engine::Transform* t = &objects[static_cast<size_t>(i % OBJECTS)]->transform();
        tweens
            .To<float>([t] { return t->LocalScale().x; },
                       [t](float s) {
                           t->SetLocalScale({s, s, 1});
                       },
                       1.5f, 0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine)
            .SetTarget(engine::Ref<engine::Object>(objects[static_cast<size_t>(i % OBJECTS)]));
    }
    // The first frames run Start and grow the engine's lists; only the steady frames after them count.
    for (int i = 0; i < 10; ++i) engine.Tick(STEP);

    const std::size_t before = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) engine.Tick(STEP);
    const std::size_t made = bench::allocations.load(std::memory_order_relaxed) - before;

    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_EngineTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
