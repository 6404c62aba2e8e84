/*
 * Checks a particle burst through its public face: set the fields, call Play or re-enable the
 * object, advance the engine with Tick, then read back particle counts and positions. Most cases
 * need no renderer, since the simulation runs in the engine's tick alone. The last one attaches a
 * null device and counts what reaches it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "engine/render/RenderSystem.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

class ParticleBurstTest : public enginetest::EngineTest {
protected:
    // The fixed seed makes runs repeatable and lets two bursts be compared particle by particle.
    // Nothing is thrown yet, so a test can still change the fields before it calls Play.
    ParticleBurst& Burst(Vec3 at = {}) {
        auto& go = GameObject::Create("burst");
        go.transform().SetPosition(at);
        auto& burst = go.AddComponent<ParticleBurst>();
        burst.seed = 7;
        return burst;
    }
};

TEST_F(ParticleBurstTest, ThrowsCountParticlesThatDieAfterTheirLifetime) {
    auto& burst = Burst({1, 2, 0});
    burst.count = 12;
    burst.lifetime = 0.5f;
    Tick();
    EXPECT_FALSE(burst.IsPlaying());
    burst.Play();
    EXPECT_EQ(burst.ParticleCount(), 12);
    EXPECT_EQ(burst.ParticlePosition(0), (Vec2{1, 2})) << "thrown from the object's world position";
    Tick(29, 1.0f / 60);  // 0.483 s
    EXPECT_EQ(burst.ParticleCount(), 12);
    // 31 steps make 0.517 s, clearly past the 0.5 s lifetime; stopping at exactly 30 would leave
    // the result to float rounding.
    Tick(2, 1.0f / 60);
    EXPECT_FALSE(burst.IsPlaying());
}

TEST_F(ParticleBurstTest, GravityPullsDownAndSpeedBoundsTheFlight) {
    auto& burst = Burst();
    burst.count = 50;
    burst.speed = 2;
    burst.gravity = 10;
    burst.lifetime = 10;
    Tick();
    burst.Play();
    Tick(30, 1.0f / 60);  // half a second: at most 1 unit of flight, plus 1.25 units of fall
    float meanY = 0;
    for (int i = 0; i < burst.ParticleCount(); ++i) {
        const Vec2 p = burst.ParticlePosition(i);
        meanY += p.y / static_cast<float>(burst.ParticleCount());
        EXPECT_LE(std::fabs(p.x), 1.0f + 1e-3f);
        // The highest case is a particle thrown straight up: 2 * 0.5 = 1 up, less 10 * 0.5² / 2 =
        // 1.25 of fall, plus a little slack.
        EXPECT_LE(p.y, 1.0f - 1.25f + 0.03f);
    }
    EXPECT_LT(meanY, -1.0f);
}

TEST_F(ParticleBurstTest, SameSeedSameBurstAndStoppedTimeFreezesIt) {
    auto& a = Burst();
    auto& b = Burst();
    Tick();
    a.Play();
    b.Play();
    Tick(5);
    for (int i = 0; i < a.ParticleCount(); ++i) EXPECT_EQ(a.ParticlePosition(i), b.ParticlePosition(i));
    const Vec2 before = a.ParticlePosition(3);
    engine.GetTime().timeScale = 0;
    Tick(10);
    EXPECT_EQ(a.ParticlePosition(3), before) << "scaled time";
}

TEST_F(ParticleBurstTest, CountIsClampedToZeroAndTheMaximum) {
    auto& burst = Burst();
    Tick();
    burst.count = -5;
    burst.Play();
    EXPECT_EQ(burst.ParticleCount(), 0);
    burst.count = 1 << 30;
    burst.Play();
    EXPECT_EQ(burst.ParticleCount(), ParticleBurst::MAX_PARTICLES);
}

TEST_F(ParticleBurstTest, EachLiveParticleIsDrawnAsADisc) {
    auto device = std::make_unique<NullRenderDevice>();
    // Taken before the move empties the pointer; the system then owns the device.
    NullRenderDevice& null = *device;
    RenderSystem system(engine, std::move(device));
    GameObject::Create("Main Camera").AddComponent<Camera>().clearBackground = false;
    auto& burst = Burst();
    burst.count = 9;
    burst.playOnEnable = true;
    // The component was added before playOnEnable was set, so the object is switched off and on to
    // enable it with the flag in place.
    burst.gameObject().SetActive(false);
    burst.gameObject().SetActive(true);
    Tick();
    EXPECT_EQ(null.Stats().circles, 9u);
    EXPECT_EQ(null.Submissions().size(), 9u);
}

}  // namespace
