#pragma once
// ParticleBurst: a one-shot spray of round particles (hits, pick-ups, the teleport flash).

#include <cstdint>
#include <vector>

#include "engine/object/Math.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

/// `Play()` throws `count` particles from the object's current world position in random directions at
/// `speed` × [0.5, 1] world units per second; they fall with `gravity`, fade from `startColor` to `endColor`
/// and die after `lifetime` seconds. Particles stay where they were thrown in the world when the object
/// moves. Driven by scaled game time; random but reproducible (the sequence depends on `seed`, or on the
/// instance id).
class ParticleBurst : public Renderer {
public:
    /// A burst never holds more, so an authored typo cannot exhaust memory.
    static constexpr int MAX_PARTICLES = 4096;

    int count = 16;
    float speed = 3;
    float lifetime = 0.6f;
    float gravity = 0;     // world units per second², pulling down
    float radius = 0.08f;  // world units
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    bool playOnEnable = false;
    std::uint32_t seed = 0;  // 0: derived from the instance id

    void Play();
    void Stop();
    bool IsPlaying() const { return !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Where particle `index` is now (tests and effects that follow one).
    Vec2 ParticlePosition(int index) const;

    void Draw(RenderContext& context) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    float NextRandom();

    std::vector<Particle> particles_;
    std::uint32_t state_ = 0;
};

}  // namespace engine
