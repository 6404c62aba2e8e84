/*
 * Holds what the transitions share: Awake finds the target and passes it to the subclass, and Keep
 * sets up the subclass's tween and stores it so that Stop can kill it.
 */
#include "game/ui/UITransition.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void UITransition::Awake() {
    if (targetName.empty()) {
        SetTargetObject(gameObject());
        return;
    }
    // Names are unique within a frame, not within a scene: look in the frame this effect animates.
    FrameBase* frame = gameObject().GetComponentInParent<FrameBase>();
    engine::GameObject& root = frame ? frame->gameObject() : gameObject();
    // When no child has the name, the subclass is not called and its target stays as it was.
    if (engine::GameObject* target = FindNamedChild(root, targetName)) SetTargetObject(*target);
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
    tween = started;
    return tween;
}

int UITransitionComparer::Compare(const UITransition& x, const UITransition& y) const {
    // The operands are swapped to sort descending: x at 0.7 s and y at 0.5 s give a = 0.5, b = 0.7
    // and -1, so x goes first.
    const float a = y.TotalDuration();
    const float b = x.TotalDuration();
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace game
