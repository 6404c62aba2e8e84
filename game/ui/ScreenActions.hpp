#pragma once
// ScreenActions: the steps the result and reward screens share: going home, a screen's sound, the screen
// point of a label, and paying a reward through the fly-in.

#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/object/Math.hpp"
#include "game/data/ItemStack.hpp"

namespace engine {
class GameObject;
}

namespace game {

/// Loads the home scene through the scene loader (behind its cover).
void LoadHomeScene();
/// Plays a screen's clip at full volume scale, when there is a clip and a sound manager.
void PlayScreenSound(const engine::AudioClipPtr& clip);
/// Where an object is on the screen (its rectangle's centre, in pixels): the start of a fly-in. Off a canvas,
/// its transform's position; the screen's origin without an object.
engine::Vec3 ScreenPointOf(const engine::GameObject* go);
/// Adds the stacks to the player's inventory.
void CreditItems(const std::vector<ItemStack>& stacks);
/// Flies the stacks' icons from `start` and credits them when the last lands (CollectionController); without
/// a fly-in in the run they are credited at once, so a reward is never lost to a missing animation.
void PayWithFlyIn(const std::vector<ItemStack>& stacks, engine::Vec3 start);
void PayWithFlyIn(const ItemStack& stack, engine::Vec3 start);
/// The notice that a rewarded ad was not available or not watched to the end.
void ShowAdNotLoaded();

}  // namespace game
