/*
 * Reads the running game's UI, frame stack and music into plain strings and points. For the UI it
 * lays everything out, groups the draw list's items by the screen they belong to, ranks those
 * screens by their topmost item, then collects texts and pressable buttons screen by screen. A
 * button counts only if a raycast at its centre leads back to it, so the result follows the draw
 * list rather than the object tree. The frame and music queries look their managers up and return
 * an empty result when there is none.
 */
#include "game/GameState.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_set>

#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/object/FindObject.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIDrawList.hpp"
#include "engine/ui/UIEventSystem.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/SoundManager.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/FrameRegistry.hpp"

namespace game {

namespace {

// A frame class that was never registered (a test's) still gets a readable name: its plain class name.
std::string PlainClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer is released with free, not
    // delete. On failure the mangled name is used instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const auto scope = name.rfind("::");
    // Skips the two colons as well: "game::HomeFrame" gives "HomeFrame".
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

/// The screen a drawn graphic belongs to: its frame, else its root canvas.
const engine::GameObject* ScreenOf(const engine::Graphic& graphic) {
    // A canvas of its own inside a screen (a counter kept above the popups' dim) draws in its own place.
    const engine::Canvas* nearest = graphic.gameObject().GetComponentInParent<engine::Canvas>();
    if (nearest && nearest->overrideSorting && !nearest->IsRootCanvas()) return &nearest->gameObject();
    if (const FrameBase* frame = graphic.gameObject().GetComponentInParent<FrameBase>())
        return &frame->gameObject();
    const engine::Canvas* canvas = graphic.gameObject().GetComponentInParent<engine::Canvas>();
    // The graphic's own object is the last resort, so the result is never null and a graphic
    // without a canvas forms a screen by itself.
    return canvas ? &canvas->RootCanvas().gameObject() : &graphic.gameObject();
}

/// Whether any of the item's rectangle lies on the screen (and inside its clip).
bool OnScreen(const engine::UIDrawItem& item, engine::Vec2 screen) {
    // All four corners are transformed because the world transform may turn or mirror the
    // rectangle; the test then uses their upright bounding box.
    const engine::Vec2 corners[4] = {
        item.world.Apply(item.rect.min), item.world.Apply({item.rect.Max().x, item.rect.min.y}),
        item.world.Apply(item.rect.Max()), item.world.Apply({item.rect.min.x, item.rect.Max().y})};
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const engine::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // Clamping turns the box inside out when it lies wholly outside: on a screen 1000 wide, a box
    // from 1100 to 1200 ends with left 1100 and right 1000. The strict comparison at the end
    // rejects that, and boxes without area too.
    left = std::max(left, 0.0f);
    top = std::max(top, 0.0f);
    right = std::min(right, screen.x);
    bottom = std::min(bottom, screen.y);
    if (item.clipped) {
        left = std::max(left, static_cast<float>(item.clip.x));
        top = std::max(top, static_cast<float>(item.clip.y));
        right = std::min(right, static_cast<float>(item.clip.x + item.clip.w));
        bottom = std::min(bottom, static_cast<float>(item.clip.y + item.clip.h));
    }
    return right > left && bottom > top;
}

engine::Button* ButtonOf(const engine::Graphic& graphic) {
    // Null when no handler is found or when the press handler is something other than a button.
    return dynamic_cast<engine::Button*>(
        engine::UIEventSystem::FindHandler(graphic, &engine::UIPointerHandler::HandlesPress));
}

}  // namespace

VisibleUi ReadVisibleUi(engine::UISystem& ui) {
    ui.Layout();
    const engine::UIDrawList& list = ui.DrawList();
    const std::vector<engine::UIDrawItem>& items = list.Items();
    const engine::Vec2 screen = ui.ScreenSize().value_or(engine::Canvas::REFERENCE_RESOLUTION);

    // Screens in the order of their topmost graphic, the topmost first.
    std::vector<const engine::GameObject*> screens;
    // owner[i] is the index in `screens` of the screen that item i belongs to.
    std::vector<int> owner(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::GameObject* s = ScreenOf(*items[i].graphic);
        auto it = std::find(screens.begin(), screens.end(), s);
        if (it == screens.end()) it = screens.insert(screens.end(), s);
        owner[i] = static_cast<int>(it - screens.begin());
    }
    std::vector<int> topmost(screens.size(), -1);
    // Later items overwrite earlier ones, leaving each screen's last drawn index. Owners 0, 1, 0
    // give topmost 2 and 1, so screen 0 ranks first. No two screens share an index, so the sort
    // has no ties.
    for (size_t i = 0; i < items.size(); ++i) topmost[owner[i]] = static_cast<int>(i);
    std::vector<int> order(screens.size());
    for (size_t s = 0; s < order.size(); ++s) order[s] = static_cast<int>(s);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return topmost[a] > topmost[b]; });

    VisibleUi visible;
    std::unordered_set<const engine::Button*> seen;
    for (int s : order)
        for (size_t i = 0; i < items.size(); ++i) {
            if (owner[i] != s || !OnScreen(items[i], screen)) continue;
            const engine::Graphic& graphic = *items[i].graphic;
            if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) {
                if (!text->text.empty() && graphic.DrawColor().a > 0) visible.texts.push_back(text->text);
                // A text is never followed up to its button; a button is found through its other
                // graphics.
                continue;
            }
            engine::Button* button = graphic.raycastTarget ? ButtonOf(graphic) : nullptr;
            // Several graphics can lead to one button; the insert comes last, so only an
            // interactable button is marked, and it is tested once whatever the raycast says.
            if (!button || !button->IsInteractable() || !seen.insert(button).second) continue;
            // What a tap at its centre would press: nothing above may take it.
            engine::Vec2 centre;
            const engine::UIDrawItem* hit =
                engine::ScreenCenterOf(button->gameObject(), centre) ? list.Raycast(centre) : nullptr;
            // Compares buttons, not graphics, because the topmost hit may be another graphic of
            // the same button.
            if (hit && ButtonOf(*hit->graphic) == button) {
                visible.buttons.push_back(button->gameObject().name);
                // Pushed together with the name, which keeps both lists index-aligned.
                visible.buttonCentres.push_back(centre);
            }
        }
    return visible;
}

std::vector<std::string> ActiveFrameNames() {
    std::vector<std::string> names;
    FrameManager* manager = FrameManager::Find();
    if (!manager) return names;
    // The manager's children in order are the drawing order (the frame pushed last is last).
    for (const auto& child : manager->gameObject().Children()) {
        FrameBase* frame = child->GetComponent<FrameBase>();
        // Children without a frame component, hidden ones and those already due for destruction
        // are left out.
        if (!frame || !child->ActiveInHierarchy() || child->IsDestroyRequested()) continue;
        const std::string_view registered =
            manager->frameRegistry ? manager->frameRegistry->NameOf(typeid(*frame)) : std::string_view();
        // typeid looks through the base pointer to the concrete frame class; the registered name
        // wins over the class name.
        names.push_back(registered.empty() ? PlainClassName(typeid(*frame)) : std::string(registered));
    }
    return names;
}

std::optional<std::string> PlayingMusicName() {
    SoundManager* sound = SoundManager::Find();
    if (!sound) return std::nullopt;
    const engine::AudioSource* music = sound->musicAudioSource.Get();
    // A source that is stopped or has no clip counts as no music.
    if (!music || !music->IsPlaying() || !music->Clip()) return std::nullopt;
    return music->Clip()->Name();
}

}  // namespace game
