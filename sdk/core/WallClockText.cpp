/*
 * Reads the time through the current engine's platform clock, after checking that there is an
 * engine to ask.
 */
#include "sdk/core/WallClockText.hpp"

#include "engine/Engine.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/Platform.hpp"

namespace sdk {

std::string WallClockText() {
    if (!engine::Engine::HasCurrent()) return {};
    return engine::Engine::Current().GetPlatform().GetClock().Now().ToIso();
}

}  // namespace sdk
