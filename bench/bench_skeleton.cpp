// One frame of a character skeleton: 20 bones animated by eased timelines, slot colour and attachment keys,
// two events and a completion per loop, then its world-space draw list; and its shapes built into pixel rows,
// anew or remembered. Reports the heap allocations per steady frame, which should be zero.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/SpanFill.hpp"
#include "engine/render/Tessellator.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/SkeletonDrawList.hpp"

#include "bench/AllocationCounter.hpp"

namespace {

constexpr int BONES = 20;
constexpr float STEP = 1.0f / 60.0f;

// A tree of 20 bones, one slot per bone cycling through the four shapes, and a one-second loop that keys
// every bone.
std::string CharacterJson() {
    std::string bones, slots, skin, timelines;
    const char* shapes[] = {
        R"({"type": "polygon", "points": [0, 0, 1, 0, 1, 0.5, 0, 0.5], "fill": "8899aa", "outline": "222222",
            "outlineWidth": 0.03})",
        R"({"type": "circle", "radius": 0.3, "fill": "f0c090"})",
        R"({"type": "rect", "width": 0.8, "height": 0.3, "radius": 0.1, "fill": "334455"})",
        R"({"type": "line", "points": [0, 0, 0.5, 0, 0.8, 0.2], "width": 0.1, "fill": "000000"})",
    };
    for (int i = 0; i < BONES; ++i) {
        // Appended rather than "b" + ...: g++ 12 warns falsely (-Wrestrict) on that form at -O2.
        std::string name = "b";
        name += std::to_string(i);
        const std::string parent = i == 0 ? "" : R"(, "parent": "b)" + std::to_string((i - 1) / 2) + "\"";
        const std::string comma = i ? ", " : "";
        bones += comma + R"({"name": ")" + name + "\"" + parent + R"(, "x": 0.5, "rotation": 10})";
        slots += comma + R"({"name": "s)" + std::to_string(i) + R"(", "bone": ")" + name +
                 R"(", "attachment": "a"})";
        skin += comma + R"("s)" + std::to_string(i) + R"(": {"a": )" + shapes[i % 4] + R"(, "b": )" +
                shapes[(i + 1) % 4] + "}";
        timelines +=
            comma + "\"" + name + "\"" +
            R"(: {"rotate": [{"time": 0, "angle": 0, "curve": [0.4, 0, 0.6, 1]}, {"time": 0.5, "angle": 20},
                     {"time": 1, "angle": 0}], "translate": [{"time": 0}, {"time": 1, "x": 0.2, "y": 0.1}]})";
    }
    return R"({"bones": [)" + bones + R"(], "slots": [)" + slots + R"(], "skins": {"default": {)" + skin +
           R"(}}, "events": {"step": {}}, "animations": {"idle": {"duration": 1, "bones": {)" + timelines +
           R"(}, "slots": {"s3": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ffffff80"}],
           "attachment": [{"time": 0, "name": "a"}, {"time": 0.5, "name": "b"}]}},
           "events": [{"time": 0.25, "name": "step"}, {"time": 0.75, "name": "step"}]}}})";
}

/// The bench character, with logging off for the run; null (and the benchmark skipped) when it does not load.
engine::SkeletonDataPtr LoadCharacter(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    auto data = engine::SkeletonData::Load(engine::AuthoredValues::Parse(CharacterJson()), "bench");
    if (!data) state.SkipWithError("the bench skeleton does not load");
    return data;
}

