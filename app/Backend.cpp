/*
 * Supplies the run loop with a backend that draws nothing or one that wraps an SDL render system,
 * as a window or an offscreen surface. It also judges from environment variables alone whether a
 * window could be shown, so that question can be put before SDL starts. A render backend that
 * cannot be made comes back as null, and the caller chooses what to fall back to.
 */
#include "app/Backend.hpp"

#include <SDL.h>

#include <cstdlib>

#include "engine/Engine.hpp"
#include "engine/render/RenderSystem.hpp"

namespace app {

namespace {

class HeadlessBackend final : public Backend {
public:
    const char* Name() const override { return "headless"; }
    // Always true, as there is no window to close; a run on this backend has to end some other
    // way.
    bool PumpEvents(engine::Engine&) override { return true; }
    void Present(engine::Engine&) override {}
    bool SaveScreenshot(const std::filesystem::path&, std::string* error) override {
        if (error) *error = "this run draws nothing";
        return false;
    }
};

class RenderBackend final : public Backend {
public:
    RenderBackend(std::unique_ptr<engine::RenderSystem> render, bool window, std::string videoDriver)
        : render_(std::move(render)), window_(window), videoDriver_(std::move(videoDriver)) {}
    const char* Name() const override { return window_ ? "window" : "offscreen"; }
    bool PumpEvents(engine::Engine& engine) override { return render_->PollEvents(engine); }
    void Present(engine::Engine&) override {}  // the render system presents inside the frame
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error) override {
        return render_->SaveScreenshot(path, error);
    }
    engine::RenderSystem* Render() override { return render_.get(); }
    std::string VideoDriver() const override { return videoDriver_; }

private:
    // Owned here alone; Render() lends a pointer that is good only as long as this backend lives.
    std::unique_ptr<engine::RenderSystem> render_;
    bool window_;
    std::string videoDriver_;
};

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from null, so an unset variable becomes an empty string, the
    // same as one set to nothing.
    return value ? value : "";
}

}  // namespace

DisplayEnv DisplayEnv::FromProcess() {
    return {Env("DISPLAY"), Env("WAYLAND_DISPLAY"), Env("SDL_VIDEODRIVER")};
}

bool IsHeadlessVideoDriver(const std::string& driver) {
    return driver == "offscreen" || driver == "dummy";
}

std::optional<std::string> MissingDisplay(const DisplayEnv& env) {
    // SDL_VIDEODRIVER outranks the display variables: "dummy" counts as no display even with
    // DISPLAY=:0, while "x11" passes with both displays unset.
    if (!env.videoDriver.empty()) {
        if (IsHeadlessVideoDriver(env.videoDriver))
            return "SDL_VIDEODRIVER=" + env.videoDriver + " shows no window";
        return std::nullopt;
    }
    if (!env.display.empty() || !env.waylandDisplay.empty()) return std::nullopt;
    return std::string("DISPLAY and WAYLAND_DISPLAY are unset");
}

std::unique_ptr<Backend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

std::unique_ptr<Backend> MakeRenderBackend(engine::Engine&, const engine::RenderOptions& options,
                                           bool drawEveryFrame, std::string* error) {
    auto render = engine::CreateRenderSystem(options, error);
    if (!render) return nullptr;
    render->SetDrawEveryFrame(drawEveryFrame);
    // Asked after the render system is made, since SDL gives null until a video driver is running;
    // null is stored as an empty name.
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::make_unique<RenderBackend>(
        std::move(render), options.backend == engine::RenderOptions::Backend::Window, driver ? driver : "");
}

}  // namespace app
