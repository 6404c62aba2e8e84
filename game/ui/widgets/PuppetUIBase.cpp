/*
 * Lets screens play animations and change skins on a skeleton graphic. Awake hooks one listener on
 * the whole animation state, which fires the one-shot evtComplate; SetAnim hooks its callback on
 * just the entry it starts. The two are independent, and Stop affects only the one-shot.
 */
#include "game/ui/widgets/PuppetUIBase.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "engine/skeleton/TrackEntry.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"

namespace game {

namespace {
constexpr int UI_TRACK = 0;
}

void PuppetUIBase::Awake() {
    if (!animmation) animmation = engine::Ref<SkeletonGraphic>(GetComponent<SkeletonGraphic>());
    if (!animmation) animmation = FindNamed<SkeletonGraphic>(gameObject(), "animmation");
    SkeletonGraphic* graphic = animmation.Get();
    if (!graphic) return;
    engine::Ref<PuppetUIBase> self(this);
    // The id is kept so that OnDestroy can remove exactly this listener; the reference covers a
    // completion that arrives when the puppet is gone.
    completeListener = graphic->GetAnimationState().Complete().Add([self](engine::TrackEntry&) {
        if (self) self->OnAnyComplete();
    });
}

void PuppetUIBase::OnDestroy() {
    Stop();
    // Looked up again because the graphic may have been destroyed before the puppet.
    if (SkeletonGraphic* graphic = animmation.Get())
        graphic->GetAnimationState().Complete().Remove(completeListener);
}

void PuppetUIBase::OnAnyComplete() {
    // Cleared before it runs: the callback may set the next one-shot.
    if (Callback once = std::exchange(evtComplate, nullptr)) once();
}

void PuppetUIBase::SetAnim(int /*trackIndex*/, std::string_view animationName, bool loop, Callback callBack) {
    SkeletonGraphic* graphic = animmation.Get();
    if (!graphic) {
        if (callBack) callBack();
        return;
    }
    engine::TrackEntry& entry = graphic->GetAnimationState().SetAnimation(UI_TRACK, animationName, loop);
    // Hooked on the entry rather than the state, so completions of other animations do not run it.
    if (callBack) entry.Complete().Add([callBack = std::move(callBack)](engine::TrackEntry&) { callBack(); });
}

void PuppetUIBase::AddSkin(std::string_view skinName) {
    if (SkeletonGraphic* graphic = animmation.Get()) {
        engine::Skeleton& skeleton = graphic->GetSkeleton();
        // The slots are reset only when the skin was found, so an unknown name leaves the current
        // pose alone.
        if (skeleton.SetSkin(skinName)) skeleton.SetSlotsToSetupPose();
    }
}

}  // namespace game
