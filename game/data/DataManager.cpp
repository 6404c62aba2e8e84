#include "game/data/DataManager.hpp"

#include "engine/Engine.hpp"
#include "engine/object/Ref.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/RecordFile.hpp"
#include "engine/platform/RecordHealth.hpp"
#include "engine/time/Time.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/NoticeText.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/data/ListenerManager.hpp"
#include "game/data/PlayerDataJson.hpp"
#include "game/data/RecordTime.hpp"

namespace game {

namespace {

constexpr engine::RecordFileLines DATA_LINES{"[DATA] Read file no found.", "[DATA] Read file no found.",
                                             "[DATA] Write file completed.", "[DATA] Write file failed.",
                                             "[DATA]"};

// Seconds between two record notices, so that the second does not replace the first at once.
constexpr double NOTICE_SPACING = 2.0;

engine::RecordHealth& Health() {
    return engine::Engine::Current().GetPlatform().Records();
}

}  // namespace

void DataManager::Start() {
    // Through a handle: the callback lives as long as the scene manager and does nothing once this is gone.
    engine::Engine::Current().Scenes().AddSceneLoaded(
        [self = engine::Ref<DataManager>(this)](engine::Scene&) {
            if (DataManager* manager = self.Get())
                manager->sceneLoadedFrame = engine::Engine::Current().GetTime().frameCount;
        });
    LoadData();
    LoadCatalogues();
    CheckDayOnline();
    engine::Log::Info(pathFlie().string());
}

void DataManager::CheckDayOnline() {
    if (!playerData->saveTime.CheckDayOnline()) return;
    // The listener is made after this manager: the LOGIN it could not hear is counted as it would count it.
    if (!ListenerManager::IsListening()) {
        for (QuestSave& quest : playerData->QuestMSave.GetQuestSaveByQuestID(QuestID::LOGIN, CharID::NONE))
            quest.Add(1);
    }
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
    engine::RecordFile file(pathFlie(), DATA_LINES, &Health());
    std::optional<game::PlayerData> read;
    file.Load([&read](std::string_view text) {
        engine::RecordParse parsed;
        read = ReadPlayerData(text, game::PlayerData::NewPlayer(RecordNow()), &parsed.error, &parsed.issues);
        parsed.parsed = read.has_value();
        return parsed;
    });
    if (read) {
        Install(std::move(*read));
    } else if (playerData) {
        // What is held is newer than anything a file that cannot be used could give.
        engine::Log::Warning("[DATA] The record held in memory is kept.");
    } else {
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
    recordChanged = false;
    if (!playerData) return;
    engine::RecordFile(pathFlie(), DATA_LINES, &Health()).Save(WritePlayerData(*playerData));
}

void DataManager::LateUpdate() {
    if (recordChanged) SaveData();
    TellRecordProblems();
}

void DataManager::TellRecordProblems() {
    engine::Engine& engine = engine::Engine::Current();
    // A scene's notice line starts in the frame after the scene's load; the loading scene has none.
    if (engine.GetTime().frameCount <= sceneLoadedFrame || !Health().HasUntold()) return;
    if (engine.Scenes().GetActiveScene().Name() == SceneManagerLoad::SCENE_LOGO) return;
    const double now = engine.GetTime().unscaledTime;
    if (now < nextNoticeAt) return;
    nextNoticeAt = now + NOTICE_SPACING;
    const auto problem = Health().TakeUntold();
    EventDispatcher::Dispatch(EventKey::Notice(problem == engine::RecordHealth::Problem::Unreadable
                                                   ? NoticeText::SAVE_UNREADABLE
                                                   : NoticeText::SAVE_FAILED));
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
