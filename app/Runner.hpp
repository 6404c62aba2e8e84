#pragma once
// Runner: the engine of one run, booted into the game's first scene and stepped frame by frame.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Backend.hpp"
#include "app/StateWriter.hpp"
#include "engine/Engine.hpp"

namespace game {
class Services;
}

namespace engine {
class AudioSystem;
class UISystem;
}  // namespace engine

namespace sdk {
class FakeBrowser;
}

namespace app {

/// How a run is set up.
struct RunnerConfig {
    engine::EngineConfig engine;
    /// Sleep between frames so they come at 60 a second; off, frames run as fast as they can (scripts).
    bool realTime = false;
    /// No sound device at all (headless runs, --mute); a missing device also plays silently.
    bool mute = true;
    /// Testers: once the boot has started, open this scene at once instead of waiting for the loading screen.
    std::string startScene;
    /// Nobody watches: house ads close themselves when their count-down ends (scripts and tests move on), and
    /// web pages are noted instead of opened.
    bool unattended = true;
    /// The language of this run's texts; empty: the player's setting (Chinese by default).
    std::string language;
};

/// Makes the backend once the engine exists (a render system attaches to it); empty: headless.
using BackendFactory = std::function<std::unique_ptr<Backend>(engine::Engine&)>;

/// Owns the engine, registers the game, loads its first scene, and runs frames of a fixed 1/60 s, so every
/// run of the same input is the same. Quit() sends the quit notification (the game saves then); call it
/// before the runner goes, or the destructor does it when no exception is in flight.
class Runner {
public:
    /// The fixed step of every frame: durations in frames (`FramesFor`) and the real-time pace count on it.
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float STEP = 1.0f / FRAMES_PER_SECOND;

    /// Throws std::runtime_error when the first scene cannot be loaded.
    Runner(const RunnerConfig& config, const BackendFactory& backend);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    engine::Engine& GetEngine() { return *engine_; }
    Backend& GetBackend() { return *backend_; }
    engine::UISystem& GetUI() { return *ui_; }
    game::Services& GetServices() { return *services_; }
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
    void OpenStartScene(const std::string& scene);

    // The outside services outlive the engine: the service managers use them until their last OnDestroy.
    std::unique_ptr<game::Services> services_;
    /// The pages an unattended run would have opened (owned by the services); null when pages really open.
    const sdk::FakeBrowser* pages_ = nullptr;
    // Declared in the order they are made; the engine goes after everything attached to it.
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<Backend> backend_;
    std::unique_ptr<engine::UISystem> ui_;
    StateWriter state_;
    std::chrono::steady_clock::time_point nextFrame_{};
    bool realTime_ = false;
    bool windowClosed_ = false;
    bool quitSent_ = false;
};

}  // namespace app
