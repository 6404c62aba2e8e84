/*
 * Translates SDL events, one per call of Handle, into pointer, wheel and key events on the
 * engine's input queue, and into quit, pause and focus calls on the engine itself. Positions leave
 * here in drawable pixels, whatever unit SDL reported them in. The mouse is pointer 0 and touch
 * fingers are numbered from 1. Held buttons, pause, focus and finger slots are remembered between
 * calls, so repeated or unmatched events can be dropped. A fullscreen toggle is only returned, and
 * Window::PollEvents carries it out.
 */
#include "engine/render/WindowEvents.hpp"

#include <SDL.h>

#include <string>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"

namespace engine {

namespace {
// The engine's key names; keys without one are not passed on.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_SPACE:
            return "Space";
        // Both Enter keys share one name, so the receiver of the key event cannot tell them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_F11:
            return "F11";
        default:
            break;
    }
    // SDL's letter keycodes are consecutive, so the offset from SDLK_a picks the capital: SDLK_c
    // is 2 past it and gives "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    return {};
}

bool AskSdlIsTouchScreen(std::int64_t touchId) {
    // Unknown devices count as screens: that is what a phone has, and a trackpad reports itself as indirect.
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(static_cast<SDL_TouchID>(touchId));
    return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}
}  // namespace

// An empty function is replaced by the SDL query, so Handle can call isTouchScreen_ without
// testing it first.
WindowEvents::WindowEvents(TouchKind isTouchScreen)
    : isTouchScreen_(isTouchScreen ? std::move(isTouchScreen) : TouchKind(AskSdlIsTouchScreen)) {}

// Slot i of fingers_ belongs to pointer i + 1. The result 0, the mouse's number, therefore also
// serves as "no such finger".
int WindowEvents::PointerForFinger(std::int64_t fingerId, bool create) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i] == fingerId) return static_cast<int>(i) + 1;
    if (!create) return 0;
    // The lowest free slot is reused before the list grows. With fingers on pointers 1 and 2,
    // lifting the first and touching again gives the new finger 1, while the other stays 2.
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (!fingers_[i]) {
            fingers_[i] = fingerId;
            return static_cast<int>(i) + 1;
        }
    fingers_.emplace_back(fingerId);
    return static_cast<int>(fingers_.size());
}

// Empties the slot instead of erasing it: erasing would shift later fingers down and change their
// pointer numbers in mid-touch.
void WindowEvents::ReleaseFinger(std::int64_t fingerId) {
    for (auto& f : fingers_)
        if (f == fingerId) f.reset();
}

WindowAction WindowEvents::Handle(const SDL_Event& e, Engine& engine, const WindowMetrics& m) {
    Input& input = engine.GetInput();
    // Mouse positions arrive in window points. At 2 pixels per point, (100, 50) becomes (200,
    // 100).
    const auto points = [&m](float x, float y) {
        return Vec2{x * m.pixelsPerPoint.x, y * m.pixelsPerPoint.y};
    };
    switch (e.type) {
        case SDL_QUIT:
            engine.RequestQuit();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Some drivers lose the contents of texture targets (the layers) and the back buffer.
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimizing and hiding can both be reported for the same change; the flag
                    // lets only the first one pause the engine.
                    if (!paused_) {
                        paused_ = true;
                        engine.SendApplicationPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    redraw_ = true;
                    if (paused_) {
                        paused_ = false;
                        engine.SendApplicationPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_FOCUS_GAINED: {
                    const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (focused != focused_) {
                        focused_ = focused;
                        engine.SendApplicationFocus(focused);
                    }
                    break;
                }
                case SDL_WINDOWEVENT_CLOSE:
                    engine.RequestQuit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as a mouse event under this id. The finger cases handle
            // touches, so accepting it here would queue the same touch twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const bool secondary = e.button.button == SDL_BUTTON_RIGHT;
            if (e.button.button != SDL_BUTTON_LEFT && !secondary) break;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            mouse_ = points(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // Each button has its own held state, so releasing the right one does not end a drag
            // with the left.
            bool& held = secondary ? rightDown_ : mouseDown_;
            if (down == held) break;  // a press or release we never saw begin
            held = down;
            input.Queue(PointerEvent{down ? PointerPhase::Down : PointerPhase::Up, mouse_, 0, secondary});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Stored even with no button held, because a trackpad pinch uses it as its position.
            mouse_ = points(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            // A finger does not hover: only a held button moves pointer 0.
            if (mouseDown_) input.Queue(PointerEvent{PointerPhase::Move, mouse_, 0});
            // With both buttons held, one motion queues two moves, told apart by the secondary
            // flag.
            if (rightDown_) input.Queue(PointerEvent{PointerPhase::Move, mouse_, 0, true});
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float delta = e.wheel.preciseY;
            // A flipped device reports the opposite sign; negating restores the usual direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
            // Purely horizontal scrolling has no vertical part and queues nothing.
            if (delta == 0) break;
            input.Queue(WheelEvent{
                delta, points(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY))});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Trackpad fingers are pad positions, not screen points; their pinch arrives as a gesture below.
            if (!isTouchScreen_(e.tfinger.touchId)) break;
            // SDL gives touch positions as fractions of the window, so they scale by the drawable
            // size and not by pixels per point: 0.5 across 1080 pixels is 540.
            const Vec2 at{e.tfinger.x * m.drawableSize.x, e.tfinger.y * m.drawableSize.y};
            const int pointer = PointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (pointer == 0) break;  // motion or lift of a finger whose touch we never saw
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            input.Queue(PointerEvent{phase, at, pointer});
            // The number becomes free only once the finger lifts, so a later finger's Down on it
            // is queued after this Up.
            if (phase == PointerPhase::Up) ReleaseFinger(e.tfinger.fingerId);
            break;
        }
        case SDL_MULTIGESTURE:
            // On a touch screen the fingers themselves are the pinch (two pointers); only a trackpad's
            // counts.
            if (isTouchScreen_(e.mgesture.touchId) || e.mgesture.dDist == 0) break;
            // A spreading pinch has a positive dDist and acts like a positive wheel turn.
            input.Queue(WheelEvent{e.mgesture.dDist * PINCH_TO_WHEEL, mouse_});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends further key-down events marked as repeats; only the initial press
            // passes.
            if (e.key.repeat) break;
            std::string name = KeyName(e.key.keysym.sym);
            if (name.empty()) break;
            const bool down = e.type == SDL_KEYDOWN;
            input.Queue(KeyEvent{std::move(name), down});
            // F11 has already been queued as a key as well. Only the press toggles, otherwise the
            // release would switch straight back.
            if (down && e.key.keysym.sym == SDLK_F11) return WindowAction::ToggleFullscreen;
            break;
        }
        default:
            break;
    }
    return WindowAction::None;
}

}  // namespace engine
