#pragma once
// SpinArrow: the lucky wheel's fixed pointer, which knows the segment under it and lights it as it passes.

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"

namespace game {

class ItemStackView;

/// A segment's "collider" is its sector of the wheel: the segments are the views of `segments` (set by the
/// wheel's frame), each turned so that its own up points through the middle of its sector, and the segment
/// under the pointer is the one whose up, in the canvas, is nearest to `pointerAngle` (0: the pointer stands
/// at the top of the wheel). Every frame the pointer looks again; entering another segment dims the one it
/// leaves, plays `audioSound` when `onSound`, and runs the enter callback.
class SpinArrow : public engine::Component {
public:
    // Authored.
    engine::AudioClipPtr audioSound;
    bool onSound = true;
    /// Where the pointer stands around the wheel, in degrees counter-clockwise from the top.
    float pointerAngle = 0;

    /// The segments the pointer can be over.
    std::vector<engine::Ref<ItemStackView>> segments;

    /// The segment under the pointer (none before the first look, or without segments).
    ItemStackView* ViewCol() const { return viewCol.Get(); }
    void SetCallbackEnter(std::function<void()> callback) { callbackcEnter = std::move(callback); }
    /// Looks at once (the wheel may have jumped since the last frame); true when another segment was entered.
    bool Detect();

    /// The index of the segment whose up angle (degrees, counter-clockwise) is nearest to `pointer`; the
    /// first of two equally near; -1 for none.
    static int NearestSegment(const std::vector<float>& upAngles, float pointer);

protected:
    void LateUpdate() override;

private:
    /// What entering `view` does.
    void Enter(ItemStackView& view);

    std::function<void()> callbackcEnter;
    engine::Ref<ItemStackView> viewCol;
    // Scratch lists of every look, kept so that looking allocates nothing.
    std::vector<float> angles;
    std::vector<ItemStackView*> views;
};

}  // namespace game
