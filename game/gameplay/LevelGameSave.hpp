#pragma once
// LevelGameSave: the snapshot of a level in progress, and its file form "GameLevelSave.dat".

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/data/ItemStack.hpp"
#include "game/rules/CellData.hpp"
#include "game/rules/CellIndex.hpp"

namespace engine {
class RecordFile;
class RecordHealth;
class RecordIssues;
}  // namespace engine

namespace game {

/// The longest lists the reader takes: characters in one cell, stacks in the bag. Cells and unlocked rooms
/// take the general list limit (engine::record::MAX_LIST). A longer list keeps its default and is noted.
inline constexpr std::size_t MAX_SAVE_CELL_CHARS = 1000;
inline constexpr std::size_t MAX_SAVE_BAG = 1000;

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

/// Reads the file form. Keys may come in any order and unknown keys are ignored; a missing key keeps its
/// default. A value that does not fit (another JSON type, a whole number outside the int range, a list
/// beyond its limit) keeps its default and is noted in `issues` with the field's name; a list entry that
/// does not fit reads as a default entry. None, with `error` saying why, when the text is not JSON (a number
/// such as 1e400 included) or not a JSON object.
std::optional<LevelGameSave> ReadLevelGameSave(std::string_view text, std::string* error = nullptr,
                                               engine::RecordIssues* issues = nullptr);

/// "GameLevelSave.dat" at `path` as a record file, with its log lines ("[DATA] Write file LevelSave
/// completed." ...); `health` as for any record file.
engine::RecordFile LevelGameSaveFile(std::filesystem::path path, engine::RecordHealth* health);
/// The save in `file`, or a new empty one (Level -1) when the file is missing or cannot be used (which the
/// record file logs, and keeps aside or leaves alone).
LevelGameSave LoadLevelGameSave(engine::RecordFile& file);

}  // namespace game
