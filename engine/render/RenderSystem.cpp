#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Engine.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FontLocator.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/NullRenderDevice.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SceneWalk.hpp"
#include "engine/render/SdlRenderDevice.hpp"
#include "engine/render/SortingLayers.hpp"
#include "engine/render/TextureLibrary.hpp"
#include "engine/render/Window.hpp"

namespace engine {

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device)
    : RenderSystem(engine, std::move(device), nullptr) {}

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device,
                           std::unique_ptr<Window> window)
    : engine_(engine), window_(std::move(window)), device_(std::move(device)) {
    textures_ = std::make_unique<TextureLibrary>(*device_, engine_.Assets().Root());
    renderers_.reserve(256);
    cameras_.reserve(4);
    hookId_ = engine_.AddFrameHook(FramePhase::Render, [this] {
        if (drawEveryFrame_) {
            RenderFrame();
        } else {
            SyncCameraScreens();
        }
    });
}

RenderSystem::~RenderSystem() {
    engine_.RemoveFrameHook(hookId_);
}

Vec2 RenderSystem::ScreenSize() const {
    return device_->OutputSize();
}

void RenderSystem::SyncCameraScreens() {
    const Vec2 screen = device_->OutputSize();
    ForEachActiveObject(engine_.Scenes(), [&screen](GameObject& go) {
        for (const auto& c : go.Components())
            if (auto* cam = dynamic_cast<Camera*>(c.get())) cam->SetScreenSize(screen);
        return false;
    });
}

void RenderSystem::Gather() {
    renderers_.clear();
    cameras_.clear();
    ForEachActiveObject(engine_.Scenes(), [this](GameObject& go) {
        for (const auto& c : go.Components()) {
            if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
            if (auto* r = dynamic_cast<Renderer*>(c.get())) {
                if (r->alpha > 0)
                    renderers_.push_back({SortingLayerIndex(r->sortingLayer), r->sortingOrder,
                                          r->GetInstanceID(), go.layer, r});
            } else if (auto* cam = dynamic_cast<Camera*>(c.get())) {
                cameras_.push_back(cam);
            }
        }
        return false;
    });
    std::sort(renderers_.begin(), renderers_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, a.id) < std::tie(b.layer, b.order, b.id);
    });
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return std::make_pair(a->depth, a->GetInstanceID()) < std::make_pair(b->depth, b->GetInstanceID());
    });
}

