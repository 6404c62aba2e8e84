/*
 * Converts level JSON into level templates by walking down from the template to its layout, rows,
 * cells and characters, and then to its rooms. One AssetReader, carrying the asset name and the
 * issue list, is passed through the helpers, so notes from any depth go to the same place. Below
 * the top level, malformed parts are replaced by defaults instead of failing the load; only a
 * non-object asset or a wrong class yields no template.
 */
#include "game/data/LevelGameReader.hpp"

#include <nlohmann/json.hpp>

#include "engine/object/Resources.hpp"
#include "game/data/AssetReader.hpp"

namespace game {
namespace {

using detail::AssetReader;
using detail::FieldState;
using detail::Json;

// Label used in notes about a cell, column first: the third cell of the first row is `cell (2,
// 0)`.
std::string CellName(size_t x, size_t y) {
    return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Returns a cell whatever the node looks like, because the caller appends the result and a cell
// left out would shift those after it one column to the left.
CellData ReadCell(const AssetReader& reader, const Json& node, const std::string& where) {
    CellData cell;
    if (!node.is_object()) {
        reader.Note(where, "should be an object; read as an empty NORMAL cell");
        return cell;
    }
    reader.Enum(node, "type", where, ParseCellDataType, cell.type);
    const Json* chars = reader.Array(node, "lstCharData", where);
    if (!chars) return cell;
    for (const auto& entry : *chars) {
        if (!entry.is_object()) {
            reader.Note(where, "a character entry that is not an object is skipped");
            continue;
        }
        // The test below drops the entry for Bad alone; after any other outcome of Enum the entry
        // stays in the cell.
        CharData data;
        // A character the asset names but nobody knows cannot be placed: it is left out of the cell.
        if (reader.Enum(entry, "charID", where, ParseCharID, data.charID) == FieldState::Bad) continue;
        data.power = reader.Int(entry, "power", 0, where);
        cell.Add(data);
    }
    return cell;
}

LevelGameData ReadLayout(const AssetReader& reader, const Json& node) {
    LevelGameData data;
    reader.Enum(node, "codition", "levelData", ParseLevelWinCodition, data.codition);
    const Json* rows = reader.Array(node, "lstLevelRow", "levelData");
    if (!rows) return data;
    for (size_t y = 0; y < rows->size(); ++y) {
        const std::string rowName = "row " + std::to_string(y);
        RowData row;
        if (const Json* cells = reader.Array((*rows)[y], "lstCellLevel", rowName)) {
            for (size_t x = 0; x < cells->size(); ++x) {
                row.lstCellLevel.push_back(ReadCell(reader, (*cells)[x], CellName(x, y)));
            }
        } else if (!(*rows)[y].is_object()) {
            reader.Note(rowName, "should be an object with lstCellLevel; read as an empty row");
        }
        // An unreadable row is still appended, empty, so later rows keep their y. With row 1
        // broken, row 2 of the file remains row 2 of the grid.
        data.lstLevelRow.push_back(std::move(row));
    }
    return data;
}

// Reads one room, using the values a fresh RoomTemplate already holds as the fallbacks for the
// lock flag and the positions. The defaults therefore live in that type alone, and changing them
// there changes what an asset may omit.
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

}  // namespace

std::unique_ptr<LevelGameTemplate> ReadLevelGameTemplate(const engine::Asset& asset, AssetIssues* issues,
                                                         std::string& unusable) {
    const Json& json = asset.values.Json();
    if (!json.is_object()) {
        unusable = "a level asset must be a JSON object";
        return nullptr;
    }
    const AssetReader reader(asset.name, issues);
    const std::string cls = reader.String(json, "class", "LevelGame");
    if (cls != "LevelGame") {
        unusable = "unknown level class \"" + cls + "\"";
        return nullptr;
    }
    auto tpl = std::make_unique<LevelGameTemplate>();
    tpl->name = asset.name;
    // Missing is tested separately because the fallback is 0, which is also a valid level number,
    // so the result of Int could not tell the two apart.
    if (!json.contains("level")) reader.Note({}, "has no level number; 0 assumed");
    tpl->level = reader.Int(json, "level", 0);
    if (const Json* layout = reader.Object(json, "levelData")) {
        tpl->levelData = ReadLayout(reader, *layout);
    }
    if (const Json* rooms = reader.Array(json, "lstRoom")) {
        for (size_t i = 0; i < rooms->size(); ++i) {
            tpl->lstRoom.push_back(ReadRoom(reader, (*rooms)[i], "room " + std::to_string(i)));
        }
    }
    return tpl;
}

// A value that is not an object gives a default layout, and no note is added for it here.
LevelGameData ReadLevelGameData(const engine::AuthoredValues& values, std::string_view asset,
                                AssetIssues* issues) {
    const AssetReader reader(asset, issues);
    return values.IsObject() ? ReadLayout(reader, values.Json()) : LevelGameData{};
}

}  // namespace game
