/*
 * Converts a level template between its JSON file and memory. Loading goes from bytes to parsed
 * values to the game's own reader, and stops at the first stage that fails. Saving builds the
 * whole text by hand from small helpers, one each for a number, a point, a cell and a room, and
 * then hands it to an atomic write. Since no JSON library does the writing, key order, spacing and
 * commas are all decided by the literals here, and changing one alters every file saved
 * afterwards.
 */
#include "tools/level-edit/LevelFile.hpp"

#include <fmt/format.h>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "game/core/CharID.hpp"
#include "game/data/AssetIssues.hpp"
#include "game/data/LevelGameReader.hpp"

namespace leveledit {
namespace {

// The shortest text that reads back as the same float, with ".0" on whole numbers ("5.0", "-3.025").
std::string Number(float v) {
    std::string text = fmt::format("{}", v);
    // A dot, an exponent or the n of "inf" and "nan" means the text is left alone; 5 comes out as
    // "5", has none of these and becomes "5.0".
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

// Begins with a comma, so it can only follow another member of the object. Doubled braces are
// fmt's way of writing a single one.
std::string Point(const char* name, engine::Vec2 p) {
    return fmt::format(", \"{}\": {{\"x\": {}, \"y\": {}}}", name, Number(p.x), Number(p.y));
}

std::string Cell(const game::CellData& cell) {
    std::string text = fmt::format("{{\"type\": \"{}\"", game::ToString(cell.type));
    // A cell without characters gets no list at all, not an empty one.
    if (!cell.lstCharData.empty()) {
        text += ", \"lstCharData\": [";
        for (std::size_t i = 0; i < cell.lstCharData.size(); ++i) {
            const game::CharData& ch = cell.lstCharData[i];
            text += fmt::format("{}{{\"charID\": \"{}\", \"power\": {}}}", i ? ", " : "",
                                game::ToString(ch.charID), ch.power);
        }
        text += "]";
    }
    return text + "}";
}

std::string Room(const game::RoomTemplate& room) {
    // A default-built room supplies the values to compare with. Changing the defaults in
    // RoomTemplate therefore changes which points are left out, and what a file without them
    // means.
    const game::RoomTemplate plain;
    std::string text = fmt::format(
        "{{\"indexRoom\": {{\"x\": {}, \"y\": {}}}, \"type\": \"{}\", \"isUnLock\": {}", room.indexRoom.x,
        room.indexRoom.y, game::ToString(room.type), room.isUnLock ? "true" : "false");
    // A point is written only where it is not a one-cell room's, as the game reads it back by default.
    if (room.posHero != plain.posHero) text += Point("posHero", room.posHero);
    if (room.posNormal != plain.posNormal) text += Point("posNormal", room.posNormal);
    if (room.posSpace != plain.posSpace) text += Point("posSpace", room.posSpace);
    if (room.posOpenRight != plain.posOpenRight) text += Point("posOpenRight", room.posOpenRight);
    if (room.posOpenLeft != plain.posOpenLeft) text += Point("posOpenLeft", room.posOpenLeft);
    return text + "}";
}

}  // namespace

std::optional<game::LevelGameTemplate> LoadLevel(const std::filesystem::path& file, std::string* error,
                                                 std::string* notes) {
    // Every failure leaves through here, which puts the file's path before the reason; error may
    // be null.
    auto fail = [&](const std::string& why) -> std::optional<game::LevelGameTemplate> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    std::string readError;
    const std::optional<std::string> text = engine::ReadFile(file, &readError);
    if (!text) return fail(readError);
    std::string parseError;
    engine::AuthoredValues values = engine::AuthoredValues::Parse(*text, &parseError);
    // Success is judged by the error text staying empty, as Parse returns a value either way.
    if (!parseError.empty()) return fail("not valid JSON: " + parseError);
    // Only the last folder and the name without its extension are used, so the same level gets the
    // same asset name wherever the assets folder lies.
    const std::string name =
        file.parent_path().filename().string() + "/" + file.stem().string();  // "LevelGames/Level_007"
    game::AssetIssues issues;
    std::string unusable;
    std::unique_ptr<game::LevelGameTemplate> level =
        game::ReadLevelGameTemplate(engine::Asset{name, std::move(values)}, &issues, unusable);
    if (!level) return fail(unusable);
    // Reached only once the level was read: after a failure the caller's notes keep their old
    // content.
    if (notes) {
        notes->clear();
        for (const std::string& line : issues.Lines()) *notes += line + "\n";
    }
    return std::move(*level);
}

std::string LevelText(const game::LevelGameTemplate& level) {
    std::string text = fmt::format(
        "{{\n    \"class\": \"LevelGame\",\n    \"level\": {},\n    \"levelData\": {{\n        \"codition\": "
        "\"{}\",\n"
        "        \"lstLevelRow\": [\n",
        level.level, game::ToString(level.levelData.codition));
    const auto& rows = level.levelData.lstLevelRow;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        text += "            {\"lstCellLevel\": [\n";
        const auto& cells = rows[y].lstCellLevel;
        // JSON allows no comma after the last element, so each list checks whether another one
        // follows; the rows and rooms below do the same.
        for (std::size_t x = 0; x < cells.size(); ++x)
            text += "                " + Cell(cells[x]) + (x + 1 < cells.size() ? ",\n" : "\n");
        text += y + 1 < rows.size() ? "            ]},\n" : "            ]}\n";
    }
    text += "        ]\n    },\n    \"lstRoom\": [\n";
    for (std::size_t i = 0; i < level.lstRoom.size(); ++i)
        text += "        " + Room(level.lstRoom[i]) + (i + 1 < level.lstRoom.size() ? ",\n" : "\n");
    return text + "    ]\n}\n";
}

bool SaveLevel(const game::LevelGameTemplate& level, const std::filesystem::path& file, std::string* error) {
    // The text is complete before the file is touched.
    return engine::WriteFileAtomic(file, LevelText(level), error);
}

}  // namespace leveledit
