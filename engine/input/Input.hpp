#pragma once
// Input: pointer, wheel and key events queued by the platform or a script, delivered at the start of a frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Math.hpp"

namespace engine {

enum class PointerPhase { Down, Move, Up };

/// One pointer (mouse or finger) event in screen pixels, origin top-left.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 screen;
    int pointerId = 0;
    /// The mouse's secondary (right) button: never a touch nor a click, only a held drag that zoom mode
    /// pans with, so it reaches no pointer handler.
    bool secondary = false;
};

struct KeyEvent {
    std::string key;  // "Left", "Right", "Up", "Down", "Space", "Return", "Escape", "F11" or a letter
    bool down = true;
};

struct WheelEvent {
    float delta = 0;  // positive: away from the user (zoom in)
    Vec2 screen;
};

/// A touch currently on the screen, for two-finger gestures.
struct Touch {
    int pointerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
};

class Input {
public:
    /// A handler answers true when it consumed the event; handlers with a higher priority are asked first.
    using PointerHandler = std::function<bool(const PointerEvent&)>;
    int AddPointerHandler(int priority, PointerHandler handler);
    int AddKeyHandler(std::function<void(const KeyEvent&)> handler);
    int AddWheelHandler(std::function<void(const WheelEvent&)> handler);
    void RemoveHandler(int id);

    void Queue(PointerEvent e) { pointerQueue_.push_back(e); }
    void Queue(KeyEvent e) { keyQueue_.push_back(std::move(e)); }
    void Queue(WheelEvent e) { wheelQueue_.push_back(e); }
    /// Delivers what was queued since the last frame; the engine calls it first thing in a frame.
    void Dispatch();

    bool GetMouseButton() const { return pressed_; }
    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    Vec2 MousePosition() const { return position_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_[static_cast<size_t>(index)]; }
    /// The secondary mouse button is held.
    bool GetSecondaryButton() const { return secondaryHeld_; }
    /// How far the held secondary button moved since the last frame, in screen pixels.
    Vec2 SecondaryDelta() const { return secondaryDelta_; }
    bool GetKeyDown(const std::string& key) const;

private:
    struct Handler {
        int id;
        int priority;
        PointerHandler pointer;
        std::function<void(const KeyEvent&)> key;
        std::function<void(const WheelEvent&)> wheel;
    };
    void Deliver(const PointerEvent& e);
    void TrackSecondary(const PointerEvent& e);

    std::vector<Handler> handlers_;
    std::vector<int> deliverIds_;
    std::vector<PointerEvent> pointerQueue_, pointerWork_;
    std::vector<KeyEvent> keyQueue_, keyWork_;
    std::vector<WheelEvent> wheelQueue_, wheelWork_;
    std::vector<Touch> touches_;
    std::vector<std::string> keysDown_;
    Vec2 position_;
    Vec2 secondaryPosition_, secondaryDelta_;
    bool secondaryHeld_ = false;
    bool pressed_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    int nextId_ = 1;
};

}  // namespace engine
