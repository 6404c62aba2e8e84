#include "app/Backend.hpp"

#include "engine/Engine.hpp"
#include "engine/render/RenderSystem.hpp"

namespace app {

namespace {

class HeadlessBackend final : public Backend {
public:
    const char* Name() const override { return "headless"; }
    bool PumpEvents(engine::Engine&) override { return true; }
    void Present(engine::Engine&) override {}
    bool SaveScreenshot(const std::filesystem::path&, std::string* error) override {
        if (error) *error = "this run draws nothing";
        return false;
    }
};

class RenderBackend final : public Backend {
public:
    RenderBackend(std::unique_ptr<engine::RenderSystem> render, bool window)
        : render_(std::move(render)), window_(window) {}
    const char* Name() const override { return window_ ? "window" : "offscreen"; }
    bool PumpEvents(engine::Engine& engine) override { return render_->PollEvents(engine); }
    void Present(engine::Engine&) override {}  // the render system presents inside the frame
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error) override {
        return render_->SaveScreenshot(path, error);
    }
    engine::RenderSystem* Render() override { return render_.get(); }

private:
    std::unique_ptr<engine::RenderSystem> render_;
    bool window_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

std::unique_ptr<Backend> MakeRenderBackend(engine::Engine&, const engine::RenderOptions& options,
                                           bool drawEveryFrame, std::string* error) {
    auto render = engine::CreateRenderSystem(options, error);
    if (!render) return nullptr;
    render->SetDrawEveryFrame(drawEveryFrame);
    return std::make_unique<RenderBackend>(std::move(render),
                                           options.backend == engine::RenderOptions::Backend::Window);
}

}  // namespace app
