#include "game/rules/LevelGameTemplate.hpp"

#include "game/rules/RoomInfo.hpp"

namespace game {

const RoomTemplate* LevelGameTemplate::GetRoomByIndex(CellIndex index) const {
    for (const auto& room : lstRoom) {
        if (room.indexRoom == index) return &room;
    }
    return nullptr;
}

engine::Vec2 LevelGameTemplate::CellPosition(CellIndex index) const {
    const float midCol = (static_cast<float>(levelData.AmountCol()) - 1.0f) / 2.0f;
    const float midRow = (static_cast<float>(levelData.AmountRow()) - 1.0f) / 2.0f;
    return {(static_cast<float>(index.x) - midCol) * RoomInfo::WIDTH_ROOM,
            (midRow - static_cast<float>(index.y)) * RoomInfo::HIGH_ROOM};
}

engine::Vec2 LevelGameTemplate::RoomPosition(const RoomTemplate& room) const {
    engine::Vec2 pos = CellPosition(room.indexRoom);
    const CellData* cell = levelData.GetCellDataByXY(room.indexRoom.x, room.indexRoom.y);
    if (cell && cell->type == CellDataType::BIG_BR) {
        // Half a cell to the left and half a cell up: the middle of the block whose bottom-right cell this
        // is.
        pos += engine::Vec2{-RoomInfo::WIDTH_ROOM / 2.0f, RoomInfo::HIGH_ROOM / 2.0f};
    }
    return pos;
}

}  // namespace game
