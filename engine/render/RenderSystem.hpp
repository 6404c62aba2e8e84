#pragma once
// RenderSystem: draws the loaded scenes through their cameras each frame, then the screen-space overlays.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Math.hpp"

namespace engine {

class Camera;
class Engine;
class RenderDevice;
class Renderer;
class TextureLibrary;
class Window;

/// What the app asks for on its command line.
struct RenderOptions {
    enum class Backend { Window, Offscreen, Null };
    Backend backend = Backend::Window;
    int width = 720;
    int height = 1280;
    bool fullscreen = false;
    /// The size is the default, not asked for: a window that does not fit the display shrinks to fit.
    bool fitDisplay = false;
    bool accelerated = false;  // "gl": SDL's accelerated renderer instead of the software one
    std::string fontPath;      // empty: the "font_path" setting, then the system's CJK fonts
    std::string title = "Zavrok";
};

/// Registers an Engine Render hook and draws, each frame: every enabled camera by depth (its viewport
/// cleared, then the renderers of the loaded scenes it sees, sorted by sorting layer, sorting order and
/// creation), then the overlays by order (the UI canvas draws there, in screen pixels), then presents.
/// Drawing reuses its lists, so a steady frame does not allocate. The engine must outlive it.
class RenderSystem {
public:
    using Overlay = std::function<void(RenderDevice&)>;

    /// Without a window (the null device, or a device the caller presents itself).
    RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device);
    /// With the window the device draws on; it presents each frame and delivers the window's events.
    RenderSystem(Engine& engine, std::unique_ptr<RenderDevice> device, std::unique_ptr<Window> window);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    RenderDevice& Device() { return *device_; }
    /// Null for the null backend.
    Window* GetWindow() { return window_.get(); }
    Vec2 ScreenSize() const;

    /// One frame: world, overlays, present. The engine's Render hook calls it.
    void RenderFrame();
    /// Draws the current state again and writes it as PNG, reading the frame back before it is presented.
    /// False with `error` without pixels (null backend) or when the file cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);
    /// Hands pending window events to the engine; false once quitting was requested.
    bool PollEvents(Engine& engine);

    /// Overlays draw after the world, lower `order` first, equal orders in the order added.
    int AddOverlay(Overlay draw, int order = 0);
    void RemoveOverlay(int id);
    /// Draws one camera's view now: for overlays that place a camera inside the UI (`Camera::manualRender`).
    /// Only during a frame, with the renderers gathered for it. `cleared`: the frame's clear already painted
    /// the camera's background.
    void DrawCamera(const Camera& camera, bool cleared = false);

    /// Off, frames are drawn only for screenshots: a headless run pays nothing for pixels nobody sees. The
    /// cameras still learn the surface's size every frame, so framing, taps and screen points are those of
    /// the surface from the first frame on, as in a window.
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool DrawEveryFrame() const { return drawEveryFrame_; }
    /// Fills the screen before the cameras draw.
    Color clearColor{0, 0, 0, 1};

private:
    void SyncCameraScreens();

    struct Entry {
        int layer;  // sorting layer index
        int order;
        int id;           // creation order
        int objectLayer;  // the game object's layer, for culling masks
        Renderer* renderer;
    };
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
        bool removed = false;  // removed while the list was walked; the function may be the one running
    };
    void DrawAll();
    void Gather();
    void Insert(OverlayEntry entry);

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderDevice>
        device_;  // after the window: it goes first, while the renderer still exists
    std::unique_ptr<TextureLibrary> textures_;
    std::vector<Entry> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<OverlayEntry> overlays_;
    std::vector<OverlayEntry> addedDuringWalk_;
    std::vector<Vec2> scratch_;
    int hookId_ = 0;
    int nextOverlayId_ = 1;
    bool inFrame_ = false;
    bool drawEveryFrame_ = true;
    bool walkingOverlays_ = false;
    bool overlaysRemoved_ = false;
};

/// Builds the backend the options ask for on the current engine, with its window (none for Null). Null
/// with `error` when the window or its renderer cannot be made; the caller may fall back to Null.
std::unique_ptr<RenderSystem> CreateRenderSystem(const RenderOptions& options, std::string* error = nullptr);

}  // namespace engine
