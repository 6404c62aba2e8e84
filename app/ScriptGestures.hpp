#pragma once
// ScriptGestures: what the script commands do with the pointer, the keys and the wheel, event by event and
// frame by frame as a hand would, and the frames a duration lasts at the run's step. Every command that
// presses, swipes, drags, clicks, turns or waits goes through here.

#include <optional>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/object/Math.hpp"

namespace app {

class Runner;

/// Moves between the press and the release of the plain `swipe X1 Y1 X2 Y2`.
inline constexpr int SWIPE_MOVES = 5;
/// Moves of the play field's swipes and drags (`swipe-dir`, `drag-hero`): one more than a plain swipe, so the
/// last step before the release stays short.
inline constexpr int DRAG_MOVES = 6;

/// The frames that last at least `seconds` at the runner's step: `wait 0.1` is 6 frames, the float error of
/// the product adding none. None when the count would not fit an int.
std::optional<int> FramesFor(double seconds);

/// Queues one event of pointer 0 at a screen point (pixels, origin top-left); it is delivered at the start of
/// the next frame. Runs no frame.
void QueuePointer(Runner& runner, engine::PointerPhase phase, engine::Vec2 screen);

// The gestures below run their frames as they go and answer false when the run stopped on the way: the
// rest of the gesture is then not sent.

/// Press, one frame, release at the same point, one frame.
bool Tap(Runner& runner, engine::Vec2 at);
/// Press at `from`, one frame; `moves` moves along the line, one frame each, the last one at `to`; release at
/// `to`, one frame. A drag is a swipe that starts on what it lifts.
bool Swipe(Runner& runner, engine::Vec2 from, engine::Vec2 to, int moves);
/// The key's press, one frame, its release, one frame.
bool PressKey(Runner& runner, const std::string& name);
/// A mouse-wheel turn at a screen point (positive: away from the user), one frame.
bool TurnWheel(Runner& runner, float notches, engine::Vec2 at);

}  // namespace app
