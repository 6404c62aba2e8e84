#include "game/gameplay/GamePlayManager.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/input/BoxCollider2D.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/RecordFile.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/ItemData.hpp"
#include "game/gameplay/BossNormal.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/FindSeam.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/IPlayCamera.hpp"
#include "game/gameplay/IPlayScreens.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/PlayLayers.hpp"
#include "game/gameplay/Room.hpp"
#include "game/rules/CellDataType.hpp"
#include "game/rules/LevelGameTemplate.hpp"
#include "game/rules/RoomInfo.hpp"
#include "game/services/GameAds.hpp"
#include "game/services/GameTelemetry.hpp"
#include "game/services/NetworkMerun.hpp"

namespace game {
namespace {

constexpr const char* DEFAULT_SKIN = "skin/skin_00";
constexpr const char* DEFAULT_WEAPON_SKIN = "weapon/weapon00_0";
// The hero's box stands on its feet: about as wide and as tall as its drawing.
constexpr engine::Vec2 HERO_BOX_OFFSET{0.0f, 1.1f};
constexpr engine::Vec2 HERO_BOX_SIZE{1.4f, 2.2f};
// Levels shown to the player as 2, 7, 12 … ask for a rating after their victory.
constexpr int RATE_EVERY = 5;
constexpr int RATE_AT = 1;
// The level whose one-time intro replaces the opening view, and the levels with a tutorial.
constexpr int INTRO_LEVEL = 2;
constexpr int LAST_TUTORIAL_LEVEL = 1;

void Interstitial(std::string_view placement) {
    if (GameAds* ads = GameAds::Find()) ads->ShowInterstitial(placement);
}

void PostLevel(int level, bool win) {
    if (NetworkMerun* merun = NetworkMerun::Find()) merun->PostLevel(level, 0, win);
}

// Looked up at the moment of use: the screens belong to the scene, which may have none (tests, tools).
IPlayScreens* Screens() {
    return FindSeam<IPlayScreens>();
}

// Null without a data manager as well as without player data, so one test at the caller covers
// both cases.
PlayerData* Player() {
    DataManager* data = DataManager::Instance();
    return data ? data->PlayerData() : nullptr;
}

// A room whose index has no cell in the layout counts as a single cell.
bool IsTwoByTwo(const LevelGame& level, const Room& room) {
    const CellData* cell = level.LevelData().GetCellDataByXY(room.IndexRoom().x, room.IndexRoom().y);
    return cell && cell->type == CellDataType::BIG_BR;
}

}  // namespace

// The reference is good until the next LoadGameLevelSave, which replaces the whole record; do not
// keep it across that call.
LevelGameSave& GamePlayManager::LevelSave() {
    if (!levelSave) LoadGameLevelSave();
    return *levelSave;
}

std::filesystem::path GamePlayManager::pathFlie() const {
    return engine::Engine::Current().GetPlatform().DataFile(FILE_DATA_NAME);
}

// Reads the file once up front. Later calls of PlayGame work on the record in memory and do not
// read the file again.
void GamePlayManager::Start() {
    LoadGameLevelSave();
    PlayGame();
}

// ---- Start a level

void GamePlayManager::PlayGame() {
    if (GameTelemetry::TurnOnAdsStartGame()) Interstitial("game_start");
    if (LevelGame* old = levelGame.Get()) {
        // Out of sight and out of the point casts at once; the object itself goes at the end of the frame.
        old->gameObject().SetActive(false);
        engine::Object::Destroy(&old->gameObject());
    }
    levelGame.Reset();
    hero.Reset();

    DataManager* data = DataManager::Instance();
    PlayerData* player = data ? data->PlayerData() : nullptr;
    if (!player) return;
    levelLoad = player->Level;
    const LevelGameTemplate* tpl = data->GetLevelGameByLevel(levelLoad);
    if (!tpl) {
        engine::Log::Error(fmt::format("[GamePlayManager] no level template for level {}", levelLoad));
        return;
    }
    LevelGame& level = LevelGame::Instantiate(*tpl, &transform());
    level.transform().SetLocalPosition({0, 0, 0});
    levelGame = engine::Ref<LevelGame>(&level);
    AddRoomColliders();
    // The payload carries a live castle, so the castle is made first (its rooms still empty): the listeners
    // read the layout and the condition from it.
    EventDispatcher::Dispatch(EventKey::LoadLevel(levelGame, StatusLoadLevel::START));

    const bool resumed = LevelSave().Level == levelLoad && ResumeFromSave();
    if (!resumed) StartFresh();

    engine::Ref<LevelGame> live = levelGame;
    auto ready = [live] {
        if (live) EventDispatcher::Dispatch(EventKey::LoadLevel(live, StatusLoadLevel::END));
    };
    IPlayScreens* screens = level.Level() == INTRO_LEVEL && !player->ShowCreative ? Screens() : nullptr;
    bool intro = false;
    if (screens) {
        // Marked before it starts and written at the end of this frame: a quit or a crash during the intro
        // never plays it again.
        player->ShowCreative = true;
        data->MarkChanged();
        intro = screens->ShowIntro(level, ready);
        // A scene that cannot play it must not use it up.
        if (!intro) player->ShowCreative = false;
    }
    if (!intro) {
        const int load = levelLoad;
        const bool tutorial = !resumed && load >= 0 && load <= LAST_TUTORIAL_LEVEL;
        SetupviewLevel([ready, live, tutorial, load] {
            ready();
            // A resumed level never shows its tutorial again.
            if (IPlayScreens* s = tutorial && live ? Screens() : nullptr) s->ShowTutorial(load);
        });
    }
    timePlayerAction = engine::Time::RealtimeSinceStartup();
}

// Checks the save before it touches the castle, so that after a false StartFresh still finds empty
// rooms. The hero's equipment and the unlocked rooms follow only after the characters are placed,
// because they need the live hero and castle.
bool GamePlayManager::ResumeFromSave() {
    LevelGame* level = levelGame.Get();
    const LevelGameSave& save = LevelSave();
    const size_t rooms = level->LstRoom().size();
    // Only cells that have a room count. With 6 saved cells and 4 rooms, a hero in the fifth cell
    // is not found and the level starts fresh.
    const size_t cells = std::min(save.LstCellData.size(), rooms);
    const auto holdsHero = [](const CellData& cell) {
        return std::any_of(cell.lstCharData.begin(), cell.lstCharData.end(),
                           [](const CharData& c) { return c.charID == CharID::HERO; });
    };
    // A save without its hero would leave a level nobody can play: such a file is not resumed.
    if (std::none_of(save.LstCellData.begin(), save.LstCellData.begin() + static_cast<std::ptrdiff_t>(cells),
                     holdsHero)) {
        engine::Log::Warning(fmt::format(
            "[GamePlayManager] the save of level {} places no hero; the level starts fresh", save.Level));
        return false;
    }
    level->LoadDataSave(save.LstCellData);
    HeroMain* h = hero.Get();
    if (!h) return true;

    DataManager* data = DataManager::Instance();
    // The cast gives null for an unknown ID and for an item that is not a skin; both end in the
    // default skin below. The weapon lookup works the same way and is left out altogether for
    // NONE.
    const auto* skin = data ? dynamic_cast<const SkinItemData*>(data->GetItemDataByID(save.SkinID)) : nullptr;
    const auto* weapon = data && save.WeaponID != CharID::NONE
                             ? dynamic_cast<const WeaponBaseTemplate*>(data->GetCharByCharID(save.WeaponID))
                             : nullptr;
    if (HeroPuppet* puppet = h->Hr_Puppet()) {
        puppet->SetSkin({skin ? skin->nameSkin : std::string(DEFAULT_SKIN),
                         weapon ? weapon->skinWeapon : std::string(DEFAULT_WEAPON_SKIN)});
    }
    h->GetWeapon(save.WeaponID, 0);
    h->SetLstItemBag(save.lstItemBag);
    for (const CellIndex& index : save.lstRoomUnLock) {
        // A saved index that matches no room of this castle is passed over.
        if (Room* room = level->GetRoomByIndex(index)) room->SetUnLock(true);
    }
    return true;
}

// Loading comes first because it creates the hero, whose room is then the first to be unlocked and
// the starting point for UnLockByRoom. Without a hero the castle stays up, and SetupviewLevel runs
// its callback at once.
void GamePlayManager::StartFresh() {
    LevelGame* level = levelGame.Get();
    level->LoadDataBase();
    HeroMain* h = hero.Get();
    Room* room = h ? h->Room() : nullptr;
    if (!room) {
        engine::Log::Error(fmt::format("[GamePlayManager] level {} has no hero", level->Level()));
        return;
    }
    room->SetUnLock(true);
    level->UnLockByRoom(*room);
}

void GamePlayManager::AddRoomColliders() const {
    const LevelGame* level = levelGame.Get();
    if (!level) return;
    for (const auto& r : level->LstRoom()) {
        Room* room = r.Get();
        if (!room) continue;
        const float cells = IsTwoByTwo(*level, *room) ? 2.0f : 1.0f;
        room->gameObject().layer = PlayLayers::LAYER_FLOOR;
        auto& box = room->gameObject().AddComponent<engine::BoxCollider2D>();
        box.size = {RoomInfo::WIDTH_ROOM * cells, RoomInfo::HIGH_ROOM * cells};
    }
}

void GamePlayManager::SetHero(HeroMain& newHero) {
    if (HeroMain* old = hero.Get(); old && old != &newHero) engine::Object::Destroy(&old->gameObject());
    hero = engine::Ref<HeroMain>(&newHero);
    newHero.gameObject().layer = PlayLayers::LAYER_HERO;
    if (!newHero.GetComponent<engine::BoxCollider2D>()) {
        auto& box = newHero.gameObject().AddComponent<engine::BoxCollider2D>();
        box.offset = HERO_BOX_OFFSET;
        box.size = HERO_BOX_SIZE;
    }
}

void GamePlayManager::ShowNotice(std::string_view text) {
    EventDispatcher::Dispatch(EventKey::Notice(text));
}

void GamePlayManager::Replay() {
    // The mark makes the level test in PlayGame fail, so the castle is built from its layout even
    // if the save held this very level.
    LevelSave().Level = -1;
    PlayGame();
}

// No mark is needed here: a save of level 3 no longer matches once the player stands on level 4.
// Without player data PlayGame still removes the old castle and then stops.
void GamePlayManager::SkipLevel() {
    if (PlayerData* player = Player()) player->Level = SaturatingAdd(player->Level, 1);
    PlayGame();
}

void GamePlayManager::SetupviewLevel(Callback callback) {
    HeroMain* h = hero.Get();
    if (!h) {
        if (callback) callback();
        return;
    }
    h->SetStatus(HeroMain::Status::HELLO);
    engine::Ref<HeroMain> heroRef(h);
    auto then = [heroRef, callback = std::move(callback)] {
        if (HeroMain* x = heroRef.Get()) x->SetStatus(HeroMain::Status::IDLE);
        if (callback) callback();
    };
    IPlayCamera* camera = FindSeam<IPlayCamera>();
    const Room* room = h->Room();
    const LevelGame* level = levelGame.Get();
    if (!camera || !room || !level) {
        then();
        return;
    }
    camera->ViewAllLevel(*room, level->LevelData(), std::move(then));
}

// ---- Victory and defeat

bool GamePlayManager::CheckWin() const {
    const LevelGame* level = levelGame.Get();
    return level && level->IsWon();
}

// The whole castle is tested, not just the cleared room, which is why the parameter has no name. A
// victory returns early, so the in-game ad is not requested on top of it.
void GamePlayManager::AffterClearFloor(Room& /*room*/) {
    if (CheckWin()) {
        SetUpWin();
        return;
    }
    // Not reset: once the level has run this long, every cleared room asks (the ad facade paces them).
    if (engine::Time::RealtimeSinceStartup() - timePlayerAction > GameTelemetry::TimeActive()) {
        Interstitial("InGame");
    }
}

void GamePlayManager::SetUpWin() {
    PostLevel(levelLoad, true);
    LevelSave().Level = -1;
    if (HeroMain* h = hero.Get()) h->SetUpWin();
    const int won = levelLoad;
    PlayerData* player = Player();
    const bool askRating = won >= 0 && won % RATE_EVERY == RATE_AT && player && !player->RateApp;
    // The win counts at once; only its screen waits. The delay dies with the play scene, and the level save
    // no longer holds the level, so a scene left or an app quit within that second would lose the win.
    if (player) player->PassLevel(won);
    engine::DelayedCall(
        WIN_SCREEN_DELAY,
        [won, askRating] {
            if (GameTelemetry::TurnOnAdsEndGame()) Interstitial("game_win");
            IPlayScreens* screens = Screens();
            if (!screens) {
                engine::Log::Info(fmt::format("[GamePlayManager] level {} won; no result screens here", won));
                return;
            }
            screens->ShowVictory(won);
            // The rating request follows the victory screen after the same second, on top of it.
            if (askRating) screens->ShowRating();
        },
        true)
        .SetTarget(engine::Ref<engine::Object>(this));
}

void GamePlayManager::SetUpLoser() {
    PostLevel(levelLoad, false);
    LevelSave().Level = -1;
    if (GameTelemetry::TurnOnAdsEndGame()) Interstitial("game_lose");
    if (IPlayScreens* screens = Screens()) {
        screens->ShowLoser(levelLoad);
    } else {
        engine::Log::Info(fmt::format("[GamePlayManager] level {} lost; no result screens here", levelLoad));
    }
}

// A chain of three steps: walk to the stand point, play the power animation, then become idle and
// gain the power. A hero that lost with 12 goes on with 17. Each step checks its reference again,
// since the hero may be destroyed while an animation runs.
void GamePlayManager::Revive(bool addPower) {
    HeroMain* h = hero.Get();
    if (!addPower || !h) return;
    h->SetStatus(HeroMain::Status::ACTION);
    engine::Ref<HeroMain> heroRef(h);
    auto powerUp = [heroRef] {
        HeroMain* x = heroRef.Get();
        if (!x) return;
        auto done = [heroRef] {
            HeroMain* y = heroRef.Get();
            if (!y) return;
            y->SetStatus(HeroMain::Status::IDLE);
            if (HeroPuppet* puppet = y->Hr_Puppet()) puppet->DOAnimIdle(0, true);
            y->AddPower(REVIVE_POWER);
        };
        if (HeroPuppet* puppet = x->Hr_Puppet()) {
            puppet->DOAnimPower(0, false, std::move(done));
        } else {
            // Without a puppet there is no animation to wait for, so the last step runs directly;
            // the hero would otherwise stay in ACTION.
            done();
        }
    };
    HeroMove* move = h->Hr_Move();
    const Room* room = h->Room();
    if (move && room) {
        move->DOAnimMove(room->GlobalHeroPositon(), std::move(powerUp));
    } else {
        // The same shortcut for a hero that cannot walk or has no room: it powers up where it
        // stands.
        powerUp();
    }
}

// ---- The level save

void GamePlayManager::LoadGameLevelSave() {
    engine::RecordFile file =
        LevelGameSaveFile(pathFlie(), &engine::Engine::Current().GetPlatform().Records());
    levelSave = std::make_unique<LevelGameSave>(LoadLevelGameSave(file));
}

void GamePlayManager::CreateLevelSave() {
    LevelGameSave& save = LevelSave();
    const LevelGame* level = levelGame.Get();
    if (!level) return;
    // The player's level, which a resume compares with: past the last authored level a template serves
    // several player levels, and its own number would never match.
    save.Level = levelLoad;
    save.LstCellData.clear();
    save.lstRoomUnLock.clear();
    const HeroMain* h = hero.Get();
    for (const auto& r : level->LstRoom()) {
        CellData cell;
        cell.type = CellDataType::NORMAL;
        const Room* room = r.Get();
        if (!room) {
            // Keeps the cells in step with the rooms they are read back into.
            save.LstCellData.push_back(std::move(cell));
            continue;
        }
        if (h && room->HeroMain.Get() == h) cell.Add(CharData(CharID::HERO, h->Power()));
        for (const auto& c : room->LstCharBase()) {
            if (const CharBase* ch = c.Get()) cell.Add(CharData(ch->CharID(), ch->Power()));
        }
        save.LstCellData.push_back(std::move(cell));
        if (room->IsUnLock()) save.lstRoomUnLock.push_back(room->IndexRoom());
    }
    if (h) {
        save.SkinID = h->SkinID();
        save.WeaponID = h->WeaponID();
        save.lstItemBag = h->LstItemBag();
    }
}

void GamePlayManager::SaveGameLevelSave() {
    CreateLevelSave();
    WriteSave();
}

void GamePlayManager::DeleteGameLevelSave() {
    LevelSave().Level = -1;
}

void GamePlayManager::WriteSave() {
    LevelGameSaveFile(pathFlie(), &engine::Engine::Current().GetPlatform().Records())
        .Save(WriteLevelGameSave(LevelSave()));
}

// The other fields are written as they are; the -1 alone keeps PlayGame from resuming them.
void GamePlayManager::WriteFinishedLevel() {
    LevelSave().Level = -1;
    WriteSave();
}

// HELLO, IDLE and ACTION all count as in progress, so leaving during the opening tour or a revive
// still saves.
bool GamePlayManager::LevelInProgress() const {
    const HeroMain* h = hero.Get();
    return h && h->STTHero() != HeroMain::Status::WIN && h->STTHero() != HeroMain::Status::DIE;
}

void GamePlayManager::OnApplicationPause(bool paused) {
    if (paused && LevelInProgress()) SaveGameLevelSave();
}

// Three outcomes: a running level is saved, a finished one overwrites the file with the -1 mark,
// and without a hero the file is not touched. The base class is called last, after the writing is
// done.
void GamePlayManager::OnDestroy() {
    if (LevelInProgress()) {
        SaveGameLevelSave();
    } else if (hero.Get()) {
        WriteFinishedLevel();
    }
    Singleton<GamePlayManager>::OnDestroy();
}

}  // namespace game
