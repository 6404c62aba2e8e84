#pragma once
// UISystem: the UI of one engine: layout, drawing over the world and pointer routing, wired together.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/Math.hpp"
#include "engine/ui/UIDrawContext.hpp"
#include "engine/ui/UIDrawList.hpp"
#include "engine/ui/UIEventSystem.hpp"

namespace engine {

class Button;
class Engine;
class RenderDevice;
class RenderSystem;
class TextureLibrary;

/// Create it after the engine (and the render system, if any) and let it go before them. With a render system
/// it draws every frame as an overlay after the world, on the device's output size; without one the app or a
/// test calls `Draw` and tells it the screen size.
class UISystem {
public:
    /// Where the UI draws among the render system's overlays.
    static constexpr int OVERLAY_ORDER = 100;

    explicit UISystem(Engine& engine, RenderSystem* render = nullptr);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The screen the canvases fit, in pixels. Drawing sets it to the device's output size.
    void SetScreenSize(Vec2 pixels) { list_.SetScreenSize(pixels); }
    std::optional<Vec2> ScreenSize() const { return list_.ScreenSize(); }

    /// Lays out and draws every canvas in screen space on `device`.
    void Draw(RenderDevice& device);
    /// Lays out now (drawing and routing do it themselves).
    void Layout();

    /// The topmost visible button named `name` (its object's name), or null: what a click at its centre hits
    /// when nothing covers it.
    Button* FindButton(std::string_view name);
    /// Queues a press and a release at the centre of the button named `name`, delivered at the start of the
    /// next frame like a tap of the player; false with `error` when there is no such button on the screen.
    bool ClickByName(std::string_view name, std::string* error = nullptr);

    UIEventSystem& Events() { return events_; }
    const UIDrawList& DrawList() const { return list_; }

private:
    Engine& engine_;
    RenderSystem* render_;
    UIDrawList list_;
    UIEventSystem events_;
    UIScratch scratch_;
    std::unique_ptr<TextureLibrary> textures_;
    const RenderDevice* texturesDevice_ = nullptr;
    int overlay_ = 0;
};

/// The centre of the object's rectangle in screen pixels (laid out now); false when the object has no rect
/// transform, is inactive or is not under an enabled canvas.
bool ScreenCenterOf(const GameObject& go, Vec2& out);

}  // namespace engine
