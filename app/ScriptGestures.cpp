/*
 * Turns gestures into input events queued on the engine and runs the frames that deliver them.
 * Within a gesture a Step follows each event, so a press and its release never share a frame. When
 * Step answers false, the gesture ends there and a release still to come stays unqueued.
 */
#include "app/ScriptGestures.hpp"

#include <cmath>
#include <limits>

#include "app/Runner.hpp"

namespace app {

std::optional<int> FramesFor(double seconds) {
    // Counted on the whole frame rate, not on the float step: 0.1 * 60 lands a hair above 6, never below.
    const double frames = std::ceil(seconds * Runner::FRAMES_PER_SECOND - 1e-6);
    // Negated so that NaN, which fails every comparison, is refused along with counts past
    // INT_MAX.
    if (!(frames <= std::numeric_limits<int>::max())) return std::nullopt;
    // A negative duration becomes 0 frames: -1 second arrives here as -60.
    return frames < 0 ? 0 : static_cast<int>(frames);
}

void QueuePointer(Runner& runner, engine::PointerPhase phase, engine::Vec2 screen) {
    runner.GetEngine().GetInput().Queue(engine::PointerEvent{phase, screen, 0});
}

bool Tap(Runner& runner, engine::Vec2 at) {
    QueuePointer(runner, engine::PointerPhase::Down, at);
    if (!runner.Step()) return false;
    QueuePointer(runner, engine::PointerPhase::Up, at);
    return runner.Step();
}

bool Swipe(Runner& runner, engine::Vec2 from, engine::Vec2 to, int moves) {
    QueuePointer(runner, engine::PointerPhase::Down, from);
    if (!runner.Step()) return false;
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        // Taking `to` itself keeps rounding in Lerp from leaving the last move off the release
        // point; with 5 moves the others fall at 0.2, 0.4, 0.6 and 0.8.
        QueuePointer(runner, engine::PointerPhase::Move, i == moves ? to : engine::Lerp(from, to, t));
        if (!runner.Step()) return false;
    }
    QueuePointer(runner, engine::PointerPhase::Up, to);
    return runner.Step();
}

bool PressKey(Runner& runner, const std::string& name) {
    engine::Input& input = runner.GetEngine().GetInput();
    input.Queue(engine::KeyEvent{name, true});
    if (!runner.Step()) return false;
    input.Queue(engine::KeyEvent{name, false});
    return runner.Step();
}

bool TurnWheel(Runner& runner, float notches, engine::Vec2 at) {
    runner.GetEngine().GetInput().Queue(engine::WheelEvent{notches, at});
    return runner.Step();
}

}  // namespace app
