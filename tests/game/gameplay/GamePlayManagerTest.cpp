// The play flow: the opening (overview, intro, tutorials), victory test, victory and defeat through the
// scene's screens, revive, the level save's snapshot, when it is written, and resuming.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/AtomicFile.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Time.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/LevelGameSave.hpp"
#include "game/input/CameraMain.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"

namespace playtest {
namespace {

using game::CharData;
using game::CharID;
using game::LevelWinCodition;
using Status = game::HeroMain::Status;

// Returns the whole file as one string. A file that can't be opened gives an empty string instead
// of an error, so callers check existence or the parsed result themselves.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// ---- Start

TEST_F(PlayFlowTest, TheLevelOpensOnTheWholeCastleForTwoSecondsThenTheHeroIsReady) {
    // Build is used here because the test has to watch the opening itself; tests that start with
    // Play go straight on to tapping rooms or calling the manager.
    Build(Layout({{R({H(5)}, true), R({E(3)}), R()}, {R(), R(), R()}}));
    const engine::Camera* camera = engine::Camera::Main();
    // The size that fits the whole castle is worked out before any tick, so it can be compared
    // with the camera both during the overview and after it.
    const float whole = game::CameraMain::Instance()->SizeCameraFromLevelGame(Level().LevelData());
    EXPECT_EQ(HeroStatus(), Status::HELLO) << "greeting: input ignores the hero";
    // 1.9 seconds of steps, rounded down by the cast, stops just short of the two-second overview,
    // so the hero must still be greeting.
    Tick(static_cast<int>(1.9f / STEP));
    EXPECT_EQ(HeroStatus(), Status::HELLO);
    EXPECT_TRUE(engine::NearlyEqual(camera->transform().Position(), {0, 0, -10}));
    EXPECT_FLOAT_EQ(camera->orthographicSize, whole);
    ASSERT_TRUE(TickUntilIdle(3));
    // A smaller orthographic size means a closer view, so being below the whole-castle size proves
    // that the camera has moved in.
    EXPECT_LT(camera->orthographicSize, whole) << "framed on the hero's room";
    EXPECT_TRUE(log.Contains("[CameraMain] TimeMove:"));
}

// One opening to play. The calls are compared as a complete, ordered list, so an additional or
// misplaced screen call fails the case just as a missing one does.
struct OpeningCase {
    const char* name;
    int playerLevel;     // a shipped level, played fresh
    bool shownCreative;  // PlayerData.ShowCreative before it starts
    bool introRuns;      // the scene has an intro to show
    std::vector<std::string> calls;
    bool creativeAfter;
};

class OpeningTest : public PlayFlowTest, public ::testing::WithParamInterface<OpeningCase> {};

// Plays the opening up to its first deciding call, ends the intro by hand if one is running, then
// compares the recorded screen calls and the player's ShowCreative flag with the case.
TEST_P(OpeningTest, LevelTwoAsksForItsIntroOnceAndLevelsZeroAndOneStartTheirTutorialAfterTheEnd) {
    const OpeningCase& c = GetParam();
    Player().ShowCreative = c.shownCreative;
    screens->introRuns = c.introRuns;
    BuildAt(c.playerLevel);
    // Either call may come first depending on the case, so the wait stops at whichever is
    // recorded; waiting for END alone would time out while an intro holds the level.
    ASSERT_TRUE(TickUntil([this] { return screens->Count("END") + screens->Count("intro") > 0; }, 5));
    // Both halves are needed: level three has introRuns set but never asks for an intro, while
    // level two without an intro records the request although nothing runs. Both of those must
    // reach END unaided.
    if (c.introRuns && screens->Count("intro") > 0) {
        // Five seconds is well past the two-second overview, so an END driven by time instead of
        // by the intro's finish would show up here.
        Tick(static_cast<int>(5.0f / STEP));
        EXPECT_EQ(screens->Count("END"), 0) << "the intro holds the level until it ends";
        screens->EndIntro();
    } else {
        ASSERT_TRUE(TickUntil([this] { return screens->Count("END") > 0; }));
    }
    // The tutorial is requested after END, so a few more ticks let it arrive, and let any unwanted
    // call arrive too, before the lists are compared.
    Tick(10);
    EXPECT_EQ(screens->calls, c.calls);
    EXPECT_EQ(Player().ShowCreative, c.creativeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, OpeningTest,
    ::testing::Values(
        OpeningCase{"LevelZeroTeachesAfterItsEnd", 0, false, false, {"START", "END", "tutorial 0"}, false},
        OpeningCase{"LevelOne", 1, false, false, {"START", "END", "tutorial 1"}, false},
        OpeningCase{"LevelThreeHasNone", 3, false, true, {"START", "END"}, false},
        OpeningCase{
            "LevelTwoPlaysItsIntroInPlaceOfTheOverview", 2, false, true, {"START", "intro 2", "END"}, true},
        // Marked only once an intro has begun: a scene without one must not use it up.
        OpeningCase{
            "LevelTwoWithoutAnIntroKeepsItForLater", 2, false, false, {"START", "intro 2", "END"}, false},
        OpeningCase{"LevelTwoOnceTheIntroWasShown", 2, true, true, {"START", "END"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays level zero until its tutorial has shown, saves it, replaces the manager with a new one and
// checks that the second opening has START and END but no tutorial.
TEST_F(PlayFlowTest, AResumedLevelZeroShowsNoTutorial) {
    BuildAt(0);
    ASSERT_TRUE(TickUntilIdle());
    ASSERT_EQ(screens->Count("tutorial 0"), 1);
    // Pausing while the hero is idle writes the level in progress, which is what the second
    // manager finds and resumes.
    engine.SendApplicationPause(true);
    engine::Object::Destroy(&Flow().gameObject());
    Tick();
    // Drops the first opening's calls, so the counts and the final list below describe the resumed
    // opening alone.
    screens->calls.clear();

    engine::GameObject::Create("GamePlayManager").AddComponent<game::GamePlayManager>();
    ASSERT_TRUE(TickUntil([this] { return screens->Count("END") == 1; }, 5));
    Tick(10);
    EXPECT_EQ(screens->calls, (std::vector<std::string>{"START", "END"}));
}

// INT_MAX is the largest level number an int can hold. Adding one to it would be signed overflow,
// so the skip has to leave the number as it is and still load something playable.
TEST_F(PlayFlowTest, SkippingPastTheLastLevelNumberHoldsItThere) {
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    Player().Level = INT_MAX;
    Flow().SkipLevel();
    EXPECT_EQ(Player().Level, INT_MAX);
    EXPECT_EQ(Flow().levelLoad, INT_MAX);
    EXPECT_TRUE(Flow().levelGame) << "a repeated template is played";
}

// ---- Victory test

struct WinCase {
    const char* name;
    LevelWinCodition codition;
    std::vector<CharData> others;  // what stands in the second room
    bool won;
};

// Each case changes the win condition and the second room only; the rest of the castle is the
// same.
class CheckWinTest : public PlayFlowTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CheckWinTest, CountsOnlyLivingEnemiesOrBossesAsTheConditionSays) {
    const WinCase& c = GetParam();
    // The first and third rooms hold just the hero, a weapon and bonuses, none of which may hold
    // back a win, so the answer depends on the second room alone.
    Play(Layout({{R({H(5), W(1), Plus(2)}, true), R(c.others), R({Plus(4)})}}, c.codition));
    EXPECT_EQ(Flow().CheckWin(), c.won);
}

// The same kinds of character give different answers under the two conditions: a boss blocks
// KILLALLENEMY as well as KILLBOSS, while ordinary enemies block only the former.
INSTANTIATE_TEST_SUITE_P(
    Rooms, CheckWinTest,
    ::testing::Values(WinCase{"OnlyItemsLeft", LevelWinCodition::KILLALLENEMY, {W(3)}, true},
                      WinCase{"AnEnemyLeft", LevelWinCodition::KILLALLENEMY, {W(3), E(2)}, false},
                      WinCase{"ABossCountsAsAnEnemy", LevelWinCodition::KILLALLENEMY, {B(2)}, false},
                      WinCase{"EnemiesDoNotHoldABossLevel", LevelWinCodition::KILLBOSS, {E(2), E(9)}, true},
                      WinCase{"ABossHoldsIt", LevelWinCodition::KILLBOSS, {E(2), B(9)}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Separates the win condition from the moment it is acted on. CheckWin is already true once the
// boss is dead, but the level is won only when a handling leaves a room empty, here after the
// weapon is taken too.
TEST_F(PlayFlowTest, ABossBeatenInARoomThatStillHoldsACharacterWinsOnlyWhenTheRoomIsEmptied) {
    Play(Layout({{R({H(50)}, true), R({B(20), W(5)}), R({E(90)})}}, LevelWinCodition::KILLBOSS));
    Tap(Centre(1, 0));
    ASSERT_TRUE(TickUntilIdle());
    // The beaten boss's power is added to the hero's: 50 + 20 = 70. The weapon of 5 is still in
    // the room and not yet counted.
    EXPECT_EQ(Hero()->Power(), 70);
    EXPECT_TRUE(Flow().CheckWin()) << "no living boss is left";
    EXPECT_EQ(HeroStatus(), Status::IDLE) << "but no handling has emptied a room yet";

    Tap(Centre(1, 0));  // act on the own room: the weapon
    ASSERT_TRUE(TickUntil([this] { return HeroStatus() == Status::WIN; }));
    // A level of -1 marks a save with no level in progress, so a finished level can't be resumed.
    EXPECT_EQ(Flow().LevelSave().Level, -1);
    // levelLoad still names the level just played, although the player's own level has already
    // moved on by one.
    const int won = Flow().levelLoad;
    EXPECT_EQ(Player().Level, won + 1) << "the win counts at once";
    EXPECT_EQ(screens->Count("victory"), 0) << "its screen waits a second";
    // With the time scale at zero, a delay counted in scaled time would never end, so the screen
    // appearing below proves that the wait uses real time.
    engine::Time::SetTimeScale(0);  // the screen comes on real time
    Tick(static_cast<int>(1.1f / STEP));
    EXPECT_EQ(screens->calls.back(), "victory " + std::to_string(won));
    EXPECT_EQ(Player().Level, won + 1);
}

// Ends the scene inside the one-second wait before the victory screen. The level count and the
// save must already be settled by then, because nothing is left to settle them later.
TEST_F(PlayFlowTest, AWinSurvivesTheSceneEndingHalfASecondLater) {
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    // The level number and the save path are read now because the manager that supplies them is
    // destroyed before they are compared.
    const int won = Flow().levelLoad;
    const auto path = Flow().pathFlie();
    Tap(Centre(1, 0));
    ASSERT_TRUE(TickUntil([this] { return HeroStatus() == Status::WIN; }));
    Tick(static_cast<int>(0.5f / STEP));
    engine::Object::Destroy(&Flow().gameObject());  // the player leaves, or the app quits
    // Together with the half second above this makes 1.5 seconds, past the moment the screen was
    // due, so its absence is not just a matter of waiting too briefly.
    Tick(static_cast<int>(1.0f / STEP));

    EXPECT_EQ(Player().Level, won + 1);
    const auto save = game::ReadLevelGameSave(ReadText(path));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Level, -1) << "the level save holds no level";
    EXPECT_EQ(screens->Count("victory"), 0) << "only the screen went with the scene";
}

// With the screens removed, a win and a loss must still be reported, each exactly once, and Replay
// must still bring the hero back to idle.
TEST_F(PlayFlowTest, WithoutScreensEachResultIsOneLogLineAndPlayGoesOn) {
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    RemoveScreens();
    Tick();
    const int level = Flow().levelLoad;
    Flow().SetUpWin();
    // Runs past the one-second wait of the victory screen before the loss is set up, so the two
    // results don't overlap.
    Tick(static_cast<int>(1.1f / STEP));
    Flow().SetUpLoser();
    const auto lines = [this](const std::string& text) { return log.Count(engine::LogLevel::Info, text); };
    EXPECT_EQ(lines(fmt::format("[GamePlayManager] level {} won; no result screens here", level)), 1u);
    EXPECT_EQ(lines(fmt::format("[GamePlayManager] level {} lost; no result screens here", level)), 1u);
    Flow().Replay();
    EXPECT_TRUE(TickUntilIdle());
}

// ---- Defeat and revive

TEST_F(PlayFlowTest, ALostFightEndsTheLevelAndAReviveAddsFivePowerInPlace) {
    Play(Layout({{R({H(5)}, true), R({E(10), W(3)})}}));
    Tap(Centre(1, 0));
    ASSERT_TRUE(TickUntil([this] { return screens->Count("loser") == 1; }));
    EXPECT_EQ(screens->calls.back(), "loser " + std::to_string(Flow().levelLoad));
    EXPECT_EQ(HeroStatus(), Status::DIE);
    EXPECT_EQ(Flow().LevelSave().Level, -1);

    Flow().Revive(false);
    EXPECT_EQ(HeroStatus(), Status::DIE) << "no ad watched, no revive";
    Flow().Revive(true);
    // A granted revive goes through ACTION first, so the power and position are checked only once
    // the hero is idle again.
    EXPECT_EQ(HeroStatus(), Status::ACTION);
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(Hero()->Power(), 10);
    EXPECT_TRUE(engine::NearlyEqual(Hero()->transform().Position(), RoomAt(1, 0).GlobalHeroPositon(), 1e-3f));
    game::CharBase* face = RoomAt(1, 0).CharFace();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Power(), 10) << "the enemy that won stays first";

    // The defeat set the stored level to -1; a new snapshot must put the real number back, or the
    // revived level could not be resumed.
    Flow().CreateLevelSave();
    EXPECT_EQ(Flow().LevelSave().Level, Flow().levelLoad)
        << "a snapshot after the revive stores the level again";
}

// ---- The snapshot

TEST_F(PlayFlowTest, TheSnapshotListsTheHeroFirstInItsRoomAndEveryRoomInCastleOrder) {
    Play(Layout({{R({E(3)}), R({W(2), H(9), Plus(1)}, true), Hole()}, {Hole(), R({E(4)}), R()}}));
    Flow().CreateLevelSave();
    const game::LevelGameSave& save = Flow().LevelSave();
    EXPECT_EQ(save.Level, Flow().levelLoad);
    ASSERT_EQ(save.LstCellData.size(), 4u);
    EXPECT_EQ(save.LstCellData[0].lstCharData, (std::vector<CharData>{E(3)}));
    // The layout puts the weapon before the hero, yet the snapshot lists the hero first and keeps
    // the others in their order.
    EXPECT_EQ(save.LstCellData[1].lstCharData, (std::vector<CharData>{H(9), W(2), Plus(1)}));
    EXPECT_EQ(save.LstCellData[3].lstCharData, (std::vector<CharData>{}));
    for (const auto& cell : save.LstCellData) EXPECT_EQ(cell.type, game::CellDataType::NORMAL);
    // The hero's room (1,0) and its neighbours (0,0) and (1,1) are unlocked. Room (2,1) doesn't
    // touch the hero's room and stays out of the list.
    EXPECT_EQ(save.lstRoomUnLock, (std::vector<game::CellIndex>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(save.SkinID, game::ItemID::Skin_00);
    EXPECT_EQ(save.WeaponID, CharID::NONE);
}

TEST_F(PlayFlowTest, MidWalkTheSnapshotPutsTheHeroInTheRoomItIsWalkingTo) {
    Play(Layout({{R({H(5)}, true), R({E(3)}), R()}}));
    Tap(Centre(1, 0));
    Tick(10);
    ASSERT_EQ(HeroStatus(), Status::ACTION) << "still walking";
    Flow().CreateLevelSave();
    const auto& cells = Flow().LevelSave().LstCellData;
    EXPECT_EQ(cells[0].lstCharData, (std::vector<CharData>{}));
    EXPECT_EQ(cells[1].lstCharData, (std::vector<CharData>{H(5), E(3)}));
}

// The result of a fight is settled before its animation ends. A snapshot taken in between must
// hold the outcome, 5 + 3 = 8 with the enemy gone, and not a half-finished state.
TEST_F(PlayFlowTest, DuringAWonFightTheBeatenEnemyIsGoneAndItsPowerCredited) {
    Play(Layout({{R({H(5)}, true), R({E(3), Plus(2)})}}));
    Tap(Centre(1, 0));
    // The room starts with two characters; the count drops to one when the beaten enemy is
    // removed, leaving the bonus.
    ASSERT_TRUE(TickUntil([this] { return RoomAt(1, 0).AmountCharBase() == 1; }));
    ASSERT_EQ(HeroStatus(), Status::ACTION) << "the fight is still playing";
    Flow().CreateLevelSave();
    EXPECT_EQ(Flow().LevelSave().LstCellData[1].lstCharData, (std::vector<CharData>{H(8), Plus(2)}));
    ASSERT_TRUE(TickUntilIdle());
    // Still 8 once the animation is over, so the enemy's power is credited once and not again at
    // the end.
    EXPECT_EQ(Hero()->Power(), 8);
}

// ---- When the save is written

struct WriteCase {
    const char* name;
    bool pause;  // the app goes to the background; otherwise the manager object is destroyed
    int status;  // the hero's status then (-1: no hero)
    bool written;
    int levelInFile;  // Level of the written file (-2: the level's own number)
};

class SaveMomentTest : public PlayFlowTest, public ::testing::WithParamInterface<WriteCase> {};

// Sets the hero's status directly instead of playing to it, triggers one of the two save moments,
// and checks whether a file appeared and what it holds.
TEST_P(SaveMomentTest, FollowsTheHeroStatus) {
    const WriteCase& c = GetParam();
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    const auto path = Flow().pathFlie();
    // Removes any earlier save, so that a file found afterwards can only come from the moment
    // under test.
    std::filesystem::remove(path);
    if (c.status == -1) {
        engine::Object::Destroy(&Hero()->gameObject());
        // Destruction takes effect with the tick, so the hero is really gone before the save
        // moment comes.
        Tick();
    } else {
        Hero()->SetStatus(static_cast<game::HeroMain::Status>(c.status));
    }
    if (c.pause) {
        engine.SendApplicationPause(true);
    } else {
        engine::Object::Destroy(&Flow().gameObject());
        Tick();
    }
    ASSERT_EQ(std::filesystem::exists(path), c.written);
    if (!c.written) return;
    const auto save = game::ReadLevelGameSave(ReadText(path));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->Level, c.levelInFile == -2 ? Player().Level : c.levelInFile);
    EXPECT_EQ(save->LstCellData.empty(), c.levelInFile == -1)
        << "a finished level is written without a snapshot";
}

// The two moments differ for a finished level: a pause writes nothing, while the end of the scene
// writes a save with level -1. Without a hero neither writes.
INSTANTIATE_TEST_SUITE_P(Moments, SaveMomentTest,
                         ::testing::Values(WriteCase{"PauseWhileIdle", true, 1, true, -2},
                                           WriteCase{"PauseWhileWalking", true, 2, true, -2},
                                           WriteCase{"PauseAfterAWin", true, 3, false, 0},
                                           WriteCase{"PauseAfterADefeat", true, 4, false, 0},
                                           WriteCase{"PauseWithoutHero", true, -1, false, 0},
                                           WriteCase{"SceneEndsWhileIdle", false, 1, true, -2},
                                           WriteCase{"SceneEndsAfterAWin", false, 3, true, -1},
                                           WriteCase{"SceneEndsAfterADefeat", false, 4, true, -1},
                                           WriteCase{"SceneEndsWithoutHero", false, -1, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Reading the save and resuming

TEST_F(PlayFlowTest, AResumedLevelPutsBackTheHeroItsPowerWeaponBagAndUnlockedRooms) {
    Play(Layout({{R({H(5)}, true), R({W(4)}), R({E(30)})}, {Hole(), R(), Hole()}}));
    Tap(Centre(1, 0));
    ASSERT_TRUE(TickUntilIdle());
    ASSERT_EQ(Hero()->WeaponID(), CharID::WEAPON01_0);
    engine.SendApplicationPause(true);
    engine::Object::Destroy(&Flow().gameObject());
    Tick();

    engine::GameObject::Create("GamePlayManager").AddComponent<game::GamePlayManager>();
    Tick();
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), (game::CellIndex{1, 0}));
    // 5 + 4 from the weapon. A fresh start would show 5 in room (0,0).
    EXPECT_EQ(Hero()->Power(), 9);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON01_0);
    EXPECT_EQ(Hero()->LstItemBag(), (std::vector<game::ItemStack>{{game::ItemID::Weapon_1_0, 1}}));
    // Rooms (2,0) and (1,1) were opened by the move to (1,0), not by the layout, so they can be
    // unlocked here only if the save carried them.
    EXPECT_TRUE(RoomAt(2, 0).IsUnLock());
    EXPECT_TRUE(RoomAt(1, 1).IsUnLock());
    EXPECT_EQ(RoomAt(1, 0).AmountCharBase(), 0) << "the weapon was taken";
    EXPECT_EQ(RoomAt(2, 0).AmountCharBase(), 1);
}

TEST_F(PlayFlowTest, PastTheLastAuthoredLevelTheLevelInProgressIsResumed) {
    // The player's level past the catalogue is played on an earlier template with its own number.
    BuildAt(static_cast<int>(Data().LstLevelGame().size()));
    ASSERT_TRUE(TickUntilIdle());
    // If the template's number equalled the loaded one, the test couldn't tell which of them the
    // save holds.
    ASSERT_NE(Level().Level(), Flow().levelLoad);
    // The added power marks this run: a level started fresh from the same template would lack the
    // 7.
    Hero()->AddPower(7);
    const int power = Hero()->Power();
    engine.SendApplicationPause(true);
    engine::Object::Destroy(&Flow().gameObject());
    Tick();
    EXPECT_EQ(game::ReadLevelGameSave(ReadText(dataDir / "GameLevelSave.dat"))->Level, Player().Level)
        << "the save holds the player's level";

    engine::GameObject::Create("GamePlayManager").AddComponent<game::GamePlayManager>();
    Tick();
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(Hero()->Power(), power) << "resumed, not started fresh";
}

struct ResumeCase {
    const char* name;
    const char* file;  // %d: the level's number
    bool resumed;
};

class ResumeFileTest : public PlayFlowTest, public ::testing::WithParamInterface<ResumeCase> {};

// Writes the save by hand before the level is played, then tells a resume from a fresh start by
// the hero's room and power.
TEST_P(ResumeFileTest, OnlyASaveOfThisLevelWithItsHeroIsResumed) {
    // The next level's number is the catalogue's size: the save is written for it before it is played.
    const int number = static_cast<int>(Data().LstLevelGame().size());
    char text[512];
    // The case's text is itself the format string. One without %d simply ignores the extra
    // argument, and no text may contain another percent sign.
    std::snprintf(text, sizeof text, GetParam().file, number);
    ASSERT_TRUE(engine::WriteFileAtomic(dataDir / "GameLevelSave.dat", text));
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    // The files put the hero in the second cell with power 7, which is room (1,0); the layout puts
    // it in (0,0) with 5.
    EXPECT_EQ(HeroRoom(), (GetParam().resumed ? game::CellIndex{1, 0} : game::CellIndex{0, 0}));
    EXPECT_EQ(Hero()->Power(), GetParam().resumed ? 7 : 5);
}

// Each refused file differs from the accepted one in a single value, either the level number or
// the charID, so a failure points to the check concerned.
INSTANTIATE_TEST_SUITE_P(
    Files, ResumeFileTest,
    ::testing::Values(
        ResumeCase{
            "ThisLevel",
            R"({"Level":%d,"LstCellData":[{"lstCharData":[]},{"lstCharData":[{"charID":1,"power":7}]}]})",
            true},
        ResumeCase{
            "AnotherLevel",
            R"({"Level":1,"LstCellData":[{"lstCharData":[]},{"lstCharData":[{"charID":1,"power":7}]}]})",
            false},
        ResumeCase{
            "NoLevelInProgress",
            R"({"Level":-1,"LstCellData":[{"lstCharData":[]},{"lstCharData":[{"charID":1,"power":7}]}]})",
            false},
        ResumeCase{
            "NoHero",
            R"({"Level":%d,"LstCellData":[{"lstCharData":[]},{"lstCharData":[{"charID":100,"power":7}]}]})",
            false}),
    [](const auto& info) { return std::string(info.param.name); });

// The text breaks off in the middle of its JSON. The bad file must be moved aside with its
// contents intact, leaving the normal path free for the next save.
TEST_F(PlayFlowTest, AnUnreadableSaveIsKeptBesideAndTheLevelStartsFresh) {
    const auto path = dataDir / "GameLevelSave.dat";
    ASSERT_TRUE(engine::WriteFileAtomic(path, "{\"Level\":5,"));
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    EXPECT_EQ(HeroRoom(), (game::CellIndex{0, 0}));
    EXPECT_FALSE(std::filesystem::exists(path));
    std::vector<std::filesystem::path> kept;  // "GameLevelSave.dat.corrupt-<time>"
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        if (entry.path().filename().string().rfind("GameLevelSave.dat.corrupt-", 0) == 0)
            kept.push_back(entry);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadText(kept[0]), "{\"Level\":5,");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[DATA] Read file no found.\n <path>: " +
                                                          path.string() + "\n <error>: not JSON"));
}

// With no file to read, the stored level is -1, the same value as for a finished level, so both
// lead to a fresh start.
TEST_F(PlayFlowTest, AMissingSaveIsAFreshStartWithItsLogLine) {
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    EXPECT_EQ(Flow().LevelSave().Level, -1);
    EXPECT_TRUE(log.Contains("[DATA] Read file no found.\n <path>: " + Flow().pathFlie().string()));
}

// ---- After a victory

TEST_F(PlayFlowTest, TheRatingRequestFollowsTheVictoriesOfLevelsOneSixElevenUntilThePlayerHasRated) {
    Play(Layout({{R({H(5)}, true), R({E(3)})}}));
    const struct {
        int levelLoad;
        bool rated;
        bool asked;
    } cases[] = {{0, false, false},  {1, false, true},  {5, false, false}, {6, false, true},
                 {10, false, false}, {11, false, true}, {11, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelLoad);
        // Without this, the calls of earlier cases would stay in the list and break the exact
        // comparison below.
        screens->calls.clear();
        Player().RateApp = c.rated;
        Flow().levelLoad = c.levelLoad;
        Flow().SetUpWin();
        Tick(static_cast<int>(1.1f / STEP));
        const std::vector<std::string> victory{"victory " + std::to_string(c.levelLoad)};
        const std::vector<std::string> rated{victory[0], "rating"};
        EXPECT_EQ(screens->calls, c.asked ? rated : victory) << "the request comes above the victory screen";
    }
}

}  // namespace
}  // namespace playtest
