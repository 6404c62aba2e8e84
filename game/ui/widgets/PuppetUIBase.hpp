#pragma once
// PuppetUIBase: the game's handle on a skeleton drawn in a screen: named animations, the idle one, skins.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "engine/skeleton/AnimationListeners.hpp"

namespace game {

class SkeletonGraphic;

/// Over one SkeletonGraphic (`animmation`: the one on this object, or on the object named "animmation"
/// below it, unless set). `evtComplate` is a one-shot: the next completion of any animation of the skeleton
/// runs it and clears it; Stop(), deactivation and destruction clear it without running it.
class PuppetUIBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Authored.
    engine::Ref<SkeletonGraphic> animmation;
    std::string animIdle = "idle";
    /// Slot names the screens that dress the puppet leave alone, and the slots that show weapons.
    std::vector<std::string> ignoreSlots;
    std::vector<std::string> lstSlotWeapon;

    Callback evtComplate;

    SkeletonGraphic* AnimSke() const { return animmation.Get(); }
    const std::string& StrAnimIdle() const { return animIdle; }

    /// Plays `animationName` on track 0 (the only track screens use, whatever `trackIndex` says), looping or
    /// once; `callBack` at every completion of that entry (each loop of a looping one). Without a skeleton,
    /// `callBack` runs at once, so flows waiting for the animation go on.
    void SetAnim(int trackIndex, std::string_view animationName, bool loop, Callback callBack = {});
    /// SetAnim with `animIdle`.
    void AnimIdle(int trackIndex, bool loop, Callback callBack = {}) {
        SetAnim(trackIndex, animIdle, loop, std::move(callBack));
    }
    /// Clears `evtComplate`.
    void Stop() { evtComplate = nullptr; }
    /// The skeleton's skin of that name (logged and unchanged when there is none).
    void AddSkin(std::string_view skinName);

protected:
    void Awake() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    void OnAnyComplete();

    engine::AnimationListeners<>::Id completeListener = 0;
};

}  // namespace game
