#pragma once
// LevelGameSave: the snapshot of a level in progress, and its file form "GameLevelSave.dat".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/data/ItemStack.hpp"
#include "game/rules/CellData.hpp"
#include "game/rules/CellIndex.hpp"

namespace game {

/// One level in progress: the level number it was taken from (-1: none in progress), one cell per room in
/// castle order (the hero's entry first in its own room), the hero's skin, weapon and bag, and the unlocked
/// rooms in castle order.
struct LevelGameSave {
    int Level = -1;
    std::vector<CellData> LstCellData;
    ItemID SkinID = ItemID::NONE;
    CharID WeaponID = CharID::NONE;
    std::vector<ItemStack> lstItemBag;
    std::vector<CellIndex> lstRoomUnLock;

    bool operator==(const LevelGameSave&) const = default;
};

/// One JSON object on a single line, keys in field order, enumerations as their numbers:
/// {"Level":0,"LstCellData":[{"type":1,"lstCharData":[{"charID":1,"power":5}]}],"SkinID":10,
///  "WeaponID":0,"lstItemBag":[{"itemID":110,"amount":1}],"lstRoomUnLock":[{"x":0,"y":1}]}
std::string WriteLevelGameSave(const LevelGameSave& save);

/// Reads the file form. Keys may come in any order and unknown keys are ignored; a missing key, or one whose
/// value has the wrong type, keeps its default, and a list entry of the wrong type reads as a default entry.
/// Whole numbers outside the int range are held at its limits. None, with `error` saying why, when the text
/// is not JSON or not a JSON object.
std::optional<LevelGameSave> ReadLevelGameSave(std::string_view text, std::string* error = nullptr);

}  // namespace game
