#pragma once
// Fight: the shared plan of every fight animation. A fight is one animation authored for a pair: the hero
// stands at the origin facing +x, the enemy's skeleton draws its creature in front of him (its root at
// +ENEMY_X, mirrored), and both skeletons play the animation of the same name at the same time, so the beats
// below line up.

#include <string>

namespace chargen {

/// How far in front of the shared origin an enemy's skeleton draws the creature (a boss-sized family sets
/// its own).
inline constexpr float ENEMY_X = 1.2f;

/// The beats, in seconds from the start.
struct FightBeats {
    static constexpr float WIN_DURATION = 1.5f;
    static constexpr float LOSE_DURATION = 1.7f;
    static constexpr float HIT1 = 0.25f;          // the hero's first blow lands
    static constexpr float WIN_COUNTER = 0.65f;   // the enemy strikes back; the hero blocks
    static constexpr float WIN_HIT2 = 1.05f;      // the hero's finishing blow
    static constexpr float LOSE_COUNTER = 0.55f;  // the enemy strikes back and hurts
    static constexpr float LOSE_HIT2 = 0.9f;      // the hero's second blow, which does nothing
    static constexpr float LOSE_HEAVY = 1.1f;     // the enemy's finishing blow
};

/// Where the hero stands when a fight ends: a step forward after a win, knocked back after a defeat.
inline constexpr float WIN_END_X = 0.3f;
inline constexpr float LOSE_END_X = -0.7f;

/// The point of an enemy family the hero's blows aim at, in the hero's space.
struct Target {
    float x, y;
};
Target TargetOf(int enemyFamily);

/// "enemy2", true, 1 -> "enemy2/enemy2_win_weapon01".
std::string FightName(int enemyFamily, bool win, int weaponFamily);
/// "punch", "sword", ... : the prefix of the hero's hit events for a weapon family; bare hands finish with
/// a kick.
std::string HitEvent(int weaponFamily, bool finish);

inline constexpr int ENEMY_FAMILIES = 5;
inline constexpr int WEAPON_FAMILIES = 5;

}  // namespace chargen
