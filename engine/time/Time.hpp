#pragma once
// Time: the clock of the frame loop. Scaled time stands still at time scale 0; unscaled and real time go on.

namespace engine {

/// The per-engine clock state, advanced once per Engine::Tick.
struct TimeState {
    double gameTime = 0;      // scaled seconds since start
    double unscaledTime = 0;  // unscaled seconds since start
    double realtime = 0;      // seconds since start as the loop measured them (simulated when headless)
    float deltaTime = 0;      // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;    // index of the current frame; 0 during the first tick
    bool ticking = false;  // inside Engine::Tick

    void BeginFrame(float dt);
    void EndFrame() {
        ++frameCount;
        ticking = false;
    }
};

/// Static view of the current engine's clock, as game code reads it.
struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    static int FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine
