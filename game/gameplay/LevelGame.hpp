#pragma once
// LevelGame: the live castle of one level: its rooms on the grid of the layout, and the grid's questions.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Ref.hpp"
#include "game/rules/CellData.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/Direction.hpp"
#include "game/rules/LevelGameData.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Room;
struct LevelGameTemplate;

/// The castle object, made from a level template with all its rooms (children of `RoomRoot`) already in
/// place; filled with characters by LoadDataBase or LoadDataSave. Destroying it destroys rooms, characters
/// and the hero standing in a room.
class LevelGame : public engine::Component {
public:
    /// Builds the castle of `tpl` under `parent` (the scene root when null): one room per authored room, in
    /// the template's order, each at its place on the grid, with its look and its start lock. The rooms are
    /// still empty.
    static LevelGame& Instantiate(const LevelGameTemplate& tpl, engine::Transform* parent = nullptr);

    // Authored.
    int level = 0;
    LevelGameData levelData;
    engine::Ref<engine::GameObject> roomRoot;
    std::vector<engine::Ref<Room>> lstRoom;  // row-major order of the cells the rooms are bound to

    int Level() const { return level; }
    const LevelGameData& LevelData() const { return levelData; }
    engine::Transform* RoomRoot() const;
    const std::vector<engine::Ref<Room>>& LstRoom() const { return lstRoom; }

    /// Fills the rooms from the layout: the i-th NORMAL or BIG_BR cell (rows from the top, cells from the
    /// left) goes to the i-th room. Call it outside a construction scope: the characters must be awake when
    /// their rooms show them.
    void LoadDataBase();
    /// Fills the rooms from a level save: the i-th cell goes to the i-th room. Cells beyond the last room
    /// (a save of an older layout) are left out with a warning.
    void LoadDataSave(const std::vector<CellData>& lstCellData);

    /// The first room bound to `index`, or none.
    Room* GetRoomByIndex(CellIndex index) const;
    /// The room covering cell `index` (any quarter of a two-by-two room gives that room), or none.
    Room* GetRoomByIndexCell(CellIndex index) const;
    /// The room next to `room` in `direction`, or none.
    Room* GetRoomByRoomAndDirection(const Room& room, Direction direction) const;
    /// Unlocks the rooms around `room`: the four neighbours of a NORMAL room, the eight cells around a BIG
    /// one; other room types unlock nothing. Never locks.
    void UnLockByRoom(const Room& room) const;
    /// The victory test over the rooms' lists: no living character left that the level's condition counts
    /// (no boss for KILLBOSS, no enemy for KILLALLENEMY).
    bool IsWon() const;
};

}  // namespace game
