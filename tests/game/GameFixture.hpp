#pragma once
// A fresh headless engine per game test, ticking with a fixed step and reading the project's assets. The log
// is captured (quietly) for the whole test, engine teardown included.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace gametest {

constexpr float STEP = 1.0f / 60.0f;

/// Constructed before the engine and destroyed after it, like any state a test's objects write into.
struct CapturedLog {
    engine::LogCapture log;
};

/// A data folder of the test's own, so saves never land in the working folder; removed with the test.
struct ScratchDataDir {
    ScratchDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zavrok-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

class GameTest : public CapturedLog, public ::testing::Test {
protected:
    GameTest() : engine(MakeConfig(data.path)) {}
    static engine::EngineConfig MakeConfig(const std::filesystem::path& dataDir = {}) {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.dataDir = dataDir;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        return c;
    }
    void Tick(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    ScratchDataDir data;
    engine::Engine engine;
};

}  // namespace gametest
