#pragma once
// Helpers for the player-record tests: an engine per test with its own scratch data folder and a wall clock
// pinned to a fixed start, the data manager and quest listener built on demand, and a recorder of the events
// the record publishes.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Clock.hpp"
#include "engine/platform/DateTime.hpp"
#include "engine/platform/Platform.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ListenerManager.hpp"
#include "tests/support/GameFixture.hpp"

namespace game::test {

/// A folder of its own per test (tests may run in parallel processes), removed afterwards.
struct ScratchFolder {
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("zavrok-record-") + info->test_suite_name() + "-" + info->name() +
                           "-" + std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline engine::DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

/// Records what the record and the quests publish, for as long as it lives.
struct EventLog {
    EventLog() {
        EventDispatcher::AddListener<EventKey::QuestEvent, EventLog>(this, &EventLog::OnQuest);
        EventDispatcher::AddListener<EventKey::QuestUpdate, EventLog>(this, &EventLog::OnQuestUpdate);
        EventDispatcher::AddListener<EventKey::IteamChange, EventLog>(this, &EventLog::OnItem);
        EventDispatcher::AddListener<EventKey::EventSkinChange, EventLog>(this, &EventLog::OnSkin);
        EventDispatcher::AddListener<EventKey::SpinChange, EventLog>(this, &EventLog::OnSpin);
        EventDispatcher::AddListener<EventKey::Notice, EventLog>(this, &EventLog::OnNotice);
    }
    ~EventLog() {
        EventDispatcher::RemoveListener<EventKey::QuestEvent, EventLog>(this, &EventLog::OnQuest);
        EventDispatcher::RemoveListener<EventKey::QuestUpdate, EventLog>(this, &EventLog::OnQuestUpdate);
        EventDispatcher::RemoveListener<EventKey::IteamChange, EventLog>(this, &EventLog::OnItem);
        EventDispatcher::RemoveListener<EventKey::EventSkinChange, EventLog>(this, &EventLog::OnSkin);
        EventDispatcher::RemoveListener<EventKey::SpinChange, EventLog>(this, &EventLog::OnSpin);
        EventDispatcher::RemoveListener<EventKey::Notice, EventLog>(this, &EventLog::OnNotice);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void Clear() {
        quests.clear();
        questUpdates = 0;
        items.clear();
        skins.clear();
        spins.clear();
        notices.clear();
    }

    void OnQuest(const EventKey::QuestEvent& e) { quests.push_back(e); }
    void OnQuestUpdate(const EventKey::QuestUpdate&) { ++questUpdates; }
    void OnItem(const EventKey::IteamChange& e) { items.push_back(e); }
    void OnSkin(const EventKey::EventSkinChange& e) { skins.push_back(e); }
    void OnSpin(const EventKey::SpinChange& e) { spins.push_back(e.GetNew); }
    void OnNotice(const EventKey::Notice& e) { notices.push_back(e.id); }

    std::vector<EventKey::QuestEvent> quests;
    int questUpdates = 0;
    std::vector<EventKey::IteamChange> items;
    std::vector<EventKey::EventSkinChange> skins;
    std::vector<bool> spins;
    std::vector<std::string> notices;
};

/// The wall clock starts at 12/18/2026 09:30:15 and moves only with the ticks; the data folder is scratch.
class RecordTest : public gametest::CapturedLog, public ::testing::Test {
protected:
    static constexpr const char* START = "2026-12-18T09:30:15";

    RecordTest() : engine(MakeConfig(folder.path)) {}

    static engine::EngineConfig MakeConfig(const std::filesystem::path& dataDir) {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        c.dataDir = dataDir;
        c.fakeNow = START;
        return c;
    }
    void Tick(int frames = 1, float dt = gametest::STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    engine::Clock& Clock() { return engine.GetPlatform().GetClock(); }
    std::filesystem::path SaveFile() const { return folder.path / "GameData.dat"; }
    /// Where the first file kept aside at the fixture's start time goes ("GameData.dat.corrupt-<time>").
    std::filesystem::path KeptFile(int serial = 1) const {
        return folder.path / (serial == 1 ? "GameData.dat.corrupt-20261218-093015"
                                          : "GameData.dat.corrupt-20261218-093015-" + std::to_string(serial));
    }
    /// How many times the record was written since the log was last cleared.
    size_t Writes() const { return log.Count(engine::LogLevel::Info, "[DATA] Write file completed."); }
    std::filesystem::path Golden(std::string_view name) const {
        return std::filesystem::path(ZAVROK_SOURCE_DIR) / "tests/game/data/golden" / name;
    }

    /// A data manager that has run its start (record, catalogues, day check).
    DataManager& StartDataManager() {
        auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        Tick();
        return manager;
    }
    /// The started data manager's record.
    PlayerData& Record() { return *DataManager::Instance()->PlayerData(); }
    QuestMSave& Quests() { return Record().QuestMSave; }
    ListenerManager& StartListener() {
        auto& listener = engine::GameObject::Create("ListenerManager").AddComponent<ListenerManager>();
        Tick();
        return listener;
    }

    ScratchFolder folder;
    engine::Engine engine;
};

}  // namespace game::test
