#pragma once
// GameplayState: compact JSON views of the hero and the castle, for the script interface's `state` line.

#include <string>

namespace game {

class HeroMain;
class LevelGame;

/// {"room":[x,y],"power":21,"status":"IDLE","pos":[wx,wy],"weapon":"WEAPON01_2","skin":"Skin_00",
///  "bag":[{"itemID":"Weapon_1_0","amount":1}]}; "room" is null while the hero is between rooms.
std::string HeroStateJson(const HeroMain& hero);
/// The same for the first active hero of the loaded scenes; "null" without one.
std::string HeroStateJson();

/// {"level":3,"levelLoad":3,"codition":"KILLBOSS","rooms":[{"index":[x,y],"type":"NORMAL","pos":[wx,wy],
///  "unlocked":true,"active":true,"chars":[{"id":"ENEMY0_1","kind":"enemy","power":5}]}]}, rooms in castle
/// order, characters front first; kind is "enemy", "boss", "weapon", "harmful" (or "char").
std::string LevelStateJson(const LevelGame& level, int levelLoad);
/// The same for the first active castle of the loaded scenes; "null" without one.
std::string LevelStateJson(int levelLoad);

}  // namespace game
