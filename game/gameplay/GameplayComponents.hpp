#pragma once
// GameplayComponents: the component types of the castle, its characters and the hero, for templates.

namespace engine {
class Resources;
}

namespace game {

/// Registers "LevelGame", "Room", "CharBase", "EnemyNormal", "BossNormal", "WeaponBase", "HarmfulBase",
/// "HeroMain", "HeroMove" and "TextNumber" with their scalar authored fields. The game itself builds castles
/// and characters in code (LevelGame::Instantiate, CharFactory); templates can only name plain values, so
/// object links are left to code (a TextNumber without `txtNumber` takes the first TextMesh below it).
void RegisterGameplayComponents(engine::Resources& resources);

}  // namespace game
