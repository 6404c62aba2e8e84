#pragma once
// A fresh headless engine per test, ticking with a fixed step.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "tests/support/Ticks.hpp"

namespace enginetest {

using testsupport::STEP;

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(MakeConfig()) {}
    static engine::EngineConfig MakeConfig() {
        engine::EngineConfig c;
        c.persistentSettings = false;
        return c;
    }
    void Tick(int frames = 1, float dt = STEP) { testsupport::TickFrames(engine, frames, dt); }
    engine::Engine engine;
};

}  // namespace enginetest
