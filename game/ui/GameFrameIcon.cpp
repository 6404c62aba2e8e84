#include "game/ui/GameFrameIcon.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UITweens.hpp"
#include "game/core/Extentions.hpp"
#include "game/ui/FrameBase.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

engine::RectTransform* GameFrameIcon::Target() {
    if (target) return target.Get();
    if (!targetName.empty()) {
        // Names are unique within a frame: look in the frame the icon belongs to.
        FrameBase* frame = gameObject().GetComponentInParent<FrameBase>();
        target = FindNamed<engine::RectTransform>(frame ? frame->gameObject() : gameObject(), targetName);
    } else {
        target = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    }
    return target.Get();
}

void GameFrameIcon::OnDisable() {
    Extentions::CheckKillTween(tween, false);
}

void GameFrameIcon::Show(bool show) {
    engine::RectTransform* rect = Target();
    Extentions::CheckKillTween(tween, false);
    if (!rect) return;
    if (!show || !gameObject().ActiveInHierarchy()) {
        // A slide on an object that is not drawn would only run on behind the player's back.
        rect->SetAnchoredPosition(show ? anchoShow : anchoHide);
        return;
    }
    rect->SetAnchoredPosition(anchoHide);
    tween = engine::DOAnchorPos(*rect, anchoShow, duration).SetEase(engine::Ease::OutBack);
}

}  // namespace game
