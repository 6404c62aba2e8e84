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
    std::string title = "Zavrok";
};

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

    VideoSubsystem video_;
    std::unique_ptr<SDL_Window, WindowDestroyer> window_;
    std::unique_ptr<SDL_Renderer, RendererDestroyer> renderer_;
    WindowEvents events_;
    bool offscreen_ = false;
};

}  // namespace engine
