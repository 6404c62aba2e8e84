#pragma once
// Tick helpers: frames of the fixed step every headless run and test uses.

#include <cmath>

#include "engine/Engine.hpp"

namespace testsupport {

/// One frame of game time: 1/60 s, like the headless game.
constexpr float STEP = 1.0f / 60.0f;

/// Runs `frames` frames of `dt` seconds each.
inline void TickFrames(engine::Engine& engine, int frames = 1, float dt = STEP) {
    for (int i = 0; i < frames; ++i) engine.Tick(dt);
}

/// Runs the frames of at least `seconds` (a started frame counts whole).
inline void TickSeconds(engine::Engine& engine, float seconds, float dt = STEP) {
    TickFrames(engine, static_cast<int>(std::ceil(seconds / dt - 1e-4f)), dt);
}

}  // namespace testsupport
