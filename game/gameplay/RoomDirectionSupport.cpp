/*
 * Works out how a one-cell room touches another by looking up the difference of their indices in
 * one of two fixed tables, chosen by the other room's type. The overload for rooms only unpacks
 * types and indices, so both entry points follow one rule. The y index grows downwards.
 */
#include "game/gameplay/RoomDirectionSupport.hpp"

#include <array>
#include <cstdint>

#include "game/gameplay/Room.hpp"

namespace game {
namespace {

struct Touch {
    std::int64_t dx;
    std::int64_t dy;
    RoomDirection direction;
};

constexpr std::array kToNormal{
    Touch{0, -1, RoomDirection::NOR_NOR_TOP},
    Touch{0, 1, RoomDirection::NOR_NOR_BOT},
    Touch{1, 0, RoomDirection::NOR_NOR_RIGHT},
    Touch{-1, 0, RoomDirection::NOR_NOR_LEFT},
};

// A two-by-two target is indexed by its bottom-right cell, hence the lopsided offsets. A target at
// (3, 3) covers columns 2-3 and rows 2-3; an own room at (2, 1) lies above column 2 and gives (1,
// 2), NOR_BIG_TOP_0.
constexpr std::array kToBig{
    Touch{1, 2, RoomDirection::NOR_BIG_TOP_0},    Touch{0, 2, RoomDirection::NOR_BIG_TOP_1},
    Touch{1, -1, RoomDirection::NOR_BIG_BOT_0},   Touch{0, -1, RoomDirection::NOR_BIG_BOT_1},
    Touch{-1, 1, RoomDirection::NOR_BIG_RIGHT_0}, Touch{-1, 0, RoomDirection::NOR_BIG_RIGHT_1},
    Touch{2, 1, RoomDirection::NOR_BIG_LEFT_0},   Touch{2, 0, RoomDirection::NOR_BIG_LEFT_1},
};

template <size_t N>
RoomDirection Find(const std::array<Touch, N>& table, std::int64_t dx, std::int64_t dy) {
    for (const Touch& t : table) {
        // Only exact differences match, so diagonal, overlapping and distant rooms end in NONE.
        if (t.dx == dx && t.dy == dy) return t.direction;
    }
    return RoomDirection::NONE;
}

}  // namespace

RoomDirection RoomDirectionSupport::GetDirection(RoomType type, CellIndex index, RoomType otherType,
                                                 CellIndex otherIndex) {
    // The relation is one-way: NORMAL beside BIG has a direction, BIG beside NORMAL gives NONE.
    if (type != RoomType::NORMAL) return RoomDirection::NONE;
    // Authored indices may be anything; the difference is taken in 64 bits so it cannot overflow.
    const std::int64_t dx = std::int64_t{otherIndex.x} - index.x;
    const std::int64_t dy = std::int64_t{otherIndex.y} - index.y;
    if (otherType == RoomType::BIG) return Find(kToBig, dx, dy);
    if (otherType == RoomType::NORMAL) return Find(kToNormal, dx, dy);
    return RoomDirection::NONE;
}

RoomDirection RoomDirectionSupport::GetDirectionOtherRoom(const Room& room, const Room& roomOther) {
    return GetDirection(room.Type(), room.IndexRoom(), roomOther.Type(), roomOther.IndexRoom());
}

}  // namespace game
