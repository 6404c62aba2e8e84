#pragma once
// GameplayState: compact JSON views of the hero and the castle, for the script interface's `state` line.

#include <nlohmann/json_fwd.hpp>

namespace game {

class HeroMain;
class LevelGame;

/// {"room":[x,y],"power":21,"status":"IDLE","pos":[wx,wy],"weapon":"WEAPON01_2","skin":"Skin_00",
///  "bag":[{"itemID":"Weapon_1_0","amount":1}]}; "room" is null while the hero is between rooms.
nlohmann::ordered_json HeroStateJson(const HeroMain& hero);

/// {"level":3,"levelLoad":3,"codition":"KILLBOSS","rooms":[{"index":[x,y],"type":"NORMAL","pos":[wx,wy],
///  "unlocked":true,"active":true,"chars":[{"id":"ENEMY0_1","kind":"enemy","power":5}]}]}, rooms in castle
/// order, characters front first; kind is "enemy", "boss", "weapon", "harmful" (or "char").
nlohmann::ordered_json LevelStateJson(const LevelGame& level, int levelLoad);

}  // namespace game
