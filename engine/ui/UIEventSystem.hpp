#pragma once
// UIEventSystem: routes pointer presses, drags and wheel turns to the UI before the play field sees them.

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/Ref.hpp"

namespace engine {

class Component;
class Engine;
class GameObject;
class Graphic;
class UIDrawList;
class UIPointerHandler;

/// Asks the engine's Input for pointer events at a high priority. A press that lands on a raycast target of
/// a visible canvas belongs to the UI: it and the rest of its gesture (moves, release) are consumed, so the
/// play field never sees them; the handler it goes to is found on the pressed graphic's object or its
/// parents (a button, a toggle, a scroll list). A press anywhere else is left to the handlers below, with the
/// rest of its gesture. Each pointer (mouse, finger) is routed on its own.
class UIEventSystem {
public:
    /// Above the play field's handlers (which use priorities around 0).
    static constexpr int POINTER_PRIORITY = 1000;
    /// Pixels a press must move before it becomes a drag (of a scroll list).
    static constexpr float DRAG_THRESHOLD = 10;

    /// Lays out `list` before each event it routes. Create after the engine, destroy before it.
    UIEventSystem(Engine& engine, UIDrawList& list);
    ~UIEventSystem();
    UIEventSystem(const UIEventSystem&) = delete;
    UIEventSystem& operator=(const UIEventSystem&) = delete;

    /// Routes one event; true when the UI took it. The Input calls it; tests may too.
    bool HandlePointer(const PointerEvent& e);
    void HandleWheel(const WheelEvent& e);
    /// Pointers whose gesture the UI owns right now.
    int CapturedPointers() const;

    /// The component that would take a press (or a drag, or the wheel) landing on `graphic`: on its object or
    /// the nearest parent, enabled and active; null when there is none.
    static Component* FindHandler(const Graphic& graphic, bool (UIPointerHandler::*wants)() const);

private:
    struct Gesture {
        int pointerId = 0;
        bool ours = false;
        Ref<Component> press;
        Ref<Component> drag;
        Vec2 pressPosition;
        bool clickable = false;
        bool dragging = false;
    };
    Gesture* Find(int pointerId);
    void Down(const PointerEvent& e);
    void Move(Gesture& g, const PointerEvent& e);
    void Up(Gesture& g, const PointerEvent& e);
    /// Whether the press handler of the gesture is what lies under `screen` now.
    bool Over(const Gesture& g, Vec2 screen) const;

    Engine& engine_;
    UIDrawList& list_;
    std::vector<Gesture> gestures_;
    int pointerHandler_ = 0;
    int wheelHandler_ = 0;
};

}  // namespace engine
