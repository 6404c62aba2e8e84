#pragma once
// PuppetComponents: the component types of the skeleton wrappers and the small scene behaviours beside them,
// for templates.

#include <memory>

namespace engine {
class Resources;
class SkeletonLibrary;
}  // namespace engine

namespace game {

/// Registers "PuppetBase", "HeroPuppet", "EnemyPuppet", "SoundAnimSp", "HeroSound", "Bell", "Display2Obj",
/// "EventSoundAttackManager" and "CastleManager" with their authored values: animation names and lists,
/// `skinWeapon`, sound tables ({"nameEvent", "sounds": [{"clip", "volume"}]}), clips by sound recipe name
/// ("Sounds/punch"), skeletons by asset name through `skeletons` (without a library those references stay
/// empty). Links to other objects are found by the components themselves when they wake: the puppets'
/// defaults, and for Display2Obj the children named like its fields ("objOn", "objOff", "btn_OnSelect").
/// Clips need the audio system to exist when the template is built.
void RegisterPuppetComponents(engine::Resources& resources,
                              std::shared_ptr<engine::SkeletonLibrary> skeletons = nullptr);

}  // namespace game
