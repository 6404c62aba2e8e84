#pragma once
// Runner: the engine of one run, booted into the game's first scene and stepped frame by frame.

#include <chrono>
#include <memory>

#include "app/Backend.hpp"
#include "app/StateWriter.hpp"
#include "engine/Engine.hpp"

namespace app {

/// How a run is set up.
struct RunnerConfig {
    engine::EngineConfig engine;
    /// Sleep between frames so they come at 60 a second; off, frames run as fast as they can (scripts).
    bool realTime = false;
};

/// Owns the engine, registers the game, loads its first scene, and runs frames of a fixed 1/60 s, so every
/// run of the same input is the same. Quit() sends the quit notification (the game saves then); call it
/// before the runner goes, or the destructor does it when no exception is in flight.
class Runner {
public:
    static constexpr float STEP = 1.0f / 60.0f;

    /// Throws std::runtime_error when the first scene cannot be loaded.
    Runner(const RunnerConfig& config, std::unique_ptr<Backend> backend);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    engine::Engine& GetEngine() { return *engine_; }
    /// The `state` line's providers; "frame", "time", "scene" and "boot" are there from the start.
    StateWriter& State() { return state_; }

    /// Runs one frame unless the run should stop; whether it ran.
    bool Step();
    /// Runs `count` frames; false when the run stopped before all of them ran.
    bool RunFrames(int count);
    /// Runs frames until the run should stop.
    void RunUntilStopped();
    /// A quit signal arrived, the game asked to quit, or the window was closed.
    bool StopRequested() const;

    /// Sends the quit notification once; later calls do nothing.
    void Quit();
    bool HasQuit() const { return quitSent_; }

private:
    void AddCoreStateProviders();
    void WaitForFrameTime();

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<engine::Engine> engine_;
    StateWriter state_;
    std::chrono::steady_clock::time_point nextFrame_{};
    bool realTime_ = false;
    bool windowClosed_ = false;
    bool quitSent_ = false;
};

}  // namespace app
