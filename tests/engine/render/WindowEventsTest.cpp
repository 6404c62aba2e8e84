/*
 * Feeds hand-made SDL events to WindowEvents and checks what the engine gets from them. The
 * helpers Mouse, Finger, Key and Window each fill in one event and pass it through Send, which
 * adds the pixel ratio and the drawable size. Handlers registered in the fixture's constructor
 * record pointer, wheel and key events, and the tests run a Tick before they read those lists.
 * Pause, focus, quit and redraw results are read straight after sending, without a Tick.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/WindowEvents.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

// The numbers are arbitrary. What makes SCREEN a touch screen and TRACKPAD not is the predicate
// that the fixture hands to WindowEvents.
constexpr SDL_TouchID SCREEN = 1;
constexpr SDL_TouchID TRACKPAD = 2;

// The log has to be set before the first notification, because both callbacks use the pointer
// without a check.
struct AppRecorder : Component {
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { log->push_back(focused ? "focus" : "blur"); }
};

// A high-DPI window: 360x640 points drawn as 720x1280 pixels.
class WindowEventsTest : public enginetest::EngineTest {
protected:
    WindowEventsTest() : events([](std::int64_t touch) { return touch == SCREEN; }) {
        engine.GetInput().AddPointerHandler(0, [this](const PointerEvent& e) {
            pointers.push_back(e);
            return true;
        });
        engine.GetInput().AddWheelHandler([this](const WheelEvent& e) { wheels.push_back(e); });
        engine.GetInput().AddKeyHandler(
            [this](const KeyEvent& e) { keys.push_back((e.down ? "+" : "-") + e.key); });
    }
    // Mouse positions are multiplied by the first pair, finger positions by the second: a mouse at
    // (10, 20) lands on (20, 40), a finger at (0.5, 0.25) on (360, 320).
    WindowAction Send(const SDL_Event& e) { return events.Handle(e, engine, {{2, 2}, {720, 1280}}); }
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the member filled in has to be the one that belongs to the
        // type: motion for moves, button for presses and releases.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        Send(e);
    }
    // Positions are fractions of the window from 0 to 1, as SDL reports fingers, not points as for
    // the mouse.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = SCREEN) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    WindowAction Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return Send(e);
    }
    void Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        Send(e);
    }

    // One object serves the whole test, since it remembers things between events: which buttons
    // and fingers are down, where the pointer was, and whether a redraw is due.
    WindowEvents events;
    std::vector<PointerEvent> pointers;
    std::vector<WheelEvent> wheels;
    std::vector<std::string> keys;
};

TEST_F(WindowEventsTest, LeftMouseIsPointerZeroInDrawablePixelsAndTheRightButtonOnlyDrags) {
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering: a finger cannot hover
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 15, 25);
    Mouse(SDL_MOUSEBUTTONUP, 16, 26);
    Mouse(SDL_MOUSEBUTTONUP, 16, 26);  // a second release of a button that is up
    Tick();
    // Six events went in. The hover, the right press and the second release leave no pointer
    // event, so the left button's press, move and first release remain.
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(pointers[0].screen, (Vec2{20, 40})) << "points times the pixel ratio";
    EXPECT_EQ(pointers[1].phase, PointerPhase::Move);
    EXPECT_EQ(pointers[1].screen, (Vec2{30, 50}));
    EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
    for (const auto& p : pointers) EXPECT_EQ(p.pointerId, 0);
    // The right button went down before the left one and is still held: it drags, for zoom mode's pan only.
    EXPECT_TRUE(engine.GetInput().GetSecondaryButton());
    // The move from (10, 20) to (15, 25) is 5 points each way, which is 10 pixels at the ratio of
    // 2.
    EXPECT_EQ(engine.GetInput().SecondaryDelta(), (Vec2{10, 10}));
    Mouse(SDL_MOUSEBUTTONUP, 15, 25, SDL_BUTTON_RIGHT);
    Tick();
    EXPECT_FALSE(engine.GetInput().GetSecondaryButton());
    EXPECT_EQ(pointers.size(), 3u);
}

TEST_F(WindowEventsTest, FingersArePointersFromOneAndTheirMadeUpMouseEventsAreDropped) {
    Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f);
    Mouse(SDL_MOUSEBUTTONDOWN, 180, 160, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // what SDL makes of that touch
    Finger(SDL_FINGERDOWN, 777, 0.1f, 0.1f);
    Finger(SDL_FINGERMOTION, 501, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 501, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 900, 1, 1);      // takes the freed number 1
    Finger(SDL_FINGERMOTION, 12345, 0, 0);  // never went down
    Finger(SDL_FINGERDOWN, 5, 0.3f, 0.3f, TRACKPAD);
    Tick();
    // Two presses, a move, a release and the press of finger 900. The made-up mouse press, the
    // unknown finger and the trackpad's touch add nothing.
    ASSERT_EQ(pointers.size(), 5u);
    EXPECT_EQ(pointers[0].pointerId, 1);
    EXPECT_EQ(pointers[0].screen, (Vec2{360, 320})) << "fractions of the drawable size";
    EXPECT_EQ(pointers[1].pointerId, 2);
    EXPECT_EQ(pointers[2].phase, PointerPhase::Move);
    EXPECT_EQ(pointers[3].phase, PointerPhase::Up);
    EXPECT_EQ(pointers[4].pointerId, 1);
    EXPECT_EQ(pointers[4].screen, (Vec2{720, 1280}));
    EXPECT_EQ(engine.GetInput().TouchCount(), 2) << "fingers 777 and 900 are down";
    // Had the made-up left press got through, the button would count as held here, because no
    // mouse release was sent.
    EXPECT_FALSE(engine.GetInput().GetMouseButton());
}

TEST_F(WindowEventsTest, WheelAndTrackpadPinchZoom) {
    // Leaves the pointer at (200, 400) in pixels, which is where the pinch further down is
    // expected to zoom.
    Mouse(SDL_MOUSEMOTION, 100, 200);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number y stays 0, so the expected 1.5 can only come from the precise value.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.mouseX = 50;
    wheel.wheel.mouseY = 60;
    Send(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    wheel.wheel.preciseY = 0;  // sideways scrolling only
    Send(wheel);
    SDL_Event pinch{};
    pinch.type = SDL_MULTIGESTURE;
    pinch.mgesture.touchId = TRACKPAD;
    pinch.mgesture.dDist = 0.05f;
    Send(pinch);
    pinch.mgesture.touchId = SCREEN;  // a screen's two fingers are already two pointers
    Send(pinch);
    Tick();
    // Five events were sent. The one without vertical movement and the pinch on the screen give no
    // wheel event.
    ASSERT_EQ(wheels.size(), 3u);
    EXPECT_FLOAT_EQ(wheels[0].delta, 1.5f);
    EXPECT_EQ(wheels[0].screen, (Vec2{100, 120}));
    EXPECT_FLOAT_EQ(wheels[1].delta, -1.5f) << "a flipped wheel is turned back";
    EXPECT_FLOAT_EQ(wheels[2].delta, 0.05f * WindowEvents::PINCH_TO_WHEEL) << "spreading fingers zoom in";
    EXPECT_EQ(wheels[2].screen, (Vec2{200, 400})) << "at the pointer";
}

TEST_F(WindowEventsTest, KeysGetEngineNamesAndF11TogglesFullscreen) {
    const struct {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_LEFT, "Left"},
                 {SDLK_RIGHT, "Right"},
                 {SDLK_UP, "Up"},
                 {SDLK_DOWN, "Down"},
                 {SDLK_SPACE, "Space"},
                 {SDLK_RETURN, "Return"},
                 {SDLK_KP_ENTER, "Return"},
                 {SDLK_ESCAPE, "Escape"},
                 {SDLK_a, "A"},
                 {SDLK_z, "Z"}};
    for (const auto& c : cases) {
        // Emptied for each case, so that the comparison sees one press and one release of this key
        // alone.
        keys.clear();
        EXPECT_EQ(Key(SDL_KEYDOWN, c.key), WindowAction::None);
        Key(SDL_KEYDOWN, c.key, 1);  // auto-repeat is not a new press
        Key(SDL_KEYUP, c.key);
        Tick();
        EXPECT_EQ(keys, (std::vector<std::string>{std::string("+") + c.name, std::string("-") + c.name}))
            << c.name;
    }
    keys.clear();
    EXPECT_EQ(Key(SDL_KEYDOWN, SDLK_F11), WindowAction::ToggleFullscreen);
    EXPECT_EQ(Key(SDL_KEYUP, SDLK_F11), WindowAction::None);
    Key(SDL_KEYDOWN, SDLK_F1);
    Key(SDL_KEYDOWN, SDLK_1);
    Tick();
    // F11 asks for the toggle on its press alone, but both its press and its release still reach
    // the key handlers.
    EXPECT_EQ(keys, (std::vector<std::string>{"+F11", "-F11"})) << "keys without a name are not passed on";
}

TEST_F(WindowEventsTest, MinimiseAndFocusNotifyOnceEachAndCloseRequestsQuit) {
    std::vector<std::string> log;
    GameObject::Create("app").AddComponent<AppRecorder>().log = &log;
    Window(SDL_WINDOWEVENT_SHOWN);  // shown at start: nothing to resume from
    Window(SDL_WINDOWEVENT_MINIMIZED);
    // Minimised and hidden both take the window out of sight, and together they may give one pause
    // only. Restored and shown pair up in the same way for the resume.
    Window(SDL_WINDOWEVENT_HIDDEN);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_SHOWN);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
    EXPECT_FALSE(engine.QuitRequested());
    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(WindowEventsTest, LostPixelsAskForOneWholeRedraw) {
    EXPECT_FALSE(events.TakeRedraw());
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MOVED);
    EXPECT_FALSE(events.TakeRedraw()) << "the pixels are still there";
    for (SDL_WindowEventID id :
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MAXIMIZED}) {
        Window(id);
        // TakeRedraw answers and clears the request in one call, so the second call must say no
        // until another event asks again.
        EXPECT_TRUE(events.TakeRedraw()) << id;
        EXPECT_FALSE(events.TakeRedraw()) << "once";
    }
    // After these two events SDL no longer vouches for what render targets or textures hold, so a
    // redraw is due although the window itself has not changed.
    for (Uint32 type : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        SDL_Event reset{};
        reset.type = type;
        Send(reset);
        EXPECT_TRUE(events.TakeRedraw()) << type;
    }
}

// SDL_QUIT concerns the whole application and not one window, but it ends in the same request as
// closing the window.
TEST_F(WindowEventsTest, QuitEventRequestsQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
