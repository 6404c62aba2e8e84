#pragma once
// A castle built from a small level template, as the play flow builds it: a data manager with the shipped
// catalogues, a recording play flow that owns the level, and a recorder of the events the castle sends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/IPlayFlow.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/rules/LevelGameTemplate.hpp"

namespace gameplaytest {

constexpr float STEP = 1.0f / 60.0f;

/// The play flow's part, recorded.
class RecordingFlow : public engine::Component, public game::IPlayFlow {
public:
    void SetHero(game::HeroMain& hero) override {
        if (game::HeroMain* old = this->hero.Get(); old && old != &hero)
            engine::Object::Destroy(&old->gameObject());
        this->hero = engine::Ref<game::HeroMain>(&hero);
        ++heroesSet;
    }
    void AffterClearFloor(game::Room& room) override { cleared.push_back(room.IndexRoom()); }
    void SetUpLoser() override { ++losses; }
    void ShowNotice(std::string_view text) override { notices.emplace_back(text); }
    void Reset() {
        hero.Reset();
        heroesSet = 0;
        cleared.clear();
        losses = 0;
        notices.clear();
    }

    engine::Ref<game::HeroMain> hero;
    int heroesSet = 0;
    std::vector<game::CellIndex> cleared;
    int losses = 0;
    std::vector<std::string> notices;
};

/// Every event the castle and its characters publish, in order.
struct EventRecorder {
    EventRecorder() {
        game::EventDispatcher::AddListener(this, &EventRecorder::OnQuest);
        game::EventDispatcher::AddListener(this, &EventRecorder::OnClear);
        game::EventDispatcher::AddListener(this, &EventRecorder::OnChangeRoom);
    }
    ~EventRecorder() {
        game::EventDispatcher::RemoveListener(this, &EventRecorder::OnQuest);
        game::EventDispatcher::RemoveListener(this, &EventRecorder::OnClear);
        game::EventDispatcher::RemoveListener(this, &EventRecorder::OnChangeRoom);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void OnQuest(const game::EventKey::QuestEvent& e) { quests.push_back(e.QuestID); }
    void OnClear(const game::EventKey::EventClearFloor&) { ++clearFloors; }
    void OnChangeRoom(const game::EventKey::EventHeroChangeRoom& e) { enteredRooms.push_back(e.room); }
    int Count(game::QuestID id) const {
        return static_cast<int>(std::count(quests.begin(), quests.end(), id));
    }

    std::vector<game::QuestID> quests;
    int clearFloors = 0;
    std::vector<engine::Ref<game::Room>> enteredRooms;
};

/// Constructed before the engine and gone after it.
struct GameplayEnvironment {
    GameplayEnvironment()
        : dataDir(std::filesystem::temp_directory_path() /
                  ("zavrok-gameplay-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dataDir);
    }
    ~GameplayEnvironment() { std::filesystem::remove_all(dataDir); }
    engine::LogCapture log;
    std::filesystem::path dataDir;
    EventRecorder events;
};

/// The fixture grid, 4 columns x 4 rows, with one two-by-two room (bottom-right cell (2, 1)):
///
///     y0   N(0,0)*  [ BIG_TL   BIG_TR ]   N(3,0)
///     y1   N(0,1)   [ BIG_BL   BIG(2,1)]  N(3,1)
///     y2   N(0,2)   N(1,2)     N(2,2)     .
///     y3   N(0,3)   N(1,3)     inactive   N(3,3)*
///
/// (0, 0) is a BIG_NOBORDER room and (3, 3) an INACTIVE one on NORMAL cells: neither unlocks anything. Every
/// room starts locked; the hero starts in (0, 2).
class GameplayTest : public GameplayEnvironment, public ::testing::Test {
protected:
    static constexpr game::CellIndex HERO_ROOM{0, 2};
    static constexpr game::CellIndex BIG_ROOM{2, 1};

    /// With `art`, characters get the shipped skeletons (as the app registers them) and their animations take
    /// their real time; without, empty skeletons whose animations end at the next frame (and tests run fast).
    explicit GameplayTest(bool art = false)
        : engine(MakeConfig(dataDir)),
          skeletons(art ? engine::RegisterSkeletonComponents(engine.Assets()) : nullptr) {
        engine::GameObject::Create("DataManager").AddComponent<game::DataManager>();
        Tick();
        flowObject = &engine::GameObject::Create("PlayFlow");
        flow = &flowObject->AddComponent<RecordingFlow>();
    }

