// "GameData.dat" as the data manager reads it, on top of a new player's values; then what a record that was
// read must keep: its lists within their limits, a written form that reads back whole (no field noted) to the
// same record and the same text, and date texts that the start's date reader takes or refuses cleanly.
// fuzz-sources: game/data/PlayerDataJson.cpp engine/platform/RecordFile.cpp engine/platform/AtomicFile.cpp
// fuzz-sources: engine/platform/RecordHealth.cpp engine/platform/Clock.cpp engine/platform/DateTime.cpp
// fuzz-sources: engine/platform/Log.cpp
// fuzz-seeds: tests/game/data/golden tools/fuzz/seeds/player_record
// fuzz-max-len: 65536

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/DateTime.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordFields.hpp"
#include "engine/platform/RecordFile.hpp"
#include "game/data/PlayerDataJson.hpp"

namespace {

const engine::DateTime START = *engine::DateTime::FromParts(2026, 12, 18, 9, 30, 15);

// The start of the record the file is read on top of, with the stamps of a first start at START. Its quest
// lists stay empty: the new player's lists come from the quest side of the record, which reaches the live
// game's catalogue and is not linked here, and the reader takes a list the same way whatever the base holds.
game::PlayerData NewPlayer() {
    game::PlayerData data;
    data.SpinSave.str_timeStart = START.ToInvariantString();
    data.QuestMSave.strTimeDay = data.QuestMSave.strTimeWeek = data.QuestMSave.strTimeMonth =
        data.saveTime.firstTime = data.saveTime.lastTimeOnline = START.Date().ToInvariantString();
    return data;
}

// A date text of the record: refused, or read to a time that writes and reads back as itself.
void CheckDate(const std::string& text) {
    const auto date = engine::DateTime::ParseInvariant(text);
    if (!date) return;
    const auto again = engine::DateTime::ParseInvariant(date->ToInvariantString());
    if (!again || *again != *date) __builtin_trap();
    // The quest periods and the spin cool-down count days from it; the calendar clamps at its ends.
    (void)(date->AddDays(30) - START).TotalDays();
    (void)(START - date->Date()).Days();
}

}  // namespace

// Stands in for the quest side's table (see NewPlayer above); weak, so the real one wins wherever it is
// linked.
__attribute__((weak)) std::vector<game::QuestSave> game::QuestMSave::NewPlayerList(Period) {
    return {};
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static const game::PlayerData base = NewPlayer();
    std::string error;
    engine::RecordIssues issues;
    const auto record = game::ReadPlayerData(text, base, &error, &issues);
    if (!record) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (issues.Listed().size() > engine::RecordIssues::MAX_LISTED ||
        issues.Listed().size() > issues.Count() || (!issues.Empty() && issues.Summary().empty()))
        __builtin_trap();

    if (record->Eventory.size() > game::MAX_RECORD_STACKS ||
        record->SaveADShop.size() > game::MAX_RECORD_STACKS ||
        record->DailyRewardSave.dayClaim.size() > game::MAX_RECORD_CLAIMS ||
        record->lstIDRoom.size() > engine::record::MAX_LIST)
        __builtin_trap();
    const game::QuestMSave& quests = record->QuestMSave;
    for (const auto* list :
         {&quests.LstQuestDay, &quests.LstQuestWeek, &quests.LstQuestMonth, &quests.LstQuestAchie})
        if (list->size() > game::MAX_RECORD_QUESTS) __builtin_trap();

    // The saved form reads back to the same record with nothing noted, and writes the same bytes again.
    const std::string written = game::WritePlayerData(*record);
    engine::RecordIssues again;
    const auto reread = game::ReadPlayerData(written, base, nullptr, &again);
    if (!reread || !again.Empty() || !(*reread == *record)) __builtin_trap();
    if (game::WritePlayerData(*reread) != written) __builtin_trap();
    const auto compact = game::ReadPlayerData(game::WritePlayerDataCompact(*record), base);
    if (!compact || !(*compact == *record)) __builtin_trap();

    for (const std::string* date :
         {&record->SpinSave.str_timeStart, &quests.strTimeDay, &quests.strTimeWeek, &quests.strTimeMonth,
          &record->saveTime.firstTime, &record->saveTime.lastTimeOnline})
        CheckDate(*date);
    return 0;
}
