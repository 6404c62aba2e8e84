#pragma once
// PopupRewardFrame: a claim popup for a list of item stacks: take them, or take them doubled.

#include <functional>
#include <vector>

#include "engine/object/Ref.hpp"
#include "engine/object/Template.hpp"
#include "game/data/ItemStack.hpp"
#include "game/ui/FrameBase.hpp"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class ItemStackView;

/// The stacks offered are set before it shows, through the push's option:
///     frames.Push<PopupRewardFrame>([&](PopupRewardFrame& f) { f.lstItemStackView = stacks; });
/// Each show lays out one item view per stack under `containt` (views are reused from show to show). A claim
/// flies each stack from the frame's place and credits it when it lands, then hides the frame; the ad claim
/// does the same with every amount doubled (no ad is asked for here). One claim per showing.
class PopupRewardFrame : public FrameBase {
public:
    // Authored.
    /// The item view each stack is shown with ("Frames/ItemStackView").
    engine::Ref<const engine::Template> prefItemStackView;
    /// The stacks offered.
    std::vector<ItemStack> lstItemStackView;
    /// The parent of the views; the object named "containt" below the frame unless set.
    engine::Ref<engine::GameObject> containt;
    /// Canvas units between the centres of neighbouring views; the row is centred in `containt`.
    float spacing = 196;
    engine::Ref<engine::Button> claim;
    engine::Ref<engine::Button> adsClaim;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// One view per stack offered; views left over from a longer list are hidden.
    void OnStart();
    void BtnClaim();
    void BtnClaimAds();

    /// The views shown now, in the order of the stacks.
    std::vector<ItemStackView*> Views() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void ReadFields(const engine::AuthoredValues& values) override;

private:
    void Claim(int times);

    std::vector<engine::Ref<ItemStackView>> views;
    bool connected = false;
    bool claimed = false;
};

}  // namespace game
