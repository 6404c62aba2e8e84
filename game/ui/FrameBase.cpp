/*
 * Shows and hides a frame by pairing object activation with two optional animations. Each
 * direction first resets the opposite animation and then plays its own; without one, or when told
 * to be instant, it finishes at once. The completion callback is optional throughout.
 */
#include "game/ui/FrameBase.hpp"

#include <utility>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/UIAnimation.hpp"

namespace game {

void FrameBase::Awake() {
    if (!showAnimation) showAnimation = FindNamed<UIAnimation>(gameObject(), showAnimationName);
    if (!hideAnimation) hideAnimation = FindNamed<UIAnimation>(gameObject(), hideAnimationName);
}

void FrameBase::ReadAuthored(const engine::AuthoredValues& values) {
    showAnimationName = values.String("showAnimation");
    hideAnimationName = values.String("hideAnimation");
    ReadFields(values);
}

void FrameBase::Init(FrameManager& manager) {
    uiManager = engine::Ref<FrameManager>(&manager);
}

void FrameBase::Show(std::function<void()> onCompleted) {
    gameObject().SetActive(true);
    // OnShow gets no callback here, since it would hold it until the show animation ended; the
    // caller's runs right below instead.
    OnShow(nullptr, false);
    if (onCompleted) onCompleted();
}

void FrameBase::OnShow(std::function<void()> onCompleted, bool instant) {
    gameObject().SetActive(true);
    if (UIAnimation* hide = hideAnimation.Get()) hide->ResetState();
    if (UIAnimation* show = showAnimation.Get(); show && !instant) {
        show->Play(std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void FrameBase::Hide(std::function<void()> onCompleted, bool instant) {
    if (UIAnimation* show = showAnimation.Get()) show->ResetState();
    UIAnimation* hide = hideAnimation.Get();
    if (!hide || instant) {
        gameObject().SetActive(false);
        if (onCompleted) onCompleted();
        return;
    }
    engine::Ref<FrameBase> self(this);
    // The frame may be destroyed while the animation plays, so it is held by a checked reference;
    // the caller's callback runs either way, after the deactivation.
    hide->Play([self, onCompleted = std::move(onCompleted)] {
        if (self) self->gameObject().SetActive(false);
        if (onCompleted) onCompleted();
    });
}

}  // namespace game
