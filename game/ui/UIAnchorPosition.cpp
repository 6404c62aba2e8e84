/*
 * Slides a rect transform between two anchored positions. DoTransition first puts the target at
 * `from`, then hands a fresh tween to Keep, which applies the easing, the delay and the
 * completion.
 */
#include "game/ui/UIAnchorPosition.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITweens.hpp"

namespace game {

void UIAnchorPosition::SetTargetObject(engine::GameObject& go) {
    // A target assigned beforehand wins over the object passed in.
    if (!target) target = engine::Ref<engine::RectTransform>(go.GetComponent<engine::RectTransform>());
}

void UIAnchorPosition::ResetState() {
    if (engine::RectTransform* rect = target.Get()) rect->SetAnchoredPosition(from);
    Stop();
}

void UIAnchorPosition::DoTransition(std::function<void()> onCompleted) {
    engine::RectTransform* rect = target.Get();
    if (!rect) {
        // Nothing will move, so whoever waits is answered at once.
        if (onCompleted) onCompleted();
        return;
    }
    ResetState();
    Keep(engine::DOAnchorPos(*rect, to, duration, snapping), std::move(onCompleted));
}

void UIAnchorPosition::CopyStartState() {
    if (engine::RectTransform* rect = target.Get()) from = rect->AnchoredPosition();
}

void UIAnchorPosition::CopyFinishState() {
    if (engine::RectTransform* rect = target.Get()) to = rect->AnchoredPosition();
}

}  // namespace game
