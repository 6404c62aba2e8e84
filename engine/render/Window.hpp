#pragma once
// Window: the SDL window of the game with its renderer, or an offscreen one for screenshots without a
// display.

#include <memory>
#include <string>

#include "engine/object/Math.hpp"
#include "engine/render/WindowEvents.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Engine;

/// How the window is made.
struct WindowOptions {
    int width = 720;  // in points; a high-DPI screen draws more pixels
    int height = 1280;
    bool fullscreen = false;
    /// SDL's accelerated renderer (OpenGL); otherwise the software renderer, whose frames are presented
    /// without OpenGL (SDL_FRAMEBUFFER_ACCELERATION "0", unless the environment variable says otherwise).
    bool accelerated = false;
    /// No display: SDL's offscreen video driver (or "dummy" when the environment chose it), software
    /// rendering into the hidden window's surface, which frames are read back from.
    bool offscreen = false;
    /// The size was not asked for: when the window with its frame does not fit the display's usable area
    /// (the screen less its panels and docks), it shrinks, keeping its shape, until it does.
    bool fitDisplay = false;
    std::string title = "Zavrok";
};

/// A window size in points.
struct WindowSize {
    int width = 0, height = 0;
    constexpr bool operator==(const WindowSize&) const = default;
};

/// The largest size of the shape of `wanted`, never larger than it, within `room`: `wanted` itself when it
/// fits. Where the two sides share a factor the shape is kept exactly (720 x 1280 shrinks by steps of
/// 9 x 16); otherwise both sides scale by the same factor, rounded down. At least 1 x 1; a room without
/// area leaves `wanted` as it is.
WindowSize FitWindowSize(WindowSize wanted, WindowSize room);

/// A resizable, high-DPI aware SDL window and its renderer. One video subsystem reference per window.
class Window {
public:
    /// Null when SDL cannot make the window or its renderer; `error` says why.
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* Renderer() const { return renderer_.get(); }
    bool Offscreen() const { return offscreen_; }
    /// Size in drawable pixels (what the renderer draws on).
    Vec2 DrawableSize() const;
    /// Size in window points (what the window manager and mouse events use).
    Vec2 PointSize() const;

    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;

    /// Hands every pending SDL event to the engine (see WindowEvents); F11 also toggles fullscreen. False
    /// once the engine was asked to quit.
    bool PollEvents(Engine& engine);
    void Present();

private:
    struct WindowDestroyer {
        void operator()(SDL_Window* w) const;
    };
    struct RendererDestroyer {
        void operator()(SDL_Renderer* r) const;
    };
    /// Holds one reference to SDL's video subsystem for the window's lifetime (released last).
    struct VideoSubsystem {
        VideoSubsystem() = default;
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
        ~VideoSubsystem();
        bool started = false;
    };
    Window() = default;
    WindowMetrics Metrics() const;
    /// When the window, frame included, does not fit the usable area of its display: the fitted size of the
    /// size it was made with, centred there. Nothing in full screen.
    void FitDisplay();

    /// A window that is to fit its display: the size it was made with, and how many more event polls
    /// (frames) check the fit, while the window manager's answers arrive.
    struct Fit {
        static constexpr int POLLS = 120;
        WindowSize wanted;
        int pollsLeft = 0;
    };

    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, WindowDestroyer> window_;
    std::unique_ptr<SDL_Renderer, RendererDestroyer> renderer_;
    WindowEvents events_;
    bool offscreen_ = false;
    Fit fit_;
};

}  // namespace engine
