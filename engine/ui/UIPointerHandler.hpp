#pragma once
// UIPointerHandler: what a UI component does with presses, drags and wheel turns routed to it.

#include "engine/object/Math.hpp"

namespace engine {

/// A pointer as the UI sees it, in screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    float scrollDelta = 0;  // wheel: positive away from the user
};

/// Implemented by UI components (besides Component) that take part in gestures. The event system finds the
/// handler on the pressed graphic's object or the nearest parent that has one, and only among components that
/// are enabled and active.
class UIPointerHandler {
public:
    virtual ~UIPointerHandler() = default;

    /// Presses (buttons, toggles). A handler that takes presses also swallows them while it is not
    /// interactable.
    virtual bool HandlesPress() const { return false; }
    virtual void OnPointerDown(const PointerEventData&) {}
    /// The pointer moved; `over` tells whether it is still over this handler.
    virtual void OnPointerHover(const PointerEventData&, bool /*over*/) {}
    /// The press ended, wherever; also when a drag of a parent took the gesture over.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Released over the handler it was pressed on.
    virtual void OnPointerClick(const PointerEventData&) {}

    /// Drags (scroll lists): a press that moves far enough becomes a drag of the nearest handler that takes
    /// them.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

    /// Wheel turns over the handler.
    virtual bool HandlesScroll() const { return false; }
    virtual void OnScroll(const PointerEventData&) {}
};

}  // namespace engine
