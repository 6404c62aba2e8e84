#pragma once
// BagFrame: the bag of the level in play: the items the hero collected, newest first, and the weapons among
// them the hero can take up again.

#include <functional>
#include <optional>
#include <vector>

#include "engine/object/Ref.hpp"
#include "game/data/ItemStack.hpp"
#include "game/ui/FrameBase.hpp"

namespace game {

class BagView;

/// Pushed by the play screen's bag button. Each show fills the slots from the hero's bag, the item collected
/// last in the first slot; slots past the items stay empty. Outside a level (no play flow or no hero) it
/// closes at once.
class BagFrame : public FrameBase {
public:
    /// Authored: the slots, every BagView below the frame in hierarchy order unless set.
    std::vector<engine::Ref<BagView>> lstBagView;

    void OnShow(std::function<void()> onCompleted, bool instant) override;
    /// The hero's bag item at `index`, or none when there is none there (or no hero).
    std::optional<ItemStack> GetItemStackByIndex(int index) const;

protected:
    void Awake() override;
};

}  // namespace game
