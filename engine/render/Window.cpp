#include "engine/render/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

void Window::WindowDestroyer::operator()(SDL_Window* w) const {
    SDL_DestroyWindow(w);
}
void Window::RendererDestroyer::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

Window::VideoSubsystem::~VideoSubsystem() {
    // SDL counts the references to a subsystem, so this gives back just the one this window took,
    // and nothing if video never started.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// Returns false so that a caller can report and fail in one statement; a null error pointer drops
// the text.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

// Without a display: the offscreen driver, unless the environment already picked one that needs none.
bool StartVideo(bool offscreen, std::string* error) {
    // Asked before the init below: SDL picks its driver only when video first starts, and a later
    // init merely adds a reference. A hint would then have no effect.
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    bool hinted = false;
    if (offscreen && !wasUp) {
        const char* env = std::getenv("SDL_VIDEODRIVER");
        if (!env || (std::strcmp(env, "offscreen") != 0 && std::strcmp(env, "dummy") != 0)) {
            // Override priority is needed to beat an SDL_VIDEODRIVER set to a driver that wants a
            // display, which would win over a normal hint.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            hinted = true;
        }
    }
    const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is process-wide; a later real window must not inherit it.
    if (hinted) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!ok) return Fail(error, fmt::format("cannot start SDL video: {}", SDL_GetError()));
    const char* driver = SDL_GetCurrentVideoDriver();
    // Asks which driver really runs, since video may have been up before this call. A mismatch
    // only warns, because a hidden window still works there.
    const bool headless =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (offscreen && !headless)
        Log::Warning(
            fmt::format("[Render] video already runs on \"{}\": the offscreen window is a hidden one",
                        driver ? driver : "?"));
    return true;
}
}  // namespace