    static engine::EngineConfig MakeConfig(const std::filesystem::path& dataDir) {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        c.dataDir = dataDir;
        return c;
    }

    /// The fixture grid with `contents` placed in its cells and the hero of `heroPower` in HERO_ROOM.
    static game::LevelGameTemplate Template(
        const std::vector<std::pair<game::CellIndex, std::vector<game::CharData>>>& contents, int heroPower,
        game::LevelWinCodition codition = game::LevelWinCodition::KILLALLENEMY) {
        using game::CellDataType;
        using T = CellDataType;
        const CellDataType grid[4][4] = {{T::NORMAL, T::BIG_TL, T::BIG_TR, T::NORMAL},
                                         {T::NORMAL, T::BIG_BL, T::BIG_BR, T::NORMAL},
                                         {T::NORMAL, T::NORMAL, T::NORMAL, T::NONE},
                                         {T::NORMAL, T::NORMAL, T::INACTIVE, T::NORMAL}};
        game::LevelGameTemplate tpl;
        tpl.name = "LevelGames/Fixture";
        tpl.level = 7;
        tpl.levelData.codition = codition;
        for (int y = 0; y < 4; ++y) {
            game::RowData row;
            for (int x = 0; x < 4; ++x) {
                game::CellData cell;
                cell.type = grid[y][x];
                if (x == HERO_ROOM.x && y == HERO_ROOM.y)
                    cell.Add(game::CharData(game::CharID::HERO, heroPower));
                for (const auto& [index, chars] : contents) {
                    if (index.x == x && index.y == y) {
                        for (const auto& c : chars) cell.Add(c);
                    }
                }
                row.lstCellLevel.push_back(cell);
                if (!game::IsRoomCell(cell.type)) continue;
                game::RoomTemplate room;
                room.indexRoom = {x, y};
                if (cell.type == CellDataType::BIG_BR) {
                    room.type = game::RoomType::BIG;
                    room.posHero = {-3.7f, -3.025f};
                    room.posNormal = {1.2f, -3.025f};
                    room.posOpenRight = {5.0f, -3.025f};
                    room.posOpenLeft = {-5.0f, -3.025f};
                } else if (x == 0 && y == 0) {
                    room.type = game::RoomType::BIG_NOBORDER;
                } else if (x == 3 && y == 3) {
                    room.type = game::RoomType::INACTIVE;
                }
                tpl.lstRoom.push_back(room);
            }
            tpl.levelData.lstLevelRow.push_back(std::move(row));
        }
        return tpl;
    }

    /// Builds the castle under the play flow and fills it from the layout; a fresh start then unlocks the
    /// hero's room and the rooms around it.
    game::LevelGame& Build(const game::LevelGameTemplate& tpl, bool unlockAroundHero = true) {
        level = &game::LevelGame::Instantiate(tpl, &flowObject->transform());
        level->LoadDataBase();
        if (unlockAroundHero && Hero()) {
            game::Room* room = Hero()->Room();
            room->SetUnLock(true);
            level->UnLockByRoom(*room);
        }
        return *level;
    }

    game::HeroMain* Hero() const { return flow->hero.Get(); }
    game::Room& RoomAt(game::CellIndex index) const {
        game::Room* room = level->GetRoomByIndex(index);
        EXPECT_NE(room, nullptr) << "no room at (" << index.x << ", " << index.y << ")";
        return *room;
    }

    void Tick(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / STEP + 0.5f)); }
    /// Ticks until `done` holds, at most `seconds` long; answers whether it came.
    bool TickUntil(const std::function<bool()>& done, float seconds = 10.0f) {
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    /// Ticks until the hero is idle again.
    bool TickUntilIdle(float seconds = 10.0f) {
        return TickUntil([this] { return Hero() && Hero()->STTHero() == game::HeroMain::Status::IDLE; },
                         seconds);
    }

    engine::Engine engine;
    std::shared_ptr<engine::SkeletonLibrary> skeletons;
    engine::GameObject* flowObject = nullptr;
    RecordingFlow* flow = nullptr;
    game::LevelGame* level = nullptr;
};

/// The same with the characters' real art.
class GameplayArtTest : public GameplayTest {
protected:
    GameplayArtTest() : GameplayTest(true) {}
};

}  // namespace gameplaytest
