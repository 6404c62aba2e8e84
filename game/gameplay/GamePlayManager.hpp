#pragma once
// GamePlayManager: runs a level from start to victory or defeat, and keeps the level in progress in
// "GameLevelSave.dat".

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/object/Ref.hpp"
#include "game/core/Singleton.hpp"
#include "game/gameplay/IPlayFlow.hpp"
#include "game/gameplay/LevelGameSave.hpp"

namespace game {

class HeroMain;
class LevelGame;
class Room;

/// The scene singleton of the play scene. It builds the castle of the player's level as its own child, from
/// the layout or from the level save, presents it, tests for victory whenever a room has been cleared,
/// ends the level, revives the hero, and writes the save when the app goes to the background or the play
/// scene ends (never at any other time).
class GamePlayManager : public Singleton<GamePlayManager>, public IPlayFlow {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view FILE_DATA_NAME = "GameLevelSave.dat";
    /// Power a revive adds to the power the hero lost with.
    static constexpr int REVIVE_POWER = 5;
    /// Seconds of real time between a victory and its screen.
    static constexpr float WIN_SCREEN_DELAY = 1.0f;

    /// The level number being played: the player's level when play started (0 is the first level).
    int levelLoad = 0;
    /// The live castle of the current level.
    engine::Ref<LevelGame> levelGame;
    /// Real time since start-up, taken when the level started.
    double timePlayerAction = 0;

    /// The hero of the current level, or none.
    HeroMain* Hero() const { return hero.Get(); }
    /// The save in memory, read from the file first when there is none yet.
    LevelGameSave& LevelSave();
    /// The data folder joined with FILE_DATA_NAME.
    std::filesystem::path pathFlie() const;

    /// Starts (or restarts) the player's current level: from the save when it holds this level, else fresh;
    /// then the one-time intro of level 2 or the opening view, and a fresh level 0 or 1 its tutorial.
    void PlayGame();
    /// The current level from its start.
    void Replay();
    /// On to the next level.
    void SkipLevel();
    /// The hero greets while the scene's camera (IPlayCamera) shows the whole castle and goes to its room;
    /// then it is idle and `callback` runs.
    void SetupviewLevel(Callback callback);
    /// The victory test, and the in-game interstitial once the level has run long enough.
    void AffterClearFloor(Room& room) override;
    /// KILLBOSS: no living boss in any room; KILLALLENEMY: no living enemy (bosses included).
    bool CheckWin() const;
    /// The level is won: reported, recorded in the player's level at once; its screen (and the rating
    /// request after levels 1, 6, 11 …) a second later, through the scene's IPlayScreens.
    void SetUpWin();
    /// The level is lost: reported, and the defeat screen through the scene's IPlayScreens.
    void SetUpLoser() override;
    /// After a watched rewarded ad (`addPower` true): the hero walks back to its stand point, powers up and
    /// has REVIVE_POWER more power than when it lost.
    void Revive(bool addPower);

    void LoadGameLevelSave();
    void SaveGameLevelSave();
    /// Marks the save in memory as holding no level; the file is left alone.
    void DeleteGameLevelSave();
    /// The level in progress as the save would store it, under the player's level (`levelLoad`); the save's
    /// level stays -1 without a castle.
    void CreateLevelSave();

    // IPlayFlow
    /// Takes the hero a room has created; a previous hero object is destroyed.
    void SetHero(HeroMain& newHero) override;
    void ShowNotice(std::string_view text) override;

protected:
    /// Reads the save, then starts the level.
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    /// Fills the castle from the save; false (and nothing placed) when the save cannot give this level a
    /// hero.
    bool ResumeFromSave();
    void StartFresh();
    /// Every room gets its floor collider for the input's point casts.
    void AddRoomColliders() const;
    /// The save as it must be when the level is left in WIN or DIE: no level in progress.
    void WriteFinishedLevel();
    void WriteSave();
    bool LevelInProgress() const;

    engine::Ref<HeroMain> hero;
    std::unique_ptr<LevelGameSave> levelSave;
};

}  // namespace game
