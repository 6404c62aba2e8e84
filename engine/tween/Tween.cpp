/*
 * Turns calls on a handle into reads and writes of the tween's slot in its manager. Setters go
 * through Editable, which accepts a slot only in the Live state, while queries go through Alive,
 * which accepts whatever Find returns; a finishing tween can thus still be queried but no longer
 * changed. When no slot is found, setters do nothing and still return the handle, so a chain never
 * needs checking, and queries return false or 0.
 */
#include "engine/tween/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.hpp"

namespace engine {

using detail::SlotState;
using detail::TweenSlot;

// The slot is looked up again on each call and its pointer is not kept in the handle, so callers
// should not hold the result across anything that may end the tween.
detail::TweenSlot* Tween::Editable() const {
    if (!home_ || !home_->manager) return nullptr;
    TweenSlot* slot = home_->manager->Find(index_, generation_);
    return slot && slot->state == SlotState::Live ? slot : nullptr;
}

const detail::TweenSlot* Tween::Alive() const {
    if (!home_ || !home_->manager) return nullptr;
    return home_->manager->Find(index_, generation_);
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenSlot* s = Editable()) {
        s->ease = ease;
        // The last SetEase call wins: each overload sets useCurve to select its own kind, and a
        // curve set earlier stays stored but unselected.
        s->useCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
    if (TweenSlot* s = Editable()) {
        s->curve = std::move(curve);
        s->useCurve = true;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    TweenSlot* s = Editable();
    // Ignored once the tween has started. NaN and infinity become 0, as do negative delays;
    // std::max alone would let infinity through.
    if (s && !s->started) s->delay = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenSlot* s = Editable()) {
        // Normalised so that -1 is the one value for endless looping: -5 becomes -1, 0 becomes 1
        // and 3 stays 3.
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    if (TweenSlot* s = Editable()) s->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
    if (TweenSlot* s = Editable()) {
        // Taken before the move. The flag records that a target was given, which tells a target
        // destroyed later from a tween that never had one.
        s->hasTarget = static_cast<bool>(target);
        s->target = std::move(target);
    }
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    TweenSlot* s = Editable();
    if (s && !s->started) s->relative = relative;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    if (TweenSlot* s = Editable()) s->snapping = snapping;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenSlot* s = Editable()) s->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
    if (TweenSlot* s = Editable()) s->onStepComplete = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenSlot* s = Editable()) s->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
    if (TweenSlot* s = Editable()) s->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    // Going through Editable means that a Kill made while the tween is already finishing does
    // nothing.
    if (Editable()) home_->manager->KillSlot(index_, complete);
}

void Tween::Pause() const {
    if (TweenSlot* s = Editable()) s->paused = true;
}

void Tween::Play() const {
    if (TweenSlot* s = Editable()) s->paused = false;
}

bool Tween::IsActive() const {
    return Alive() != nullptr;
}

bool Tween::IsPlaying() const {
    const TweenSlot* s = Alive();
    // Also true during the delay, since only the pause flag is tested.
    return s && !s->paused;
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenSlot* s = Alive();
    if (!s || !s->started) return 0;
    // The cap keeps a position past the end from counting as more than one loop. With a duration
    // of 0.5, two completed loops and position 0.2, the result is 2 * 0.5 + 0.2 = 1.2, or 0.2
    // without loops.
    const double inLoop = std::min<double>(s->position, s->duration);
    return static_cast<float>(includeLoops ? s->completedLoops * static_cast<double>(s->duration) + inLoop
                                           : inLoop);
}

float Tween::Duration(bool includeLoops) const {
    const TweenSlot* s = Alive();
    if (!s) return 0;
    if (!includeLoops) return s->duration;
    // Endless tweens store loops as -1, which would make the product below negative.
    if (s->loops < 0) return std::numeric_limits<float>::infinity();
    return s->duration * static_cast<float>(s->loops);
}

int Tween::CompletedLoops() const {
    const TweenSlot* s = Alive();
    return s ? s->completedLoops : 0;
}

}  // namespace engine
