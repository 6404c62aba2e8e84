/*
 * Turns the loaded scenes into a frame: a walk collects the enabled renderers and cameras into
 * sorted lists, cameras draw those lists, overlays follow, and the device ends the frame before
 * the window presents it. The lists hold raw pointers and are rebuilt at the start of a frame, so
 * camera drawing is refused outside one. The leading run of static renderers a camera sees is kept
 * as a picture in a device layer and repainted when its fingerprint changes. Overlays added or
 * removed while the overlay list is being walked are held back until the walk ends. Screenshots
 * take the same drawing path as normal frames.
 */
#include "engine/render/RenderSystem.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/Engine.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Fingerprint.hpp"
#include "engine/render/FontLocator.hpp"
#include "engine/render/FontOpener.hpp"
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
    // Needs device_ already set, since the library is built on the device.
    textures_ = std::make_unique<TextureLibrary>(*device_, engine_.Assets().Root());
    renderers_.reserve(256);
    staticViews_.reserve(4);
    cameras_.reserve(4);
    hookId_ = engine_.AddFrameHook(FramePhase::Render, [this] {
        if (drawEveryFrame_) {
            RenderFrame();
        } else {
            SyncCameraScreens();
        }
    });
}

// The hook captures this, so it has to go before the members do. The layers are handed back here,
// while device_ still exists.
RenderSystem::~RenderSystem() {
    engine_.RemoveFrameHook(hookId_);
    for (const StaticView& v : staticViews_) device_->ReleaseLayer(v.layer);
}

Vec2 RenderSystem::ScreenSize() const {
    return device_->OutputSize();
}

namespace {
// Every object, active or not: a camera switched on later has the size already.
void SetCameraScreens(GameObject& go, Vec2 screen) {
    for (const auto& c : go.Components())
        if (auto* cam = dynamic_cast<Camera*>(c.get())) cam->SetScreenSize(screen);
    for (const auto& child : go.Children()) SetCameraScreens(*child, screen);
}
}  // namespace

void RenderSystem::SyncCameraScreens() {
    // The walk is most of a headless frame; only a new object (a new camera) or a new size needs it.
    const Vec2 screen = device_->OutputSize();
    // A newly created object raises the last id, so comparing one number stands in for looking for
    // new cameras.
    const int newest = engine_.LastInstanceId();
    if (camerasSynced_ && screen.x == syncedScreen_.x && screen.y == syncedScreen_.y &&
        newest == syncedInstanceId_)
        return;
    camerasSynced_ = true;
    syncedScreen_ = screen;
    syncedInstanceId_ = newest;
    SceneManager& scenes = engine_.Scenes();
    for (Scene* scene : {&scenes.GetActiveScene(), &scenes.PersistentScene()})
        for (const auto& root : scene->Roots()) SetCameraScreens(*root, screen);
}

// Clearing keeps the vectors' capacity, so a steady scene refills them without allocating. The
// pointers stored here are good for the current frame.
void RenderSystem::Gather() {
    renderers_.clear();
    cameras_.clear();
    ForEachActiveObject(engine_.Scenes(), [this](GameObject& go) {
        for (const auto& c : go.Components()) {
            if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
            if (auto* r = dynamic_cast<Renderer*>(c.get())) {
                // A fully transparent renderer is left out here, so it neither draws nor ends a
                // run of static ones in DrawStatic.
                if (r->alpha > 0)
                    renderers_.push_back({SortingLayerIndex(r->sortingLayer), r->sortingOrder,
                                          r->GetInstanceID(), go.layer, r});
            } else if (auto* cam = dynamic_cast<Camera*>(c.get())) {
                cameras_.push_back(cam);
            }
        }
        return false;
    });
    // The key is sorting layer, then order, then id: (1,0,7) comes before (1,0,9), and both before
    // (1,2,3). The id breaks ties, so equal layers and orders keep the same order from frame to
    // frame although std::sort is not stable.
    std::sort(renderers_.begin(), renderers_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.layer, a.order, a.id) < std::tie(b.layer, b.order, b.id);
    });
    std::sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return std::make_pair(a->depth, a->GetInstanceID()) < std::make_pair(b->depth, b->GetInstanceID());
    });
}

