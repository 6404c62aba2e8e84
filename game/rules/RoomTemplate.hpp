#pragma once
// RoomTemplate: one room of a level template as authored: its cell, type, start lock and the points inside
// it.

#include "engine/object/Math.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/RoomType.hpp"

namespace game {

/// An authored room. Its cell is the one the layout binds it to (the bottom-right cell of a two-by-two room);
/// the points are local to the room's centre and default to those of a one-cell room.
struct RoomTemplate {
    CellIndex indexRoom;
    RoomType type = RoomType::NORMAL;
    bool isUnLock = false;                   // the start value; play only ever unlocks
    engine::Vec2 posHero{-1.2f, -1.5f};      // where the hero and the first enemy stand
    engine::Vec2 posNormal{1.2f, -1.5f};     // where the first other character stands
    engine::Vec2 posSpace{1.0f, 0.0f};       // step from one character to the next
    engine::Vec2 posOpenRight{2.5f, -1.5f};  // the right-hand door
    engine::Vec2 posOpenLeft{-2.5f, -1.5f};  // the left-hand door
};

}  // namespace game
