#pragma once
// A fresh headless engine per game test, ticking with a fixed step and reading the project's assets. The log
// is captured (quietly) for the whole test, engine teardown included.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace gametest {

constexpr float STEP = 1.0f / 60.0f;

/// Constructed before the engine and destroyed after it, like any state a test's objects write into.
struct CapturedLog {
    engine::LogCapture log;
};

class GameTest : public CapturedLog, public ::testing::Test {
protected:
    GameTest() : engine(MakeConfig()) {}
    static engine::EngineConfig MakeConfig() {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        return c;
    }
    void Tick(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    engine::Engine engine;
};

}  // namespace gametest
