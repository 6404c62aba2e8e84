/*
 * Advances the clock at the start of a frame and gives game code access to the current engine's
 * TimeState.
 */
#include "engine/time/Time.hpp"

#include "engine/Engine.hpp"

namespace engine {

void TimeState::BeginFrame(float dt) {
    ticking = true;
    unscaledDeltaTime = dt;
    // Scaled once per frame: a later SetTimeScale shows in deltaTime from the next BeginFrame. A
    // dt of 0.02 at scale 0.5 adds 0.01 to gameTime.
    deltaTime = dt * timeScale;
    unscaledTime += dt;
    realtime += dt;
    gameTime += deltaTime;
}

float Time::DeltaTime() {
    return Engine::Current().GetTime().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().GetTime().unscaledDeltaTime;
}
double Time::GameTime() {
    return Engine::Current().GetTime().gameTime;
}
double Time::UnscaledTime() {
    return Engine::Current().GetTime().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return Engine::Current().GetTime().realtime;
}
int Time::FrameCount() {
    return Engine::Current().GetTime().frameCount;
}
float Time::TimeScale() {
    return Engine::Current().GetTime().timeScale;
}
// Negative scales become 0, stopping game time instead of reversing it.
void Time::SetTimeScale(float scale) {
    Engine::Current().GetTime().timeScale = scale < 0 ? 0 : scale;
}

}  // namespace engine
