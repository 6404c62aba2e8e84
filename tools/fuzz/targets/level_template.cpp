// A level template file as the game loads it: the size cap, the JSON parse, the reader; then the limits a
// template that was read must keep (caps, points inside their rooms, no negative hero).
// fuzz-sources: engine/object/AuthoredValues.cpp game/data/LevelGameReader.cpp game/data/AssetReader.cpp
// fuzz-sources: game/data/AssetIssues.cpp game/data/ItemStack.cpp game/rules/LevelGameData.cpp
// fuzz-sources: game/rules/CellDataType.cpp game/rules/LevelWinCodition.cpp game/rules/RoomType.cpp
// fuzz-sources: game/core/CharID.cpp game/core/ItemID.cpp
// fuzz-seeds: assets/LevelGames
// fuzz-max-len: 65536

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "game/data/AssetIssues.hpp"
#include "game/data/LevelGameReader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > engine::Resources::MAX_ASSET_BYTES) return 0;  // refused unread
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Asset asset{"LevelGames/Fuzz", engine::AuthoredValues::Parse(text)};
    if (asset.values.IsNull()) return 0;
    game::AssetIssues issues;
    std::string unusable;
    const auto level = game::ReadLevelGameTemplate(asset, &issues, unusable);
    if (!level) return 0;
    const game::LevelGameData& layout = level->levelData;
    if (layout.AmountRow() > game::LevelCaps::MAX_ROWS || level->lstRoom.size() > game::LevelCaps::MAX_ROOMS)
        __builtin_trap();
    for (const game::RowData& row : layout.lstLevelRow) {
        if (row.lstCellLevel.size() > game::LevelCaps::MAX_COLS) __builtin_trap();
        for (const game::CellData& cell : row.lstCellLevel) {
            if (cell.lstCharData.size() > game::LevelCaps::MAX_CHARS_PER_CELL) __builtin_trap();
            for (const game::CharData& ch : cell.lstCharData) {
                if (ch.power == INT_MIN || (ch.charID == game::CharID::HERO && ch.power < 0))
                    __builtin_trap();
            }
        }
    }
    for (const game::RoomTemplate& room : level->lstRoom) {
        // The largest room a point may lie in; the reader checks against the room's own size.
        if (game::PointOutsideRoom(room, true)) __builtin_trap();
        (void)layout.GetCellDataByXY(room.indexRoom.x, room.indexRoom.y);
    }
    return 0;
}
