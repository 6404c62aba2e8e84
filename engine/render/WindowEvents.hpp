#pragma once
// WindowEvents: turns SDL events into engine input and app notifications.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/object/Math.hpp"

union SDL_Event;

namespace engine {

class Engine;

/// The window's size as events need it: drawable pixels per window point, and the drawable size.
struct WindowMetrics {
    Vec2 pixelsPerPoint{1, 1};
    Vec2 drawableSize{720, 1280};
};

/// What the window itself must do after an event.
enum class WindowAction { None, ToggleFullscreen };

/// Maps SDL events onto the engine: the left mouse button is pointer 0; fingers of a touch screen are
/// pointers 1..n (the lowest free number, reused after the finger lifts; the mouse events SDL makes up from
/// touches are dropped, so one finger is one pointer); the wheel and a trackpad pinch become WheelEvents;
/// keys become KeyEvents; minimise/hide and restore pause and resume the app once each; focus changes are
/// passed on; closing the window requests quit. Positions are in drawable pixels.
class WindowEvents {
public:
    /// A trackpad pinch changes the finger distance by a fraction of the pad; this makes a pinch across a
    /// tenth of the pad worth one wheel notch.
    static constexpr float PINCH_TO_WHEEL = 10.0f;

    /// Tells touch screens (fingers are screen points) from trackpads; the default asks SDL.
    using TouchKind = std::function<bool(std::int64_t touchId)>;
    explicit WindowEvents(TouchKind isTouchScreen = {});

    WindowAction Handle(const SDL_Event& event, Engine& engine, const WindowMetrics& metrics);

    bool Paused() const { return paused_; }
    /// True once after the window's pixels were exposed, resized or shown again, or the renderer lost its
    /// targets: the next frame is drawn (layers included) and presented whole even when it did not change.
    bool TakeRedraw() { return std::exchange(redraw_, false); }
    bool Focused() const { return focused_; }

private:
    int PointerForFinger(std::int64_t fingerId, bool create);
    void ReleaseFinger(std::int64_t fingerId);

    TouchKind isTouchScreen_;
    std::vector<std::optional<std::int64_t>> fingers_;  // slot i: the finger of pointer i + 1, none when free
    Vec2 mouse_;
    bool mouseDown_ = false;
    bool rightDown_ = false;  // the secondary button: zoom mode pans with it
    bool paused_ = false;
    bool focused_ = true;
    bool redraw_ = false;
};

}  // namespace engine
