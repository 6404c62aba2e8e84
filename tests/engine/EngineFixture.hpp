#pragma once
// A fresh headless engine per test, ticking with a fixed step.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"

namespace enginetest {

constexpr float STEP = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(MakeConfig()) {}
    static engine::EngineConfig MakeConfig() {
        engine::EngineConfig c;
        c.persistentSettings = false;
        return c;
    }
    void Tick(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    engine::Engine engine;
};

}  // namespace enginetest
