/*
 * One draw list, rebuilt from the engine's scenes, serves drawing, button lookup and pointer
 * routing, so all three work from the same layout. Draw and FindButton rebuild it before reading
 * it. Given a render system, the constructor hooks Draw in as an overlay and the destructor
 * unhooks it. Clicks by name go through the Input queue instead of calling the button.
 */
#include "engine/ui/UISystem.hpp"

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/TextureLibrary.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIComponents.hpp"

namespace engine {

UISystem::UISystem(Engine& engine, RenderSystem* render)
    : engine_(engine), render_(render), events_(engine, list_) {
    RegisterUIComponents(engine_.Assets());
    if (render_) {
        list_.SetScreenSize(render_->ScreenSize());
        // The callback holds `this`, so the overlay has to be removed before this object goes.
        overlay_ = render_->AddOverlay([this](RenderDevice& device) { Draw(device); }, OVERLAY_ORDER);
    }
}

UISystem::~UISystem() {
    if (render_) render_->RemoveOverlay(overlay_);
}

void UISystem::Layout() {
    list_.Rebuild(engine_.Scenes());
}

void UISystem::Draw(RenderDevice& device) {
    // The library is made at the first draw and replaced when another device comes along, since
    // its textures are loaded for one device.
    if (!textures_ || texturesDevice_ != &device) {
        textures_ = std::make_unique<TextureLibrary>(device, engine_.Assets().Root());
        texturesDevice_ = &device;
    }
    // Must come before the rebuild, because the canvases are fitted to this size.
    list_.SetScreenSize(device.OutputSize());
    list_.Rebuild(engine_.Scenes());
    UIDrawContext context(device, textures_.get(), render_, scratch_);
    // Consecutive graphics mostly share their clip (a list's rows): push it once for the run of them.
    bool clipping = false;
    RectI clip;
    for (const UIDrawItem& item : list_.Items()) {
        // At most one clip is pushed at a time. For a plain item, two rows sharing a clip and
        // another plain item, this pushes once before the first row and pops once before the last
        // item.
        if (item.clipped != clipping || (clipping && !(item.clip == clip))) {
            if (clipping) device.PopClip();
            if (item.clipped) device.PushClip(item.clip);
            clipping = item.clipped;
            clip = item.clip;
        }
        context.Bind(item.draw, item.rect);
        item.graphic->Draw(context);
    }
    if (clipping) device.PopClip();
}

Button* UISystem::FindButton(std::string_view name) {
    list_.Rebuild(engine_.Scenes());
    const auto& items = list_.Items();
    // Later items are drawn on top, so the search runs backwards to meet the topmost first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycastTarget) continue;
        auto* button =
            dynamic_cast<Button*>(UIEventSystem::FindHandler(*it->graphic, &UIPointerHandler::HandlesPress));
        // Null when the nearest press handler is something other than a button, such as a toggle;
        // the search then goes on.
        if (button && button->gameObject().name == name) return button;
    }
    return nullptr;
}

bool UISystem::ClickByName(std::string_view name, std::string* error) {
    Button* button = FindButton(name);
    Vec2 centre;
    if (!button) {
        if (error) *error = "no visible button named \"" + std::string(name) + "\"";
        return false;
    }
    if (!ScreenCenterOf(button->gameObject(), centre)) {
        if (error) *error = "button \"" + std::string(name) + "\" has no place on the screen";
        return false;
    }
    Input& input = engine_.GetInput();
    // Both events share one position, so the press cannot turn into a drag.
    input.Queue(PointerEvent{PointerPhase::Down, centre, 0});
    input.Queue(PointerEvent{PointerPhase::Up, centre, 0});
    return true;
}

bool ScreenCenterOf(const GameObject& go, Vec2& out) {
    auto* rect = go.GetComponent<RectTransform>();
    if (!rect || !go.ActiveInHierarchy() || go.IsDestroyRequested()) return false;
    const Canvas* canvas = go.GetComponentInParent<Canvas>();
    // For nested canvases it is the root's state that is tested. On each failure `out` keeps its
    // old value.
    if (!canvas || !canvas->RootCanvas().IsActiveAndEnabled()) return false;
    const Rect box = rect->ScreenRect();
    out = box.Center();
    return true;
}

}  // namespace engine
