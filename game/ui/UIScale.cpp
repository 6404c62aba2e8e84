/*
 * Grows or shrinks an object by tweening its local scale. DoTransition snaps the target to `from`,
 * kills what was running, then starts a new tween and leaves its easing, delay and completion to
 * Keep.
 */
#include "game/ui/UIScale.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/tween/TransformTweens.hpp"

namespace game {

void UIScale::SetTargetObject(engine::GameObject& go) {
    if (!target) target = engine::Ref<engine::GameObject>(&go);
}

void UIScale::ResetState() {
    if (engine::GameObject* go = target.Get()) go->transform().SetLocalScale(from);
    Stop();
}

void UIScale::DoTransition(std::function<void()> onCompleted) {
    engine::GameObject* go = target.Get();
    // Without a target the completion still has to be called, or the caller would wait forever.
    if (!go) {
        if (onCompleted) onCompleted();
        return;
    }
    ResetState();
    Keep(engine::DOScale(go->transform(), to, duration), std::move(onCompleted));
}

void UIScale::CopyStartState() {
    if (engine::GameObject* go = target.Get()) from = go->transform().LocalScale();
}

void UIScale::CopyFinishState() {
    if (engine::GameObject* go = target.Get()) to = go->transform().LocalScale();
}

}  // namespace game
