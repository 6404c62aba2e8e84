/*
 * Small helpers that screens call to change scene, play a clip, find a screen point, pay out items
 * or post a notice. They keep no state and look up the manager they need on each call. Both
 * PayWithFlyIn forms end in CreditItems, either directly or as the callback given to the fly-in.
 */
#include "game/ui/ScreenActions.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/core/SoundManager.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/CollectionController.hpp"

namespace game {

void LoadHomeScene() {
    if (SceneManagerLoad* loader = SceneManagerLoad::Instance())
        loader->LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
}

void PlayScreenSound(const engine::AudioClipPtr& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Find()) sound->PlaySound(clip, 1);
}

engine::Vec3 ScreenPointOf(const engine::GameObject* go) {
    engine::Vec2 centre;
    // The centre is used only when ScreenCenterOf reports success, with z set to 0; otherwise the
    // transform decides.
    if (go && engine::ScreenCenterOf(*go, centre)) return {centre.x, centre.y, 0};
    return go ? go->transform().Position() : engine::Vec3{};
}

void CreditItems(const std::vector<ItemStack>& stacks) {
    DataManager* data = DataManager::Instance();
    if (PlayerData* player = data ? data->PlayerData() : nullptr) player->AddItem(stacks);
}

void PayWithFlyIn(const std::vector<ItemStack>& stacks, engine::Vec3 start) {
    CollectionController* flyIn = CollectionController::Find();
    if (!flyIn) {
        CreditItems(stacks);
        return;
    }
    // The callback owns a copy of the stacks, because the caller's vector may be gone by the time
    // it runs.
    flyIn->StartCollection(stacks, start, [stacks] { CreditItems(stacks); });
}

void PayWithFlyIn(const ItemStack& stack, engine::Vec3 start) {
    CollectionController* flyIn = CollectionController::Find();
    if (!flyIn) {
        CreditItems({stack});
        return;
    }
    flyIn->StartCollection(stack, start, [stack] { CreditItems({stack}); });
}

void ShowAdNotLoaded() {
    EventDispatcher::Dispatch(EventKey::Notice(NoticeText::AD_NOT_LOADED));
}

}  // namespace game
