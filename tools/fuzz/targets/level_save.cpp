// "GameLevelSave.dat" as the play scene reads it before a resume; then what a save that was read must keep:
// its lists within their limits and a written form that reads back whole (no field noted) to the same save
// and the same text.
// fuzz-sources: game/gameplay/LevelGameSave.cpp engine/platform/RecordFile.cpp engine/platform/AtomicFile.cpp
// fuzz-sources: engine/platform/RecordHealth.cpp engine/platform/Clock.cpp engine/platform/DateTime.cpp
// fuzz-sources: engine/platform/Log.cpp
// fuzz-seeds: tests/e2e/killboss_room_not_empty.data/GameLevelSave.dat tools/fuzz/seeds/level_save
// fuzz-max-len: 16384

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Log.hpp"
#include "engine/platform/RecordFields.hpp"
#include "engine/platform/RecordFile.hpp"
#include "game/gameplay/LevelGameSave.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::RecordIssues issues;
    const auto save = game::ReadLevelGameSave(text, &error, &issues);
    if (!save) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (issues.Listed().size() > engine::RecordIssues::MAX_LISTED ||
        issues.Listed().size() > issues.Count() || (!issues.Empty() && issues.Summary().empty()))
        __builtin_trap();

    if (save->LstCellData.size() > engine::record::MAX_LIST || save->lstItemBag.size() > game::MAX_SAVE_BAG ||
        save->lstRoomUnLock.size() > engine::record::MAX_LIST)
        __builtin_trap();
    for (const game::CellData& cell : save->LstCellData)
        if (cell.lstCharData.size() > game::MAX_SAVE_CELL_CHARS) __builtin_trap();

    // The saved form reads back to the same save with nothing noted, and writes the same bytes again.
    const std::string written = game::WriteLevelGameSave(*save);
    engine::RecordIssues again;
    const auto reread = game::ReadLevelGameSave(written, nullptr, &again);
    if (!reread || !again.Empty() || !(*reread == *save)) __builtin_trap();
    if (game::WriteLevelGameSave(*reread) != written) __builtin_trap();
    return 0;
}
