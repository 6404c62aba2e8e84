/*
 * Builds a level's object tree from a template, fills its rooms with content and answers questions
 * about them. Instantiate creates the rooms; LoadDataBase or LoadDataSave then gives each its
 * cell, from the layout or from a save. Both match cells to rooms by position in `lstRoom`, so
 * that list's order is shared state the loaders depend on. The lookups turn grid cells into rooms
 * for unlocking, and IsWon scans the characters still listed in them.
 */
#include "game/gameplay/LevelGame.hpp"

#include <fmt/format.h>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/RoomLook.hpp"
#include "game/rules/Grid.hpp"
#include "game/rules/LevelGameTemplate.hpp"
#include "game/rules/Victory.hpp"

namespace game {

// Creates the level object, a "RoomRoot" child and one room object per template entry below it.
// The rooms are placed and given their look but hold no cell content until one of the two loaders
// runs.
LevelGame& LevelGame::Instantiate(const LevelGameTemplate& tpl, engine::Transform* parent) {
    engine::GameObject& go = engine::GameObject::Create(tpl.name.empty() ? "LevelGame" : tpl.name, parent);
    auto& levelGame = go.AddComponent<LevelGame>();
    levelGame.level = tpl.level;
    levelGame.levelData = tpl.levelData;
    engine::GameObject& root = engine::GameObject::Create("RoomRoot", &go.transform());
    levelGame.roomRoot = engine::Ref<engine::GameObject>(&root);
    for (const RoomTemplate& rt : tpl.lstRoom) {
        engine::GameObject& roomObject = engine::GameObject::Create(
            fmt::format("Room_{}_{}", rt.indexRoom.x, rt.indexRoom.y), &root.transform());
        roomObject.transform().SetLocalPosition(tpl.RoomPosition(rt));
        auto& room = roomObject.AddComponent<Room>();
        room.SetIndexRoom(rt.indexRoom);
        room.SetType(rt.type);
        room.posHero = rt.posHero;
        room.posNormal = rt.posNormal;
        room.posSpace = rt.posSpace;
        room.posOpenRight = rt.posOpenRight;
        room.posOpenLeft = rt.posOpenLeft;
        room.SetLevel(&levelGame);
        const CellData* cell = tpl.levelData.GetCellDataByXY(rt.indexRoom.x, rt.indexRoom.y);
        // A room without a matching cell in the layout counts as an ordinary one, not as two by
        // two.
        const bool twoByTwo = cell && cell->type == CellDataType::BIG_BR;
        RoomLook::Build(room, twoByTwo);
        room.SetUnLock(rt.isUnLock);
        // Keeps the template's order, which the loaders rely on: entry i receives the i-th room
        // cell or the i-th saved cell. Sorting or filtering this list would put content into the
        // wrong rooms.
        levelGame.lstRoom.emplace_back(&room);
    }
    return levelGame;
}

engine::Transform* LevelGame::RoomRoot() const {
    engine::GameObject* root = roomRoot.Get();
    return root ? &root->transform() : nullptr;
}

void LevelGame::LoadDataBase() {
    size_t i = 0;
    for (const RowData& row : levelData.lstLevelRow) {
        for (const CellData& cell : row.lstCellLevel) {
            // Cells that aren't rooms are skipped without advancing `i`. A row of room, other,
            // room therefore fills entries 0 and 1, not 0 and 2.
            if (!IsRoomCell(cell.type)) continue;
            if (i >= lstRoom.size()) {
                // A layout with more room cells than the template has rooms: the rest have nowhere to go.
                engine::Log::Error(
                    fmt::format("[LevelGame] level {}: the layout has more rooms than the {} "
                                "the template holds; the rest stay empty",
                                level, lstRoom.size()));
                return;
            }
            if (Room* room = lstRoom[i].Get()) room->Show(cell);
            // Advances even when the room's reference is empty, so one lost room doesn't shift the
            // content of those after it.
            ++i;
        }
    }
}

void LevelGame::LoadDataSave(const std::vector<CellData>& lstCellData) {
    if (lstCellData.size() > lstRoom.size()) {
        engine::Log::Warning(
            fmt::format("[LevelGame] level {}: the save lists {} rooms, the level has {}; the "
                        "extra ones are left out",
                        level, lstCellData.size(), lstRoom.size()));
    }
    // Saved cells pair with rooms one to one, without the room-cell filter of LoadDataBase, so the
    // list must hold room cells only, in `lstRoom` order. With a shorter save, the remaining rooms
    // aren't shown any content here.
    for (size_t i = 0; i < lstCellData.size() && i < lstRoom.size(); ++i) {
        if (Room* room = lstRoom[i].Get()) room->Show(lstCellData[i]);
    }
}

// Matches only a room's own index. For a cell that may be another part of a larger room, use
// GetRoomByIndexCell, which first maps the cell to its room's index.
Room* LevelGame::GetRoomByIndex(CellIndex index) const {
    for (const auto& r : lstRoom) {
        if (Room* room = r.Get(); room && room->IndexRoom() == index) return room;
    }
    return nullptr;
}

Room* LevelGame::GetRoomByIndexCell(CellIndex index) const {
    const std::optional<CellIndex> room = rules::RoomCellOf(levelData, index);
    return room ? GetRoomByIndex(*room) : nullptr;
}

Room* LevelGame::GetRoomByRoomAndDirection(const Room& room, Direction direction) const {
    return GetRoomByIndexCell(room.GetIndexCellByDirection(direction));
}

// Cells that lead to no room, for example beyond the castle's edge, are skipped. The method is
// const because it changes the rooms, not the level's own fields.
void LevelGame::UnLockByRoom(const Room& room) const {
    for (const CellIndex& cell : rules::UnlockCells(room.Type(), room.IndexRoom())) {
        if (Room* r = GetRoomByIndexCell(cell)) r->SetUnLock(true);
    }
}

// Looks for a single character that still blocks the win condition and stops at the first one
// found. With no such character, or no rooms at all, the level counts as won.
bool LevelGame::IsWon() const {
    const LevelWinCodition codition = levelData.codition;
    for (const auto& r : lstRoom) {
        const Room* room = r.Get();
        if (!room) continue;
        for (const auto& c : room->LstCharBase()) {
            const CharBase* ch = c.Get();
            if (!ch || !rules::BlocksVictory(codition, ch->Kind())) continue;
            // Only enemies block a victory; a beaten one has left its list, and a dead one never counts.
            const auto* enemy = KindCast<EnemyNormal>(ch);
            // A blocking character that can't be cast to EnemyNormal has no death state to ask
            // here, so it keeps the level open.
            if (!enemy || !enemy->IsDead()) return false;
        }
    }
    return true;
}

}  // namespace game
