#pragma once
// Backend: where the frames of a run go and where the machine's events come from.

#include <memory>

namespace engine {
class Engine;
}

namespace app {

/// The window side of the loop. The runner asks it for events before each frame and hands it each frame
/// after; the headless backend has no window, so it has nothing to deliver and nothing to show.
class Backend {
public:
    virtual ~Backend() = default;
    /// A short name for messages ("headless").
    virtual const char* Name() const = 0;
    /// Queues the window's pointer, key and app events on the engine; false once the window was closed.
    virtual bool PumpEvents(engine::Engine& engine) = 0;
    /// Shows the frame that was just ticked.
    virtual void Present(engine::Engine& engine) = 0;
};

/// No window: no events, frames go nowhere.
std::unique_ptr<Backend> MakeHeadlessBackend();

}  // namespace app
