#pragma once
// LevelGameTemplate: the authored template of one level's castle: its number, layout and rooms.

#include <string>
#include <vector>

#include "engine/object/Math.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/LevelGameData.hpp"
#include "game/rules/RoomTemplate.hpp"

namespace game {

/// What the live castle (`LevelGame`) is built from. `lstRoom` lists the rooms in row-major order of the
/// cells they are bound to, so room i is filled from the i-th NORMAL or BIG_BR cell.
struct LevelGameTemplate {
    std::string name;  // the asset name, e.g. "LevelGames/Level_000"
    int level = 0;
    LevelGameData levelData;
    std::vector<RoomTemplate> lstRoom;

    /// The first room bound to `index`, or none.
    const RoomTemplate* GetRoomByIndex(CellIndex index) const;
    /// The room's centre under the room root: the grid is centred on the origin with cells of
    /// RoomInfo::WIDTH_ROOM x RoomInfo::HIGH_ROOM, y up; a two-by-two room is centred on its four cells.
    engine::Vec2 RoomPosition(const RoomTemplate& room) const;
    /// The centre of one cell under the room root.
    engine::Vec2 CellPosition(CellIndex index) const;
};

}  // namespace game
