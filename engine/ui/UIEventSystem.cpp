/*
 * Turns raw pointer and wheel input into calls on the handler components of the UI. A press is
 * raycast once, and that result decides for the whole gesture whether the UI owns it and which
 * components receive its press and drag calls. The record is kept per pointer id until release, so
 * several fingers can act independently. Moves and releases of owned gestures rebuild the draw
 * list first, because hover and click are judged against the current layout.
 */
#include "engine/ui/UIEventSystem.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UIDrawList.hpp"
#include "engine/ui/UIPointerHandler.hpp"

namespace engine {

namespace {
// Handlers are looked up again through this before use, since a callback or the game may destroy
// one in mid-gesture. Being disabled does not count here, so a component switched off while
// pressed still gets its release.
UIPointerHandler* HandlerOf(const Ref<Component>& c) {
    Component* component = c.Get();
    return component && !component->IsDestroyRequested() ? dynamic_cast<UIPointerHandler*>(component)
                                                         : nullptr;
}

PointerEventData DataFor(const PointerEvent& e, Vec2 pressPosition) {
    PointerEventData d;
    d.pointerId = e.pointerId;
    d.position = e.screen;
    d.pressPosition = pressPosition;
    return d;
}
}  // namespace

UIEventSystem::UIEventSystem(Engine& engine, UIDrawList& list) : engine_(engine), list_(list) {
    // Room for four simultaneous pointers without allocating; more still work.
    gestures_.reserve(4);
    Input& input = engine_.GetInput();
    pointerHandler_ =
        input.AddPointerHandler(POINTER_PRIORITY, [this](const PointerEvent& e) { return HandlePointer(e); });
    wheelHandler_ = input.AddWheelHandler([this](const WheelEvent& e) { HandleWheel(e); });
}

// The handlers capture this object, so they have to be unregistered before it goes. The engine's
// input is touched only while that engine is the current one.
UIEventSystem::~UIEventSystem() {
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) {
        engine_.GetInput().RemoveHandler(pointerHandler_);
        engine_.GetInput().RemoveHandler(wheelHandler_);
    }
}

int UIEventSystem::CapturedPointers() const {
    return static_cast<int>(
        std::count_if(gestures_.begin(), gestures_.end(), [](const Gesture& g) { return g.ours; }));
}

// Climbs from the graphic's object to the root and takes the nearest enabled component that wants
// this kind of event. Each kind is searched separately: over a button inside a list, the press can
// go to the button and the drag to the list.
Component* UIEventSystem::FindHandler(const Graphic& graphic, bool (UIPointerHandler::*wants)() const) {
    for (const GameObject* go = &graphic.gameObject(); go; go = go->Parent())
        for (const auto& c : go->Components()) {
            auto* handler = dynamic_cast<UIPointerHandler*>(c.get());
            if (handler && c->IsActiveAndEnabled() && !c->IsDestroyRequested() && (handler->*wants)())
                return c.get();
        }
    return nullptr;
}

UIEventSystem::Gesture* UIEventSystem::Find(int pointerId) {
    auto it = std::find_if(gestures_.begin(), gestures_.end(),
                           [&](const Gesture& g) { return g.pointerId == pointerId; });
    return it == gestures_.end() ? nullptr : &*it;
}

bool UIEventSystem::HandlePointer(const PointerEvent& e) {
    if (e.phase == PointerPhase::Down) {
        Down(e);
        Gesture* g = Find(e.pointerId);
        return g && g->ours;
    }
    Gesture* g = Find(e.pointerId);
    if (!g) return false;  // a gesture that began before we were listening
    // Copied out because the record is erased below, before the return needs the value.
    const bool ours = g->ours;
    if (ours) {
        list_.Rebuild(engine_.Scenes());
        if (e.phase == PointerPhase::Move) Move(*g, e);
        if (e.phase == PointerPhase::Up) Up(*g, e);
    }
    // Gestures the UI does not own are recorded too, and dropped here on release.
    if (e.phase == PointerPhase::Up)
        std::erase_if(gestures_, [&](const Gesture& x) { return x.pointerId == e.pointerId; });
    return ours;
}

