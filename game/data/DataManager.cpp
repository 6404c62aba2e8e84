/*
 * Loads the player record and the catalogues at start, and writes the record back on pause and on
 * quit. Loading always ends with a record installed: the one read from the file, or a new one when
 * the file is absent or unreadable. Creating a record sends an event whose listeners may ask for
 * the record, so the `loading` flag keeps PlayerData() from starting another load in the middle of
 * one.
 */
#include "game/data/DataManager.hpp"

#include <system_error>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/PlayerDataJson.hpp"
#include "game/data/RecordTime.hpp"

namespace game {

// The record can be used without a null check after LoadData, since each of its branches ends in
// Install. Catalogue loading appends, so a second Start would duplicate the entries.
void DataManager::Start() {
    LoadData();
    LoadCatalogues();
    playerData->saveTime.CheckDayOnline();
    engine::Log::Info(pathFlie().string());
}

// ---- Catalogue side
// ----------------------------------------------------------------------------------------------

void DataManager::LoadCatalogues() {
    LoadItemData();
    LoadLevelGame();
    LoadChars();
    LoadQuestData();
}

void DataManager::LoadItemData() {
    catalogue.LoadItemData(engine::Engine::Current().Assets());
}
void DataManager::LoadLevelGame() {
    catalogue.LoadLevelGame(engine::Engine::Current().Assets());
}
void DataManager::LoadChars() {
    catalogue.LoadChars(engine::Engine::Current().Assets());
}
void DataManager::LoadQuestData() {
    catalogue.LoadQuestData(engine::Engine::Current().Assets());
}

// ---- Player-record side
// ------------------------------------------------------------------------------------------

game::PlayerData* DataManager::PlayerData() {
    // Can return null: a caller that asks during the very first load gets nothing, because no
    // record is installed yet. During a later reload it gets the record already held.
    if (!playerData && !loading) LoadData();
    return playerData.get();
}

std::filesystem::path DataManager::pathFlie() const {
    return engine::Engine::Current().GetPlatform().DataFile(FILE_DATA_NAME);
}

void DataManager::LoadData() {
    // Restored rather than cleared: a load started from inside another one must not end the outer guard.
    const bool wasLoading = loading;
    loading = true;
    const std::filesystem::path path = pathFlie();
    std::error_code ec;
    // The error_code overload returns false on a failed check instead of throwing, so the branch
    // for an absent file runs.
    if (std::filesystem::exists(path, ec)) {
        std::string error;
        // Stays empty both when the file cannot be read and when its text is rejected, so one
        // branch below handles both.
        std::optional<game::PlayerData> read;
        if (std::optional<std::string> text = engine::ReadFile(path, &error)) {
            read = ReadPlayerData(*text, game::PlayerData::NewPlayer(RecordNow()), &error);
        }
        if (read) {
            Install(std::move(*read));
        } else {
            engine::Log::Error(
                fmt::format("[DATA] Read file no found.\n <path>: {}\n <error>: {}", path.string(), error));
            std::string keepError;
            // Has to come before the new record starts, because SaveData writes to this same path
            // and would replace the unreadable file.
            if (engine::KeepCorrupt(path, &keepError)) {
                engine::Log::Warning(
                    fmt::format("[DATA] The unreadable file is kept as {}; a new record starts.",
                                engine::CorruptPath(path).string()));
            } else {
                engine::Log::Error(
                    fmt::format("[DATA] The unreadable file could not be kept: {}", keepError));
            }
            CreateNewRecord();
        }
    } else {
        engine::Log::Info("[DATA] Read file no found.\n <path>: " + path.string());
        CreateNewRecord();
    }
    loading = wasLoading;
}

void DataManager::CreateNewRecord() {
    // Held locally until the event has been sent, so listeners never see this record half
    // installed.
    game::PlayerData fresh = game::PlayerData::NewPlayer(RecordNow());
    // Published while the record is being created: PlayerData() answers with what is held, never loading.
    EventDispatcher::Dispatch(EventKey::QuestEvent(QuestID::LOGIN, 1, CharID::NONE));
    Install(std::move(fresh));
}

void DataManager::Install(game::PlayerData data) {
    // Assigning into the existing object keeps its address, so pointers handed out earlier by
    // PlayerData() stay valid across a reload.
    if (playerData) {
        *playerData = std::move(data);
    } else {
        playerData = std::make_unique<game::PlayerData>(std::move(data));
    }
}

void DataManager::SaveData() {
    // Without a record nothing is written, so a pause before loading leaves the file on disk as it
    // was.
    if (!playerData) return;
    const std::string json = WritePlayerData(*playerData);
    const std::filesystem::path path = pathFlie();
    std::string error;
    if (engine::WriteFileAtomic(path, json, &error)) {
        engine::Log::Info("[DATA] Write file completed.\n <path>: " + path.string() +
                          "\n <content>: " + json);
    } else {
        // A failed write is only logged; the record stays in memory and the next pause or quit
        // tries again.
        engine::Log::Error(
            fmt::format("[DATA] Write file failed.\n <path>: {}\n <error>: {}", path.string(), error));
    }
}

void DataManager::SetProperty(std::string_view name, std::string_view value) const {
    if (propertySink) propertySink(name, value);
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void DataManager::OnApplicationQuit() {
    SaveData();
}

}  // namespace game
