#pragma once
// A manager with one float to tween and fixed steps of a quarter second (exact in binary).

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.hpp"

namespace engine::testing_tween {

class TweenTest : public ::testing::Test {
protected:
    static constexpr float STEP = 0.25f;

    Tween FloatTo(float end, float duration) {
        return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// `frames` frames of `dt` on both clocks.
    void Step(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) tweens.Update(dt, dt);
    }

    TweenManager tweens;
    float value = 0;
};

}  // namespace engine::testing_tween
