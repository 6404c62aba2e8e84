#pragma once
// Backend: where the frames of a run go and where the machine's events come from.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
class RenderSystem;
struct RenderOptions;
}  // namespace engine

namespace app {

/// The window side of the loop. The runner asks it for events before each frame and hands it each frame
/// after. Frames are drawn inside Engine::Tick by the render system, when there is one.
class Backend {
public:
    virtual ~Backend() = default;
    /// A short name for messages ("headless", "window", "offscreen").
    virtual const char* Name() const = 0;
    /// Queues the window's pointer, key and app events on the engine; false once the window was closed.
    virtual bool PumpEvents(engine::Engine& engine) = 0;
    /// Shows the frame that was just ticked.
    virtual void Present(engine::Engine& engine) = 0;
    /// Draws the current state and writes it as PNG; false with `error` when there are no pixels to read.
    virtual bool SaveScreenshot(const std::filesystem::path& path, std::string* error) = 0;
    /// The render system, or null when nothing is drawn at all.
    virtual engine::RenderSystem* Render() { return nullptr; }
    /// SDL's video driver ("x11", "wayland", "offscreen"), or empty when SDL draws nothing.
    virtual std::string VideoDriver() const { return {}; }
};

/// The environment values that tell whether a window can be shown; empty means unset.
struct DisplayEnv {
    std::string display;         // DISPLAY (X11)
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string videoDriver;     // SDL_VIDEODRIVER
    static DisplayEnv FromProcess();
};

/// Whether a window can be shown, decided before SDL starts, because SDL without a display silently picks a
/// driver that draws nowhere. None when there is a display (or SDL_VIDEODRIVER names a real driver: SDL
/// then decides); else why there is none, for the one line that says so.
std::optional<std::string> MissingDisplay(const DisplayEnv& env);

/// Whether SDL's video driver of that name draws nowhere a person can see ("offscreen", "dummy").
bool IsHeadlessVideoDriver(const std::string& driver);

/// No window, no pixels: no events, frames go nowhere.
std::unique_ptr<Backend> MakeHeadlessBackend();

/// A window, or an offscreen surface for headless runs that draws only when a screenshot is taken. Null with
/// `error` when SDL cannot make it.
std::unique_ptr<Backend> MakeRenderBackend(engine::Engine& engine, const engine::RenderOptions& options,
                                           bool drawEveryFrame, std::string* error);

}  // namespace app
