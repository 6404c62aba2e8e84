/*
 * Finds the target of a transition on waking and looks after its one running tween. Derived
 * classes create the tween and pass it to Keep; Stop later kills it through the stored handle.
 */
#include "game/ui/UITransition.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void UITransition::Awake() {
    // Names are unique within a frame, not within a scene: look in the frame this effect animates.
    FrameBase* frame = gameObject().GetComponentInParent<FrameBase>();
    // Outside a frame the search starts at this object.
    engine::GameObject& root = frame ? frame->gameObject() : gameObject();
    if (targetName.empty()) {
        SetTargetObject(gameObject());
    } else if (engine::GameObject* target = FindNamedChild(root, targetName)) {
        SetTargetObject(*target);
    }
    if (!HasTarget())
        engine::Log::Error("[UIAnimation] the transition on " + gameObject().name + " has no target \"" +
                           (targetName.empty() ? gameObject().name : targetName) + "\" in " + root.name +
                           "; it counts as finished");
}

void UITransition::Stop() {
    tween.Kill();
}

engine::Tween UITransition::Keep(engine::Tween started, std::function<void()> onCompleted) {
    if (curve) {
        started.SetEase(*curve);
    } else {
        started.SetEase(ease);
    }
    started.SetDelay(delay);
    if (onCompleted) started.OnComplete(std::move(onCompleted));
    // Callers stop the earlier tween first; overwriting the handle while one ran would put it out
    // of Stop's reach.
    tween = started;
    return tween;
}

int UITransitionComparer::Compare(const UITransition& x, const UITransition& y) const {
    // The operands are swapped to sort descending: x at 0.5 s and y at 0.2 s give a = 0.2, b = 0.5
    // and -1, so x goes first.
    const float a = y.TotalDuration();
    const float b = x.TotalDuration();
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace game
