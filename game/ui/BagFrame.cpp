/*
 * Fills the bag's slots from the hero's collected items each time the frame is shown. Awake
 * gathers the slots and links each one to this frame; OnShow then hands every slot its stack, or
 * none.
 */
#include "game/ui/BagFrame.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/ui/BagView.hpp"

namespace game {

namespace {

HeroMain* CurrentHero() {
    GamePlayManager* play = GamePlayManager::Find();
    return play ? play->Hero() : nullptr;
}

}  // namespace

void BagFrame::Awake() {
    FrameBase::Awake();
    if (lstBagView.empty()) {
        std::vector<BagView*> slots;
        gameObject().GetComponentsInChildren(slots, true);
        for (BagView* slot : slots) lstBagView.emplace_back(slot);
    }
    for (const auto& slot : lstBagView)
        if (BagView* view = slot.Get()) view->Init(*this);
}

void BagFrame::OnShow(std::function<void()> onCompleted, bool instant) {
    FrameBase::OnShow(std::move(onCompleted), instant);
    const HeroMain* hero = CurrentHero();
    if (!hero) {
        // The base show has already run by now, so the frame is closed again at once. The slots
        // keep what they last held.
        Hide({}, true);
        return;
    }
    const int count = static_cast<int>(hero->LstItemBag().size());
    // The index runs backwards: with 3 items, slot 0 asks for index 2, slot 2 for index 0, and
    // slot 3 for -1, which yields no stack.
    for (size_t k = 0; k < lstBagView.size(); ++k)
        if (BagView* view = lstBagView[k].Get())
            view->Show(GetItemStackByIndex(count - 1 - static_cast<int>(k)));
}

std::optional<ItemStack> BagFrame::GetItemStackByIndex(int index) const {
    const HeroMain* hero = CurrentHero();
    if (!hero || index < 0) return std::nullopt;
    const std::vector<ItemStack>& bag = hero->LstItemBag();
    if (index >= static_cast<int>(bag.size())) return std::nullopt;
    return bag[static_cast<size_t>(index)];
}

}  // namespace game
