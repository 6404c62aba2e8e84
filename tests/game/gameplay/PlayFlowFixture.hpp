#pragma once
// The play scene around a level written in code: the data manager with the shipped catalogues, the scene's
// camera, input and play flow, a notice line, a frame manager without screens, and a double of the screens
// the play flow shows. The level is added to the catalogue under the next free number and made the player's
// level, so the play flow plays it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/DataManager.hpp"
#include "game/gameplay/FindSeam.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/IPlayScreens.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/input/InputHero.hpp"
#include "game/input/InputManager.hpp"
#include "game/input/PlayScene.hpp"
#include "game/rules/LevelGameTemplate.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/TextNotify.hpp"

namespace playtest {

constexpr float STEP = 1.0f / 60.0f;

/// One cell of a layout: its type, its characters, and for a room its start lock and kind.
struct Cell {
    game::CellDataType type = game::CellDataType::NORMAL;
    std::vector<game::CharData> chars;
    bool unlocked = false;
};

inline Cell Hole() {
    return Cell{game::CellDataType::NONE, {}, false};
}
/// A one-cell room; layouts read like the level maps: R({H(5)}), R({E(3)}), Hole().
inline Cell R(std::vector<game::CharData> chars = {}, bool unlocked = false) {
    return Cell{game::CellDataType::NORMAL, std::move(chars), unlocked};
}
inline game::CharData H(int power) {
    return {game::CharID::HERO, power};
}
inline game::CharData E(int power) {
    return {game::CharID::ENEMY0_0, power};
}
inline game::CharData B(int power) {
    return {game::CharID::ENEMY2_3, power};
}
inline game::CharData W(int power) {
    return {game::CharID::WEAPON01_0, power};
}
inline game::CharData Plus(int power) {
    return {game::CharID::HARMFUL_ADD, power};
}

/// A level template of `rows` (top row first); NORMAL cells become one-cell rooms, BIG_BR cells two-by-two
/// rooms with the points such rooms author.
inline game::LevelGameTemplate Layout(
    const std::vector<std::vector<Cell>>& rows,
    game::LevelWinCodition codition = game::LevelWinCodition::KILLALLENEMY) {
    game::LevelGameTemplate tpl;
    tpl.name = "LevelGames/Test";
    tpl.levelData.codition = codition;
    for (size_t y = 0; y < rows.size(); ++y) {
        game::RowData row;
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const Cell& c = rows[y][x];
            game::CellData cell;
            cell.type = c.type;
            cell.lstCharData = c.chars;
            row.lstCellLevel.push_back(cell);
            if (!game::IsRoomCell(c.type)) continue;
            game::RoomTemplate room;
            room.indexRoom = {static_cast<int>(x), static_cast<int>(y)};
            room.isUnLock = c.unlocked;
            if (c.type == game::CellDataType::BIG_BR) {
                room.type = game::RoomType::BIG;
                room.posHero = {-3.7f, -3.025f};
                room.posNormal = {1.2f, -3.025f};
                room.posOpenRight = {5.0f, -3.025f};
                room.posOpenLeft = {-5.0f, -3.025f};
            }
            tpl.lstRoom.push_back(room);
        }
        tpl.levelData.lstLevelRow.push_back(std::move(row));
    }
    return tpl;
}

/// The screens of the play scene as the play flow reaches them. It records, in order, the level events and
/// every call ("START", "END", "victory 3", "loser 3", "rating", "tutorial 0", "intro 2"); an intro runs only
/// when `introRuns` says so, and then lasts until EndIntro.
class ScreensDouble : public engine::Component, public game::IPlayScreens {
public:
    void ShowVictory(int levelWon) override { calls.push_back(fmt::format("victory {}", levelWon)); }
    void ShowLoser(int levelLost) override { calls.push_back(fmt::format("loser {}", levelLost)); }
    void ShowRating() override { calls.push_back("rating"); }
    void ShowTutorial(int levelLoad) override { calls.push_back(fmt::format("tutorial {}", levelLoad)); }
    bool ShowIntro(game::LevelGame& level, Callback then) override {
        calls.push_back(fmt::format("intro {}", level.Level()));
        if (introRuns) introEnd = std::move(then);
        return introRuns;
    }
    void EndIntro() {
        if (Callback end = std::exchange(introEnd, nullptr)) end();
    }
    /// How many calls start with `prefix`.
    int Count(std::string_view prefix) const {
        int n = 0;
        for (const std::string& call : calls) n += call.starts_with(prefix) ? 1 : 0;
        return n;
    }

    bool introRuns = false;
    std::vector<std::string> calls;

protected:
    void OnEnable() override { game::EventDispatcher::AddListener(this, &ScreensDouble::OnLoadLevel); }
    void OnDisable() override { game::EventDispatcher::RemoveListener(this, &ScreensDouble::OnLoadLevel); }

private:
    void OnLoadLevel(const game::EventKey::LoadLevel& e) {
        if (e.StatusLevel == game::StatusLoadLevel::START) calls.push_back("START");
        if (e.StatusLevel == game::StatusLoadLevel::END) calls.push_back("END");
    }

    Callback introEnd;
};