void RenderSystem::DrawCamera(const Camera& camera, bool cleared) {
    if (!inFrame_) return;
    const Rect pixels = camera.PixelRect();
    device_->PushClip(RectI::Enclosing(pixels));
    if (camera.clearBackground && !cleared) device_->FillRect(pixels, camera.backgroundColor);
    RenderContext context(*device_, camera, *textures_, scratch_);
    for (const Entry& e : renderers_) {
        if (!camera.SeesLayer(e.objectLayer)) continue;
        if (!e.renderer->worldClip) {
            e.renderer->Draw(context);
            continue;
        }
        const WorldBox& box = *e.renderer->worldClip;
        const Vec2 a = context.ToScreen({box.min.x, box.min.y, 0});
        const Vec2 b = context.ToScreen({box.max.x, box.max.y, 0});
        const RectI clip = RectI::Covered(
            {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
        if (clip.Empty() || !(box.max.x > box.min.x) || !(box.max.y > box.min.y)) continue;
        device_->PushClip(clip);
        e.renderer->Draw(context);
        device_->PopClip();
    }
    device_->PopClip();
}

void RenderSystem::DrawAll() {
    const Vec2 screen = device_->OutputSize();
    Gather();
    for (Camera* camera : cameras_) camera->SetScreenSize(screen);
    // When the first camera paints an opaque background over the whole surface, the frame's clear is that
    // background: one full-surface fill instead of two.
    const Camera* covering = nullptr;
    for (const Camera* camera : cameras_) {
        if (camera->manualRender) continue;
        const Rect pixels = camera->PixelRect();
        if (camera->clearBackground && camera->backgroundColor.a >= 1 && pixels.x <= 0 && pixels.y <= 0 &&
            pixels.x + pixels.w >= screen.x && pixels.y + pixels.h >= screen.y)
            covering = camera;
        break;
    }
    device_->BeginFrame(covering ? covering->backgroundColor : clearColor);
    inFrame_ = true;
    for (Camera* camera : cameras_)
        if (!camera->manualRender) DrawCamera(*camera, camera == covering);
    walkingOverlays_ = true;
    for (const OverlayEntry& o : overlays_)
        if (!o.removed) o.draw(*device_);
    walkingOverlays_ = false;
    inFrame_ = false;
    if (overlaysRemoved_) {
        std::erase_if(overlays_, [](const OverlayEntry& o) { return o.removed; });
        overlaysRemoved_ = false;
    }
    for (OverlayEntry& o : addedDuringWalk_)
        if (!o.removed) Insert(std::move(o));
    addedDuringWalk_.clear();
}

void RenderSystem::RenderFrame() {
    DrawAll();
    if (window_) window_->Present();
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    DrawAll();
    Image image;
    const bool ok = device_->ReadPixels(image, error) && WritePng(image, path, error);
    if (window_) window_->Present();
    return ok;
}

bool RenderSystem::PollEvents(Engine& engine) {
    if (window_) return window_->PollEvents(engine);
    return !engine.QuitRequested();
}

void RenderSystem::Insert(OverlayEntry entry) {
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), entry.order,
                               [](int order, const OverlayEntry& e) { return order < e.order; });
    overlays_.insert(at, std::move(entry));
}

int RenderSystem::AddOverlay(Overlay draw, int order) {
    const int id = nextOverlayId_++;
    if (!draw) return id;
    OverlayEntry entry{id, order, std::move(draw)};
    if (walkingOverlays_) {
        // Inserting now could move the overlay that is running.
        addedDuringWalk_.push_back(std::move(entry));
    } else {
        Insert(std::move(entry));
    }
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    for (auto& o : addedDuringWalk_)
        if (o.id == id) o.removed = true;
    auto it =
        std::find_if(overlays_.begin(), overlays_.end(), [id](const OverlayEntry& e) { return e.id == id; });
    if (it == overlays_.end()) return;
    if (walkingOverlays_) {
        // Mark only: destroying the function now would free the captures of an overlay that removes itself.
        it->removed = true;
        overlaysRemoved_ = true;
    } else {
        overlays_.erase(it);
    }
}

std::unique_ptr<RenderSystem> CreateRenderSystem(const RenderOptions& options, std::string* error) {
    if (!Engine::HasCurrent()) {
        if (error) *error = "no engine to render for";
        return nullptr;
    }
    Engine& engine = Engine::Current();
    const int width = options.width > 0 ? options.width : 720;
    const int height = options.height > 0 ? options.height : 1280;
    if (options.backend == RenderOptions::Backend::Null) {
        auto device =
            std::make_unique<NullRenderDevice>(Vec2{static_cast<float>(width), static_cast<float>(height)});
        return std::make_unique<RenderSystem>(engine, std::move(device));
    }
    WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.fullscreen = options.fullscreen;
    wo.fitDisplay = options.fitDisplay;
    wo.accelerated = options.accelerated;
    wo.offscreen = options.backend == RenderOptions::Backend::Offscreen;
    wo.title = options.title;
    std::unique_ptr<Window> window = Window::Create(wo, error);
    if (!window) return nullptr;
    const std::string settingFont = engine.GetPlatform().Settings().GetString(FONT_PATH_SETTING);
    auto device =
        std::make_unique<SdlRenderDevice>(window->Renderer(), FontCandidates(options.fontPath, settingFont));
    return std::make_unique<RenderSystem>(engine, std::move(device), std::move(window));
}

}  // namespace engine
