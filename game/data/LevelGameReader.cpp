/*
 * Reads a level's JSON into its template: first the layout of rows, cells and characters, then the
 * rooms, whose points are checked against the layout cell they stand on. Faults come in two
 * weights. A bad value or entry is noted and replaced by a default or skipped, while a broken cap
 * fills `unusable` and ends the reading. ReadLevelGameTemplate then returns none, whereas
 * ReadLevelGameData, which reads a layout alone, notes the text and returns an empty layout.
 */
#include "game/data/LevelGameReader.hpp"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object/Resources.hpp"
#include "game/data/AssetReader.hpp"
#include "game/rules/RoomInfo.hpp"

namespace game {
namespace {

using detail::AssetReader;
using detail::FieldState;
using detail::Json;

// x is the column and y the row, both from 0: the third cell of the first row is "cell (2, 0)".
std::string CellName(size_t x, size_t y) {
    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// A cap broken: the text for `unusable`.
std::string Beyond(size_t count, std::string_view what, std::string_view where, int cap) {
    // With 40 cells in row 3 the text starts "row 3: 40 cells; a level holds at most"; an empty
    // `where` drops the colon too.
    return fmt::format("{}{}{} {}; a level holds at most {}", where, where.empty() ? "" : ": ", count, what,
                       cap);
}

// Powers are 32-bit and play negates them (a divide); INT_MIN has no negation, and a hero never starts
// below 0.
int ReadPower(const AssetReader& reader, const Json& entry, CharID id, const std::string& where) {
    const int power = reader.Int(entry, "power", 0, where);
    if (power == INT_MIN) {
        reader.Note(where, "power is below -2147483647; 0 kept");
        return 0;
    }
    // Only the hero is held to this: a power of -5 becomes 0 for the hero and stays -5 for any
    // other character.
    if (id == CharID::HERO && power < 0) {
        reader.Note(where, fmt::format("the hero's power {} is negative; 0 kept", power));
        return 0;
    }
    return power;
}

// A cell is returned in every case, so the caller has to look at `unusable` after each call to
// learn that the character cap was broken.
CellData ReadCell(const AssetReader& reader, const Json& node, const std::string& where,
                  std::string& unusable) {
    CellData cell;
    if (!node.is_object()) {
        reader.Note(where, "should be an object; read as an empty NORMAL cell");
        return cell;
    }
    reader.Enum(node, "type", where, ParseCellDataType, cell.type);
    const Json* chars = reader.Array(node, "lstCharData", where);
    if (!chars) return cell;
    // Counts the raw entries before reading them, so entries that would be skipped below count
    // towards the cap as well.
    if (chars->size() > static_cast<size_t>(LevelCaps::MAX_CHARS_PER_CELL)) {
        unusable = Beyond(chars->size(), "characters", where, LevelCaps::MAX_CHARS_PER_CELL);
        return cell;
    }
    for (const auto& entry : *chars) {
        if (!entry.is_object()) {
            reader.Note(where, "a character entry that is not an object is skipped");
            continue;
        }
        CharData data;
        // A character the asset names but nobody knows cannot be placed: it is left out of the cell.
        if (reader.Enum(entry, "charID", where, ParseCharID, data.charID) == FieldState::Bad) continue;
        // Must follow the reading of charID, because ReadPower applies a stricter rule to the
        // hero.
        data.power = ReadPower(reader, entry, data.charID, where);
        cell.Add(data);
    }
    return cell;
}

// Stops at the first cap broken, with `unusable` saying which; the data read so far is then of no use.
LevelGameData ReadLayout(const AssetReader& reader, const Json& node, std::string& unusable) {
    LevelGameData data;
    reader.Enum(node, "codition", "levelData", ParseLevelWinCodition, data.codition);
    const Json* rows = reader.Array(node, "lstLevelRow", "levelData");
    if (!rows) return data;
    // The cap is tested before the loop, so an oversized list is refused without reading a single
    // row.
    if (rows->size() > static_cast<size_t>(LevelCaps::MAX_ROWS)) {
        unusable = Beyond(rows->size(), "rows", "levelData", LevelCaps::MAX_ROWS);
        return {};
    }
    for (size_t y = 0; y < rows->size(); ++y) {
        const std::string rowName = "row " + std::to_string(y);
        RowData row;
        if (const Json* cells = reader.Array((*rows)[y], "lstCellLevel", rowName)) {
            if (cells->size() > static_cast<size_t>(LevelCaps::MAX_COLS)) {
                unusable = Beyond(cells->size(), "cells", rowName, LevelCaps::MAX_COLS);
                return {};
            }
            for (size_t x = 0; x < cells->size(); ++x) {
                // An unreadable cell is still added, as an empty one, so the cells after it keep
                // their x.
                row.lstCellLevel.push_back(ReadCell(reader, (*cells)[x], CellName(x, y), unusable));
                // Relies on `unusable` being empty when the layout reading began; text left in it
                // from elsewhere would look like a broken cap here.
                if (!unusable.empty()) return {};
            }
        } else if (!(*rows)[y].is_object()) {
            reader.Note(rowName, "should be an object with lstCellLevel; read as an empty row");
        }
        // A bad row is added empty rather than dropped: if row 1 is not an object, row 2 still
        // lands at y = 2, where the rooms' indexRoom expects it.
        data.lstLevelRow.push_back(std::move(row));
    }
    return data;
}

// Always yields a room. Each field falls back on what a fresh RoomTemplate holds, so one missing
// point does not disturb the others.
RoomTemplate ReadRoom(const AssetReader& reader, const Json& node, const std::string& where) {
    RoomTemplate room;
    if (!node.is_object()) {
        reader.Note(where, "should be an object; read as a default room at (0, 0)");
        return room;
    }
    if (const Json* index = reader.Object(node, "indexRoom", where)) {
        room.indexRoom.x = reader.Int(*index, "x", 0, where);
        room.indexRoom.y = reader.Int(*index, "y", 0, where);
    } else {
        reader.Note(where, "has no indexRoom");
    }
    reader.Enum(node, "type", where, ParseRoomType, room.type);
    room.isUnLock = reader.Bool(node, "isUnLock", room.isUnLock, where);
    room.posHero = reader.Vec2(node, "posHero", room.posHero, where);
    room.posNormal = reader.Vec2(node, "posNormal", room.posNormal, where);
    room.posSpace = reader.Vec2(node, "posSpace", room.posSpace, where);
    room.posOpenRight = reader.Vec2(node, "posOpenRight", room.posOpenRight, where);
    room.posOpenLeft = reader.Vec2(node, "posOpenLeft", room.posOpenLeft, where);
    return room;
}

// A point far outside its room would send the wall builder and every walk off to nowhere: such a point is
// refused, and the room keeps its default points.
void KeepPointsInside(const AssetReader& reader, const LevelGameData& layout, RoomTemplate& room,
                      const std::string& where) {
    // Needs the layout already read and the room's index already set, as the two together find the
    // cell.
    const CellData* cell = layout.GetCellDataByXY(room.indexRoom.x, room.indexRoom.y);
    // The layout cell decides the size when there is one; the room's own type counts only when no
    // cell is found. A BIG room on a cell that is not BIG_BR is therefore measured as a single
    // cell.
    const bool twoByTwo = cell ? cell->type == CellDataType::BIG_BR
                               : room.type == RoomType::BIG || room.type == RoomType::BIG_NOBORDER;
    if (auto point = PointOutsideRoom(room, twoByTwo)) {
        reader.Note(where, fmt::format("{} lies outside the room; the default points are kept", *point));
        // One bad point resets all five, since the check stops at the first it finds and says
        // nothing about the rest. The room's index, type and lock state stay as read.
        const RoomTemplate defaults;
        room.posHero = defaults.posHero;
        room.posNormal = defaults.posNormal;
        room.posSpace = defaults.posSpace;
        room.posOpenRight = defaults.posOpenRight;
        room.posOpenLeft = defaults.posOpenLeft;
    }
}

// `half` is the reach to either side of the origin, edges included: with a half of (3, 2), the
// point (3, -2) is inside and (3.1, 0) is outside.
bool Within(engine::Vec2 point, engine::Vec2 half) {
    // Written so that NaN is outside too.
    return std::fabs(point.x) <= half.x && std::fabs(point.y) <= half.y;
}

}  // namespace

// Names the first point that lies too far out, in the order tested, or nothing when all five fit.
// The view refers to a string literal, so it stays valid after the call.
std::optional<std::string_view> PointOutsideRoom(const RoomTemplate& room, bool twoByTwo) {
    const float cells = twoByTwo ? 2.0f : 1.0f;
    const engine::Vec2 size{RoomInfo::WIDTH_ROOM * cells, RoomInfo::HIGH_ROOM * cells};
    const engine::Vec2 half = size * 0.5f;
    if (!Within(room.posHero, half)) return "posHero";
    if (!Within(room.posNormal, half)) return "posNormal";
    // posSpace may lie twice as far out as the other points: for a room of width W its x may reach
    // W, the others' W / 2. A two-by-two room doubles both limits.
    if (!Within(room.posSpace, size)) return "posSpace";
    if (!Within(room.posOpenRight, half)) return "posOpenRight";
    if (!Within(room.posOpenLeft, half)) return "posOpenLeft";
    return std::nullopt;
}

// Call it with `unusable` empty: the test after the layout takes any text in it as a refusal.
std::unique_ptr<LevelGameTemplate> ReadLevelGameTemplate(const engine::Asset& asset, AssetIssues* issues,
                                                         std::string& unusable) {
    const Json& json = asset.values.Json();
    if (!json.is_object()) {
        unusable = "a level asset must be a JSON object";
        return nullptr;
    }
    const AssetReader reader(asset.name, issues);
    const std::string cls = reader.String(json, "class", "LevelGame");
    // A missing "class" reads as "LevelGame" and passes; only a different name is refused.
    if (cls != "LevelGame") {
        unusable = "unknown level class \"" + cls + "\"";
        return nullptr;
    }
    auto tpl = std::make_unique<LevelGameTemplate>();
    tpl->name = asset.name;
    if (!json.contains("level")) reader.Note({}, "has no level number; 0 assumed");
    tpl->level = reader.Int(json, "level", 0);
    // Without a levelData object the layout stays at its default and the rooms are still read,
    // their size then judged by what that layout answers.
    if (const Json* layout = reader.Object(json, "levelData")) {
        tpl->levelData = ReadLayout(reader, *layout, unusable);
        if (!unusable.empty()) return nullptr;
    }
    if (const Json* rooms = reader.Array(json, "lstRoom")) {
        if (rooms->size() > static_cast<size_t>(LevelCaps::MAX_ROOMS)) {
            unusable = Beyond(rooms->size(), "rooms", "lstRoom", LevelCaps::MAX_ROOMS);
            return nullptr;
        }
        for (size_t i = 0; i < rooms->size(); ++i) {
            const std::string where = "room " + std::to_string(i);
            RoomTemplate room = ReadRoom(reader, (*rooms)[i], where);
            // Has to come after levelData is stored, because the layout cell under the room sets
            // how far its points may reach.
            KeepPointsInside(reader, tpl->levelData, room, where);
            // Added even when the entry was unreadable, so a room's place in lstRoom matches the
            // number in its notes.
            tpl->lstRoom.push_back(room);
        }
    }
    return tpl;
}

LevelGameData ReadLevelGameData(const engine::AuthoredValues& values, std::string_view asset,
                                AssetIssues* issues) {
    const AssetReader reader(asset, issues);
    // Values that are not an object give a default layout, without a note.
    if (!values.IsObject()) return {};
    std::string unusable;
    LevelGameData data = ReadLayout(reader, values.Json(), unusable);
    // ReadLayout has already returned an empty layout when a cap was broken, with the win
    // condition back at its default too, so only the note is left to write.
    if (!unusable.empty()) reader.Note({}, unusable + "; read as an empty layout");
    return data;
}

}  // namespace game
