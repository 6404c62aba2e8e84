#pragma once
// Shortcuts that tween a transform's position, scale or rotation; each tween is bound to the game object and
// dies with it.

#include "engine/object/Math.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class Transform;

/// World position.
Tween DOMove(Transform& t, Vec3 to, float duration);
Tween DOLocalMove(Transform& t, Vec3 to, float duration);
Tween DOScale(Transform& t, Vec3 to, float duration);
Tween DOScale(Transform& t, float to, float duration);
/// Local euler angles, tweened as plain numbers: a z of -1440 turns four times.
Tween DOLocalRotate(Transform& t, Vec3 to, float duration);
/// Calls `setter` with values from `from` to `to`, bound to nothing.
Tween DOVirtual(float from, float to, float duration, std::function<void(float)> setter);
/// A delayed call on the current engine.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);

}  // namespace engine
