/*
 * Proves that drawing an unchanging scene allocates no memory once its buffers have grown. It
 * builds a scene that mixes shapes, labels, sprites, particles and an overlay, lets some frames
 * warm up the caches, checks that the allocation counter works, and then counts over ten more
 * frames. The order matters: whatever grows a buffer for the first time has to happen before the
 * counter starts.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/ShapeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "tests/support/AllocationCount.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

class SteadyFrameAllocationTest : public enginetest::EngineTest {};

TEST_F(SteadyFrameAllocationTest, SteadyFrameDoesNotAllocate) {
#if !defined(ZAVROK_COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are counted on glibc or with the sanitizers (ZAVROK_SANITIZE=ON)";
#else
    auto device = std::make_unique<NullRenderDevice>();
    NullRenderDevice& null = *device;
    RenderSystem system(engine, std::move(device));
    GameObject::Create("Main Camera").AddComponent<Camera>();
    // Four columns and five rows: i % 4 picks the column, i / 4 the row. The spacing of 5.025 by
    // 3.05 leaves a thin gap between boxes of 5 by 3.
    for (int i = 0; i < 20; ++i) {
        auto& room = GameObject::Create("room");
        room.transform().SetPosition(
            {static_cast<float>(i % 4) * 5.025f - 7.5f, static_cast<float>(i / 4) * 3.05f - 6, 0});
        auto& shapes = room.AddComponent<ShapeRenderer>();
        shapes.shapes.push_back(
            Shape::Box({}, {5, 3}, {0.4f, 0.3f, 0.2f, 1}).WithOutline({0, 0, 0, 1}, 0.1f));
        shapes.shapes.push_back(Shape::Circle({1, 0}, 0.3f, {1, 1, 0, 1}));
        shapes.shapes.push_back(Shape::RoundedRect({-1, 0}, {1, 0.5f}, 0.1f, {0, 1, 1, 1}));
        shapes.shapes.push_back(Shape::Line({-2.5f, -1.5f}, {2.5f, -1.5f}, 0.05f, {1, 1, 1, 1}));
        auto& label = GameObject::Create("power", &room.transform()).AddComponent<TextMesh>();
        label.text = "淘汰所有敌人 " + std::to_string(1000 + i);  // longer than any small-string buffer
        label.sortingLayer = "UI";
        room.AddComponent<SpriteRenderer>().sortingOrder = -1;
    }
    auto& burst = GameObject::Create("burst").AddComponent<ParticleBurst>();
    // Long enough for the particles to outlive the measured frames, so that their number does not
    // fall to zero halfway.
    burst.lifetime = 100;
    burst.count = 64;
    system.AddOverlay([](RenderDevice& d) {
        d.FillRoundedRect({10, 10, 200, 60}, 12, {0, 0, 0, 0.5f});
        d.DrawText("关卡1", {20, 20}, TextStyle{});
    });
    Tick(3);  // warm-up: caches and buffers grow to their steady size
    burst.Play();
    // The first frame with particles may still grow buffers, so it is drawn before counting.
    system.RenderFrame();

    {
        // The scope ends this counter before the real one starts.
        testsupport::AllocationCount control;
        std::vector<char> probe(1000);
        asm volatile("" : : "g"(probe.data()) : "memory");  // keep the allocation from being optimised away
        ASSERT_GT(control.Count(), 0) << "the counter must see allocations";
    }
    testsupport::AllocationCount count;
    // Calls RenderFrame() and not Tick(), so just the drawing is measured.
    for (int i = 0; i < 10; ++i) system.RenderFrame();
    EXPECT_EQ(count.Count(), 0) << "allocations in 10 steady frames";
    // A frame asks for 20 labels and one overlay text, so ten frames make 210. Without this check,
    // a system that drew nothing would pass.
    EXPECT_GT(null.Stats().texts, 200u) << "the frames did draw";
#endif
}

}  // namespace