void UIEventSystem::Down(const PointerEvent& e) {
    if (Gesture* stale = Find(e.pointerId)) {
        // A press without the release of the one before: end the old gesture first.
        PointerEvent up = e;
        up.phase = PointerPhase::Up;
        if (stale->ours) Up(*stale, up);
        std::erase_if(gestures_, [&](const Gesture& x) { return x.pointerId == e.pointerId; });
    }
    list_.Rebuild(engine_.Scenes());
    Gesture g;
    g.pointerId = e.pointerId;
    g.pressPosition = e.screen;
    const UIDrawItem* hit = list_.Raycast(e.screen);
    // Any raycast target claims the gesture, even one with no handler above it, so a plain panel
    // blocks what lies behind.
    g.ours = hit != nullptr;
    if (hit) {
        g.press = Ref<Component>(FindHandler(*hit->graphic, &UIPointerHandler::HandlesPress));
        g.drag = Ref<Component>(FindHandler(*hit->graphic, &UIPointerHandler::HandlesDrag));
    }
    // Stored before the callback runs, so the gesture is already on record while OnPointerDown
    // executes.
    gestures_.push_back(g);
    if (UIPointerHandler* press = HandlerOf(g.press)) {
        gestures_.back().clickable = true;
        press->OnPointerDown(DataFor(e, e.screen));
    }
}

bool UIEventSystem::Over(const Gesture& g, Vec2 screen) const {
    const UIDrawItem* hit = list_.Raycast(screen);
    // Compares handlers rather than graphics, so sliding from a button's background onto its label
    // still counts as over it. The test of g.press keeps a missing handler from matching another
    // missing one.
    return hit && g.press && FindHandler(*hit->graphic, &UIPointerHandler::HandlesPress) == g.press.Get();
}

void UIEventSystem::Move(Gesture& g, const PointerEvent& e) {
    const PointerEventData data = DataFor(e, g.pressPosition);
    UIPointerHandler* drag = HandlerOf(g.drag);
    // The distance is measured from the press point, and once passed the drag stays on even if the
    // pointer returns. The same move delivers both OnBeginDrag and the first OnDrag.
    if (drag && !g.dragging && (e.screen - g.pressPosition).Length() >= DRAG_THRESHOLD) {
        g.dragging = true;
        // The drag takes the gesture over from a button inside the list: that press will not click.
        if (UIPointerHandler* press = HandlerOf(g.press); press && g.press != g.drag) {
            // The press is released before the drag begins, and clearing clickable stops further
            // hover, release and click calls to it. A component that handles both press and drag
            // skips this and can still click.
            press->OnPointerUp(data);
            g.clickable = false;
        }
        drag->OnBeginDrag(data);
    }
    if (g.dragging && drag) drag->OnDrag(data);
    if (UIPointerHandler* press = HandlerOf(g.press); press && g.clickable)
        press->OnPointerHover(data, Over(g, e.screen));
}

void UIEventSystem::Up(Gesture& g, const PointerEvent& e) {
    const PointerEventData data = DataFor(e, g.pressPosition);
    if (UIPointerHandler* press = HandlerOf(g.press); press && g.clickable) {
        // Decided before OnPointerUp, whose listener may change the UI.
        const bool over = Over(g, e.screen);
        press->OnPointerUp(data);
        // Released where it was pressed: the same handler is under the pointer (hidden ones are not).
        if (over && HandlerOf(g.press)) press->OnPointerClick(data);
    }
    // Sent only if the threshold was passed, and after any release and click.
    if (UIPointerHandler* drag = HandlerOf(g.drag); drag && g.dragging) drag->OnEndDrag(data);
}

// A wheel step belongs to no gesture, so it is raycast afresh and goes to the nearest scroll
// handler above the topmost target. Without one it is ignored.
void UIEventSystem::HandleWheel(const WheelEvent& e) {
    list_.Rebuild(engine_.Scenes());
    const UIDrawItem* hit = list_.Raycast(e.screen);
    if (!hit) return;
    if (UIPointerHandler* target =
            HandlerOf(Ref<Component>(FindHandler(*hit->graphic, &UIPointerHandler::HandlesScroll)))) {
        PointerEventData data;
        data.position = data.pressPosition = e.screen;
        data.scrollDelta = e.delta;
        target->OnScroll(data);
    }
}

}  // namespace engine
