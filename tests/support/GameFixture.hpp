#pragma once
// A fresh headless engine per game test, ticking with a fixed step and reading the project's assets. The log
// is captured (quietly) for the whole test, engine teardown included.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "tests/support/ScratchDir.hpp"
#include "tests/support/Ticks.hpp"

namespace gametest {

using testsupport::STEP;

/// Constructed before the engine and destroyed after it, like any state a test's objects write into.
struct CapturedLog {
    engine::LogCapture log;
};

class GameTest : public CapturedLog, public ::testing::Test {
protected:
    GameTest() : engine(MakeConfig(data.Root())) {}
    static engine::EngineConfig MakeConfig(const std::filesystem::path& dataDir = {}) {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.dataDir = dataDir;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        return c;
    }
    void Tick(int frames = 1, float dt = STEP) { testsupport::TickFrames(engine, frames, dt); }
    void Seconds(float s) { testsupport::TickSeconds(engine, s); }
    /// Ticks until `done` holds, for at most `seconds` of game time; whether it holds.
    bool Until(const std::function<bool()>& done, float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    /// A data folder of the test's own, so saves never land in the working folder; removed with the test.
    testsupport::ScratchDir data;
    engine::Engine engine;
};

}  // namespace gametest