void BM_SkeletonFrame(benchmark::State& state) {
    auto data = LoadCharacter(state);
    if (!data) return;
    engine::Skeleton skeleton(data);
    engine::AnimationState animation(data);
    int events = 0, loops = 0;
    engine::TrackEntry& entry = animation.SetAnimation(0, "idle", true);
    entry.Event().Add([&](engine::TrackEntry&, const engine::SkeletonEvent&) { ++events; });
    entry.Complete().Add([&](engine::TrackEntry&) { ++loops; });
    std::vector<engine::SkeletonDrawItem> items;
    std::size_t drawn = 0;
    const engine::Matrix2D toWorld{1.5f, 0, 0, 1.5f, 3, -2};
    // The first loop grows the notice list and the draw items to their steady sizes; only later frames count.
    for (int i = 0; i < 90; ++i) {
        animation.Update(STEP);
        animation.Apply(skeleton);
        engine::BuildSkeletonDrawList(skeleton, toWorld, items, false);
    }

    const std::size_t before = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        animation.Update(STEP);
        animation.Apply(skeleton);
        // As SkeletonAnimation::Draw does: untrimmed, so the weapon-like attachment switch reuses its items.
        drawn = engine::BuildSkeletonDrawList(skeleton, toWorld, items, false);
        benchmark::DoNotOptimize(items.data());
    }
    const std::size_t made = bench::allocations.load(std::memory_order_relaxed) - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
    state.counters["draw_items"] = static_cast<double>(drawn);
    state.counters["events"] = static_cast<double>(events);
    state.counters["loops"] = static_cast<double>(loops);
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_SkeletonFrame)->Unit(benchmark::kMicrosecond);

// The character's shapes as the software renderer's path builds them at about 60 pixels a unit: fills as
// span rows, outlines and lines as strokes whose sides become the rows of a band. Argument 0: the character
// moves a little every frame, so every shape is built anew; 1: it stands, so every shape is remembered
// (ShapeMemo), as most of a standing frame's shapes are.
void BM_CharacterShapes(benchmark::State& state) {
    auto data = LoadCharacter(state);
    if (!data) return;
    engine::Skeleton skeleton(data);
    engine::AnimationState animation(data);
    animation.SetAnimation(0, "idle", true);
    animation.Update(0.3f);
    animation.Apply(skeleton);
    const bool standing = state.range(0) == 1;
    engine::SpanFill spans;
    engine::Tessellator mesh;
    std::vector<engine::SkeletonDrawItem> items;
    std::vector<engine::Vec2> outer, inner;
    std::vector<engine::Rect> rows;
    const engine::RectI surface{0, 0, 720, 1280};
    int frames = 0;
    const auto frame = [&] {
        // Moving: a new sub-pixel place each frame, back to the first after 4,096 frames (long forgotten).
        const float shift = standing ? 0.0f : static_cast<float>(++frames % 4096) / 4096;
        engine::BuildSkeletonDrawList(skeleton, engine::Matrix2D{60, 0, 0, -60, 360 + shift, 640}, items,
                                      false);
        rows.clear();
        for (const engine::SkeletonDrawItem& item : items) {
            if (item.shape == engine::SkeletonDrawShape::Polygon) {
                spans.Convex(item.points, surface, rows);
            } else if (item.shape == engine::SkeletonDrawShape::Stroke) {
                mesh.Clear();
                mesh.AddStroke(item.points, item.closed, item.width, {});
                const std::vector<engine::Vertex>& v = mesh.Vertices();
                if (item.closed) {
                    // The band between the two sides, as the device fills a convex shape's outline.
                    outer.clear();
                    inner.clear();
                    for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                        outer.push_back(v[i].position);
                        inner.push_back(v[i + 1].position);
                    }
                    spans.ConvexRing(outer, inner, surface, rows);
                    continue;
                }
                for (std::size_t i = 0; i + 3 < v.size(); i += 2) {
                    const engine::Vec2 quad[4] = {v[i].position, v[i + 2].position, v[i + 3].position,
                                                  v[i + 1].position};
                    spans.Convex(quad, surface, rows);
                }
            }
        }
    };
    // Long enough for both of the memo's generations to have grown.
    for (int i = 0; i < 2000; ++i) frame();
    const std::size_t before = bench::allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::allocations.load(std::memory_order_relaxed) - before),
                           benchmark::Counter::kAvgIterations);
    state.counters["rows"] = static_cast<double>(rows.size());
    engine::Log::SetEnabled(true);
}
BENCHMARK(BM_CharacterShapes)->Arg(0)->Arg(1)->ArgName("standing")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