void RenderSystem::DrawEntry(const Entry& e, RenderContext& context) {
    if (!e.renderer->worldClip) {
        e.renderer->Draw(context);
        return;
    }
    const WorldBox& box = *e.renderer->worldClip;
    // The projection may flip an axis, so the corners are reordered below: screen y values 500 and
    // 300 give a top of 300 and a height of 200.
    const Vec2 a = context.ToScreen({box.min.x, box.min.y, 0});
    const Vec2 b = context.ToScreen({box.max.x, box.max.y, 0});
    const RectI clip =
        RectI::Covered({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
    // The box itself is tested too, because fabs would turn an inverted box (min.x 2, max.x 1)
    // into a clip of positive width. The negated comparisons also reject NaN bounds.
    if (clip.Empty() || !(box.max.x > box.min.x) || !(box.max.y > box.min.y)) return;
    device_->PushClip(clip);
    e.renderer->Draw(context);
    device_->PopClip();
}

// Finds or creates the camera's cached picture, and gives null when the device supplies no layer.
// The pointer leads into staticViews_, so another call that appends can invalidate it.
RenderSystem::StaticView* RenderSystem::ViewFor(int camera, RectI area) {
    auto it = std::find_if(staticViews_.begin(), staticViews_.end(),
                           [camera](const StaticView& v) { return v.camera == camera; });
    if (it == staticViews_.end()) {
        staticViews_.push_back({camera});
        it = std::prev(staticViews_.end());
    }
    StaticView& view = *it;
    // Only a size change needs a new layer. A camera that merely moved keeps its layer, and
    // DrawStatic repaints it because the area differs.
    if (view.layer == 0 || view.area.w != area.w || view.area.h != area.h) {
        device_->ReleaseLayer(view.layer);
        view.layer = device_->CreateLayer(area.w, area.h);
        view.painted = false;
    }
    view.used = true;
    return view.layer != 0 ? &view : nullptr;
}

// Returns the index of the first renderer DrawCamera still has to draw. Zero means nothing was
// drawn, not even the background; any other value means the layer already supplied the background
// as well.
std::size_t RenderSystem::DrawStatic(const Camera& camera, const Rect& pixels, RenderContext& context) {
    if (!staticCache_ || !camera.clearBackground || camera.backgroundColor.a < 1) return 0;
    // The picture holds whole pixels: a camera whose rectangle cuts pixels (or leaves the surface) draws
    // as before, so cached and uncached frames stay the same pixel for pixel.
    const RectI area = RectI::Covered(pixels);
    const Vec2 screen = device_->OutputSize();
    const RectI surface = RectI::Enclosing({0, 0, screen.x, screen.y});
    // A rectangle with x 0.5 and w 10 covers pixels 0 to 9 but encloses 0 to 10, so the two
    // widths, 10 and 11, differ and the cache is skipped.
    if (area.Empty() || !(area == RectI::Enclosing(pixels)) || !(RectI::Intersect(area, surface) == area))
        return 0;
    // The fingerprint takes in whatever changes the picture: placement, the world origin on screen
    // (panning), the scale (zooming) and the background. The colour goes in as bytes, so red 0.5
    // and 0.501, both 128, do not cause a repaint.
    Fingerprint f;
    f.Add(area);
    f.Add(screen);
    f.Add(context.ToScreen({0, 0, 0}));
    f.Add(context.PixelsPerUnit());
    f.Add(Color8::From(camera.backgroundColor));
    // Only the leading run can be cached, since a static renderer behind a moving one in the list
    // must still draw over it. With static, static, moving, static, end is 2 and the last one is
    // drawn live. Renderers the camera does not see are passed over without ending the run.
    std::size_t end = 0;
    for (std::size_t i = 0; i < renderers_.size(); ++i) {
        Entry& e = renderers_[i];
        if (!camera.SeesLayer(e.objectLayer)) continue;
        if (!e.renderer->isStatic) break;
        // The print is kept in the entry, so a second camera in the same frame does not compute it
        // again.
        if (e.print == Entry::Print::NotYet) {
            Fingerprint own;
            e.print = e.renderer->AddFingerprint(own) ? Entry::Print::Taken : Entry::Print::None;
            e.fingerprint = own.Value();
        }
        if (e.print == Entry::Print::None) break;
        // The id goes in beside the print, so replacing one renderer by another that looks alike
        // still changes the value.
        f.Add(e.id);
        f.Add(e.fingerprint);
        end = i + 1;
    }
    if (end == 0) return 0;
    StaticView* view = ViewFor(camera.GetInstanceID(), area);
    if (!view) return 0;
    if (!view->painted || view->fingerprint != f.Value() || !(view->area == area)) {
        // Marked unpainted first: if the layer cannot be begun, the next frame tries again, and
        // this one falls back to drawing everything directly.
        view->painted = false;
        if (!device_->BeginLayer(view->layer, area)) return 0;
        device_->PushClip(area);
        device_->FillRect(pixels, camera.backgroundColor);
        for (std::size_t i = 0; i < end; ++i)
            if (camera.SeesLayer(renderers_[i].objectLayer)) DrawEntry(renderers_[i], context);
        device_->PopClip();
        device_->EndLayer();
        view->painted = true;
        view->fingerprint = f.Value();
        view->area = area;
    }
    device_->DrawLayer(view->layer, area);
    return end;
}

// Runs once the cameras and overlays have drawn. A view not used in this frame gives its layer
// back; the others have their mark reset for the next frame.
void RenderSystem::ReleaseUnusedViews() {
    std::erase_if(staticViews_, [this](StaticView& v) {
        if (v.used) {
            v.used = false;
            return false;
        }
        device_->ReleaseLayer(v.layer);
        return true;
    });
}

void RenderSystem::DrawCamera(const Camera& camera, bool cleared) {
    if (!inFrame_) return;
    const Rect pixels = camera.PixelRect();
    device_->PushClip(RectI::Enclosing(pixels));
    RenderContext context(*device_, camera, *textures_, scratch_);
    const std::size_t first = DrawStatic(camera, pixels, context);
    // A nonzero first means the cached layer brought the background along; filling again would
    // wipe it out.
    if (first == 0 && camera.clearBackground && !cleared) device_->FillRect(pixels, camera.backgroundColor);
    for (std::size_t i = first; i < renderers_.size(); ++i)
        if (camera.SeesLayer(renderers_[i].objectLayer)) DrawEntry(renderers_[i], context);
    device_->PopClip();
}

void RenderSystem::DrawAll() {
    const Vec2 screen = device_->OutputSize();
    Gather();
    // Must come before PixelRect is asked for below, so that the rectangles match the current
    // surface.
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
        // Only the first automatically drawn camera qualifies; a later one's background has to
        // cover what earlier cameras drew.
        break;
    }
    device_->BeginFrame(covering ? covering->backgroundColor : clearColor);
    inFrame_ = true;
    for (Camera* camera : cameras_)
        if (!camera->manualRender) DrawCamera(*camera, camera == covering);
    // Overlays run while inFrame_ is still set, so one of them may call DrawCamera. The flag makes
    // AddOverlay and RemoveOverlay leave the vector's layout alone during the loop.
    walkingOverlays_ = true;
    for (const OverlayEntry& o : overlays_)
        if (!o.removed) o.draw(*device_);
    walkingOverlays_ = false;
    inFrame_ = false;
    if (overlaysRemoved_) {
        std::erase_if(overlays_, [](const OverlayEntry& o) { return o.removed; });
        overlaysRemoved_ = false;
    }
    // An overlay added during the walk is first drawn in the next frame, and one removed again
    // before this point is dropped.
    for (OverlayEntry& o : addedDuringWalk_)
        if (!o.removed) Insert(std::move(o));
    addedDuringWalk_.clear();
    ReleaseUnusedViews();
}

void RenderSystem::RenderFrame() {
    const bool redraw = window_ && window_->TakeRedraw();
    // When the window asks for a redraw, the cached pictures are painted afresh instead of reused.
    if (redraw)
        for (StaticView& v : staticViews_) v.painted = false;
    DrawAll();
    // A frame the surface already shows is neither drawn again nor presented.
    const bool changed = device_->EndFrame(redraw);
    if (window_ && (changed || redraw)) window_->Present();
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    DrawAll();
    // Whole: an accelerated back buffer holds nothing of the frame shown before.
    device_->EndFrame(true);
    Image image;
    // The pixels are read before Present, and a failed read skips the file. The frame is presented
    // either way.
    const bool ok = device_->ReadPixels(image, error) && WritePng(image, path, error);
    if (window_) window_->Present();
    return ok;
}

bool RenderSystem::PollEvents(Engine& engine) {
    if (window_) return window_->PollEvents(engine);
    return !engine.QuitRequested();
}

void RenderSystem::Insert(OverlayEntry entry) {
    // upper_bound lands after equal orders: adding order 0 to 0, 0, 5 inserts at index 2.
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), entry.order,
                               [](int order, const OverlayEntry& e) { return order < e.order; });
    overlays_.insert(at, std::move(entry));
}

