#pragma once
// CellDataType: what stands in one cell of a level layout. Layouts and level saves store the integers.

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The kind of a layout cell: a hole, a one-cell room, an unbound cell or a quarter of a two-by-two room.
enum class CellDataType : int {
    NONE = 0,      // no room; a hole in the castle
    NORMAL = 1,    // a one-cell room
    INACTIVE = 2,  // not bound to a room by the layout
    BIG_TL = 3,
    BIG_TR = 4,
    BIG_BL = 5,
    BIG_BR = 6,  // carries the two-by-two room's characters and its index
};

/// The enumerator's name ("BIG_BR"), or the bare integer for a value that names nothing.
std::string ToString(CellDataType type);
/// The type of that exact name; none for an unknown name.
std::optional<CellDataType> ParseCellDataType(std::string_view name);
bool IsDefined(CellDataType type);

/// True for the cells a room is bound to (and the only cells whose characters are shown).
constexpr bool IsRoomCell(CellDataType type) {
    return type == CellDataType::NORMAL || type == CellDataType::BIG_BR;
}

}  // namespace game