WindowSize FitWindowSize(WindowSize wanted, WindowSize room) {
    if (wanted.width <= 0 || wanted.height <= 0 || room.width <= 0 || room.height <= 0) return wanted;
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    const int common = std::gcd(wanted.width, wanted.height);
    const int unitW = wanted.width / common, unitH = wanted.height / common;
    const int steps = std::min(room.width / unitW, room.height / unitH);
    if (steps >= 1) return {unitW * steps, unitH * steps};
    const double scale = std::min(static_cast<double>(room.width) / wanted.width,
                                  static_cast<double>(room.height) / wanted.height);
    return {std::max(1, static_cast<int>(wanted.width * scale)),
            std::max(1, static_cast<int>(wanted.height * scale))};
}

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name :
         {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe", "swiftshader", "gdi generic",
          "microsoft basic render", "apple software renderer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

namespace {

// What the current OpenGL context draws with ("llvmpipe (LLVM 15.0.6, 256 bits)", "Mesa Intel(R) UHD ...").
std::string OpenGlRenderer() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
    std::unique_ptr<Window> w(new Window());
    w->offscreen_ = options.offscreen;
    if (!StartVideo(options.offscreen, error)) return nullptr;
    w->video_.started = true;
    // SDL falls back to its offscreen driver by itself when no display answers: nothing there to accelerate,
    // and probing its OpenGL would only load a software rasteriser.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool noDisplay =
        options.offscreen ||
        (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy"));
    const bool tryAccelerated = options.renderer == RendererChoice::Accelerated ||
                                (options.renderer == RendererChoice::Automatic && !noDisplay);
    if (!tryAccelerated) {
        // Normal priority: an environment variable of the same name still wins, as SDL intends.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int width = options.width > 0 ? options.width : 720;
    const int height = options.height > 0 ? options.height : 1280;
    w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags));
    if (!w->window_) {
        Fail(error, fmt::format("cannot open a {}x{} window: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    if (options.fitDisplay && !options.offscreen) {
        w->fit_.wanted = {width, height};
        w->fit_.pollsLeft = Fit::POLLS;
        w->FitDisplay();
    }
    if (tryAccelerated) {
        w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED));
        SDL_RendererInfo info;
        const bool software = !w->renderer_ || SDL_GetRendererInfo(w->renderer_.get(), &info) != 0 ||
                              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (options.renderer == RendererChoice::Automatic && !software) {
            // SDL's accelerated renderers are OpenGL ones here; the context is current after creation.
            const std::string gl = OpenGlRenderer();
            if (IsSoftwareOpenGl(gl)) {
                Log::Info(
                    fmt::format("[Render] OpenGL draws in software ({}): using the software renderer", gl));
                w->renderer_.reset();
            }
        } else if (!w->renderer_) {
            Log::Warning(
                fmt::format("[Render] no accelerated renderer ({}), drawing in software", SDL_GetError()));
        }
        // The software renderer presents best without OpenGL (the environment variable still wins).
        if (!w->renderer_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (!w->renderer_) w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!w->renderer_) {
        Fail(error, fmt::format("cannot create a renderer: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_.get(), &info) == 0) {
        const Vec2 size = w->DrawableSize();
        Log::Info(fmt::format("[Render] {} renderer, {}x{} pixels{}", info.name, size.x, size.y,
                              options.offscreen ? ", offscreen" : ""));
    }
    return w;
}

void Window::FitDisplay() {
    SDL_Window* window = window_.get();
    if (IsFullscreen()) return;
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable;
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    // The window manager tells the frame's size some time after the window is shown (SDL learns it while it
    // reads events); without a window manager it is 0.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const WindowSize room{usable.w - left - right, usable.h - top - bottom};
    WindowSize now;
    SDL_GetWindowSize(window, &now.width, &now.height);
    // A window that fits is left alone: the player may have sized it.
    if (now.width <= room.width && now.height <= room.height) return;
    const WindowSize fitted = FitWindowSize(fit_.wanted, room);
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    SDL_SetWindowPosition(window, usable.x + left + (room.width - fitted.width) / 2,
                          usable.y + top + (room.height - fitted.height) / 2);
    Log::Info(fmt::format("[Render] the window is {}x{} to fit the display's {}x{} usable area", fitted.width,
                          fitted.height, usable.w, usable.h));
}

// Members go in reverse order: the renderer, then the window, then the video subsystem reference.
Window::~Window() = default;

Vec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    // Falls back to the size in points, which amounts to assuming one pixel per point.
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) return PointSize();
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vec2 Window::PointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

WindowMetrics Window::Metrics() const {
    WindowMetrics m;
    m.drawableSize = DrawableSize();
    const Vec2 points = PointSize();
    // A side of zero would divide by zero, so the default ratio of 1 stays. A 720x1280 point
    // window with 1440x2560 pixels gives 2 on both axes.
    if (points.x > 0 && points.y > 0)
        m.pixelsPerPoint = {m.drawableSize.x / points.x, m.drawableSize.y / points.y};
    return m;
}

void Window::SetFullscreen(bool fullscreen) {
    if (offscreen_) return;
    if (SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(fmt::format("[Render] cannot switch fullscreen: {}", SDL_GetError()));
        return;
    }
    // Back in a window, a window that started in full screen comes back at the size it was made with.
    if (!fullscreen && fit_.wanted.width > 0) fit_.pollsLeft = Fit::POLLS;
}

bool Window::IsFullscreen() const {
    // The desktop fullscreen flag contains this bit, so the test covers both kinds of fullscreen.
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Window::PollEvents(Engine& engine) {
    const WindowMetrics metrics = Metrics();
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (events_.Handle(e, engine, metrics) == WindowAction::ToggleFullscreen)
            SetFullscreen(!IsFullscreen());
    if (fit_.pollsLeft > 0) {
        // The frame's size and the size a window manager gives back after full screen arrive a little later.
        --fit_.pollsLeft;
        FitDisplay();
    }
    return !engine.QuitRequested();
}

void Window::Present() {
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
