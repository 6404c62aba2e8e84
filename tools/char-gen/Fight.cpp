/*
 * Holds the lookups both sides of a fight share: where blows aim, what an animation is called and
 * which hit event it fires.
 */
#include "tools/char-gen/Fight.hpp"

namespace chargen {

Target TargetOf(int enemyFamily) {
    static const Target targets[ENEMY_FAMILIES] = {
        {0.72f, 0.32f},  // slime: low
        {0.75f, 0.6f},   // goblin
        {0.78f, 0.8f},   // skeleton
        {0.85f, 1.0f},   // dragon: its head comes down to the hero
        {0.8f, 1.1f},    // demon lord
    };
    // Any family outside 0 to 4 gets the slime's target instead of reading past the table.
    return targets[(enemyFamily >= 0 && enemyFamily < ENEMY_FAMILIES) ? enemyFamily : 0];
}

std::string FightName(int enemyFamily, bool win, int weaponFamily) {
    const std::string e = "enemy" + std::to_string(enemyFamily);
    return e + "/" + e + (win ? "_win" : "_lose") + "_weapon0" + std::to_string(weaponFamily);
}

std::string HitEvent(int weaponFamily, bool finish) {
    static const char* names[WEAPON_FAMILIES] = {"punch", "sword", "spear", "hammer", "gun"};
    // Tested before the table, which knows bare hands only as a punch.
    if (weaponFamily == 0 && finish) return "kick_Finish";
    const std::string base = names[(weaponFamily >= 0 && weaponFamily < WEAPON_FAMILIES) ? weaponFamily : 0];
    return base + (finish ? "_Finish" : "_Normal");
}

}  // namespace chargen