int RenderSystem::AddOverlay(Overlay draw, int order) {
    const int id = nextOverlayId_++;
    // An empty function is not stored, because calling it would throw. The caller still gets a
    // unique id, and removing that id does nothing.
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
    // An overlay may be added and removed within the same walk, so the waiting list is searched
    // too.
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

// Needs a current engine. The error text is optional, and a width or height of zero or less falls
// back to 720 or 1280.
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
    wo.renderer = options.renderer;
    wo.offscreen = options.backend == RenderOptions::Backend::Offscreen;
    wo.title = options.title;
    // The font opens on a worker while SDL starts its video and opens the window, both waits of the first
    // frame.
    const std::string settingFont = engine.GetPlatform().Settings().GetString(FONT_PATH_SETTING);
    // Has to be constructed before the window is created, or the two waits would no longer
    // overlap.
    FontOpener font(FontCandidates(options.fontPath, settingFont));
    std::unique_ptr<Window> window = Window::Create(wo, error);
    if (!window) return nullptr;
    auto device = std::make_unique<SdlRenderDevice>(window->Renderer(), font.Take());
    // Frames are recorded and drawn only where they changed: a still picture costs no pixels.
    device->SetKeepFrames(true);
    // The window is handed over together with the device, which draws through that window's
    // renderer and must not outlive it.
    return std::make_unique<RenderSystem>(engine, std::move(device), std::move(window));
}

}  // namespace engine
