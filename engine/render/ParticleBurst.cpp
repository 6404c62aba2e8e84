/*
 * Simulates a burst of particles in world space and draws them as circles. Play fills the list,
 * Update moves the particles and removes the expired ones, and Draw maps what is left to the
 * screen; an empty list means nothing is playing. The random state carries over from one Play to
 * the next, so repeated bursts differ while the whole sequence stays repeatable.
 */
#include "engine/render/ParticleBurst.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/object/Transform.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Tessellator.hpp"
#include "engine/time/Time.hpp"

namespace engine {

float ParticleBurst::NextRandom() {
    // xorshift32: unsigned, so its wrap-around is defined; never left at 0, where it would stick.
    if (state_ == 0) state_ = seed != 0 ? seed : 0x9E3779B9u ^ static_cast<std::uint32_t>(GetInstanceID());
    if (state_ == 0) state_ = 1;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to
    // 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleBurst::Play() {
    const int n = std::clamp(count, 0, MAX_PARTICLES);
    // Playing again during a burst replaces it instead of adding to it.
    particles_.clear();
    particles_.reserve(static_cast<size_t>(n));
    const Vec2 origin = transform().Position().xy();
    for (int i = 0; i < n; ++i) {
        const float angle = NextRandom() * 2.0f * std::numbers::pi_v<float>;
        const float v = speed * (0.5f + 0.5f * NextRandom());
        particles_.push_back({origin, {std::cos(angle) * v, std::sin(angle) * v}, 0});
    }
}

void ParticleBurst::Stop() {
    particles_.clear();
}

Vec2 ParticleBurst::ParticlePosition(int index) const {
    if (index < 0 || index >= ParticleCount()) return {};
    return particles_[static_cast<size_t>(index)].position;
}

void ParticleBurst::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = Time::DeltaTime();
    for (Particle& p : particles_) {
        // Velocity changes before position, so gravity already counts in the same step: from rest,
        // gravity 10 and dt 0.1 give velocity -1 and a move of -0.1.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    const float life = lifetime;
    // The negated comparison also removes particles when the age or lifetime is NaN, which would
    // otherwise never expire.
    std::erase_if(particles_, [life](const Particle& p) { return !(p.age < life); });
}

void ParticleBurst::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    RenderDevice& device = context.Device();
    const float r = radius * context.PixelsPerUnit();
    for (const Particle& p : particles_) {
        const float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
        device.FillCircle(context.ToScreen(p.position), r,
                          Multiply(Lerp(startColor, endColor, t), Color::White(), alpha));
    }
}

}  // namespace engine
