/*
 * Wires a close button to the popup frame above it, so that a click hides the frame and then asks
 * for an interstitial ad.
 */
#include "game/ui/widgets/ButtonClose.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/services/GameAds.hpp"
#include "game/ui/FrameBase.hpp"

namespace game {

void ButtonClose::Awake() {
    if (!btn_Close) btn_Close = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!frame) frame = engine::Ref<FrameBase>(gameObject().GetComponentInParent<FrameBase>());
    engine::Ref<ButtonClose> self(this);
    if (engine::Button* button = btn_Close.Get())
        button->onClick.AddListener([self] {
            if (self) self->Close();
        });
}

void ButtonClose::Close() {
    FrameBase* owner = frame.Get();
    // Without a frame the click does nothing, and no ad is asked for either.
    if (!owner) return;
    owner->Hide();
    if (GameAds* ads = GameAds::Find()) ads->ShowInterstitial(PLACEMENT);
}

}  // namespace game