/// A data folder per test, made before the engine and removed after it.
struct PlayEnvironment {
    PlayEnvironment()
        : dataDir(std::filesystem::temp_directory_path() /
                  ("zavrok-play-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
    }
    ~PlayEnvironment() { std::filesystem::remove_all(dataDir); }
    engine::LogCapture log;
    std::filesystem::path dataDir;
};

class PlayFlowTest : public PlayEnvironment, public ::testing::Test {
protected:
    PlayFlowTest()
        : engine(MakeConfig(dataDir)), skeletons(engine::RegisterSkeletonComponents(engine.Assets())) {
        engine::GameObject::Create("DataManager").AddComponent<game::DataManager>();
        Tick();
        engine::GameObject::Create("FrameManager").AddComponent<game::FrameManager>();
        // Made before the play scene's objects, so the play flow finds it first.
        screens = &engine::GameObject::Create("PlayScreens").AddComponent<ScreensDouble>();
        // The scene's notice line, without a label: it keeps the last notice for the tests to read.
        engine::GameObject::Create("TextNotify").AddComponent<game::TextNotify>();
    }

    static engine::EngineConfig MakeConfig(const std::filesystem::path& dataDir) {
        engine::EngineConfig c;
        c.persistentSettings = false;
        c.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        c.dataDir = dataDir;
        return c;
    }

    game::DataManager& Data() { return *game::DataManager::Instance(); }
    game::PlayerData& Player() { return *Data().PlayerData(); }

    /// Makes `tpl` the player's level and builds the play scene, whose flow then starts it; waits until the
    /// hero is idle after the opening view.
    void Play(game::LevelGameTemplate tpl) {
        Build(std::move(tpl));
        ASSERT_TRUE(TickUntilIdle()) << "the level never became playable";
    }
    /// The same, up to the first frame of the level: its opening view has just begun.
    void Build(game::LevelGameTemplate tpl) {
        const int number = static_cast<int>(Data().LstLevelGame().size());
        tpl.level = number;
        Data().GetCatalogue().Add(std::make_unique<game::LevelGameTemplate>(std::move(tpl)));
        BuildAt(number);
    }
    /// The play scene for the player's level `playerLevel`, played on the catalogue's template for it, up
    /// to the first frame of the level.
    void BuildAt(int playerLevel) {
        Player().Level = playerLevel;
        game::BuildPlayScene();
        Tick();
    }
    /// Takes every screens implementation out of the scene, as in a scene that has none.
    void RemoveScreens() {
        while (game::IPlayScreens* any = game::FindSeam<game::IPlayScreens>())
            engine::Object::Destroy(dynamic_cast<engine::Component*>(any));
        screens = nullptr;
    }

    game::GamePlayManager& Flow() { return *game::GamePlayManager::Instance(); }
    game::HeroMain* Hero() { return Flow().Hero(); }
    game::LevelGame& Level() { return *Flow().levelGame; }
    game::Room& RoomAt(int x, int y) {
        game::Room* room = Level().GetRoomByIndex({x, y});
        EXPECT_NE(room, nullptr) << "no room (" << x << ", " << y << ")";
        return *room;
    }
    game::InputHero& Input() { return *game::InputManager::Instance()->inputHero; }
    game::CellIndex HeroRoom() {
        const game::Room* room = Hero() ? Hero()->Room() : nullptr;
        return room ? room->IndexRoom() : game::CellIndex{-1, -1};
    }
    engine::Vec2 Centre(int x, int y) {
        const engine::Vec3 p = RoomAt(x, y).transform().Position();
        return {p.x, p.y};
    }
    engine::Vec2 HeroBody() {
        const engine::Vec3 p = Hero()->transform().Position();
        return {p.x, p.y + 1.0f};
    }

    /// A press and a release at world points, as the play field's pointer handler passes them.
    void Tap(engine::Vec2 at) {
        Input().OnMouseDownHeroII(at);
        Input().OnMouseUpHeroII(at);
    }
    void Swipe(engine::Vec2 from, engine::Vec2 to) {
        Input().OnMouseDownHeroII(from);
        Input().OnMouseDragHeroII(engine::Lerp(from, to, 0.5f));
        Input().OnMouseDragHeroII(to);
        Input().OnMouseUpHeroII(to);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        Input().OnMouseDownHeroII(from);
        for (int i = 1; i <= 4; ++i) Input().OnMouseDragHeroII(engine::Lerp(from, to, i / 4.0f));
        Input().OnMouseUpHeroII(to);
    }

    void Tick(int frames = 1, float dt = STEP) {
        for (int i = 0; i < frames; ++i) engine.Tick(dt);
    }
    bool TickUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        for (int i = 0; i < static_cast<int>(seconds / STEP); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    bool TickUntilIdle(float seconds = 20.0f) {
        return TickUntil([this] { return Hero() && Hero()->STTHero() == game::HeroMain::Status::IDLE; },
                         seconds);
    }
    game::HeroMain::Status HeroStatus() { return Hero()->STTHero(); }

    engine::Engine engine;
    std::shared_ptr<engine::SkeletonLibrary> skeletons;
    ScreensDouble* screens = nullptr;
};

}  // namespace playtest
