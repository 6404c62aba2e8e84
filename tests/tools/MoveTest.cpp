// Moves on the model as the player makes them, and the script that replays a win in the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/LevelText.hpp"
#include "tools/level-solve/Move.hpp"
#include "tools/level-solve/Script.hpp"

namespace levelsolve {
namespace {

using leveltext::Level;

// Takes the room's index from the castle, so the move fits only the castle it was made for. With
// own set, the move acts in the room where the hero already stands and is written as "key Space"
// instead of "tap-room x y".
Move Tap(const game::rules::Castle& castle, int x, int y, bool own = false) {
    return {castle.RoomByIndex({x, y}), {x, y}, own};
}

TEST(Move, OnlyTapsAPlayerCanMakePlay) {
    // y0: +5   H10  E3   E40 (open from the start)
    // y1: .    .    .    E1
    const game::rules::Castle castle =
        leveltext::Build(Level({{"+5", "H10", "E3", "! E40"}, {".", ".", ".", "E1"}}));
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::string why;
    };
    // The hero starts at 10 in (1, 0), from where (3, 0) is out of view although it is open.
    // Beating E3 brings it to (2, 0) with 13, which shows both rooms of the last column: E1 is
    // still locked, and 13 loses to 40. The reasons count moves from 1.
    const Case cases[] = {
        {"a locked room in view",
         {Tap(castle, 2, 0), Tap(castle, 3, 1)},
         "move 2 (tap-room 3 1): the room is locked"},
        {"an open room out of view", {Tap(castle, 3, 0)}, "move 1 (tap-room 3 0): the room is not in view"},
        {"a lost fight",
         {Tap(castle, 2, 0), Tap(castle, 3, 0)},
         "move 2 (tap-room 3 0): the hero loses the fight"},
        {"Space for a room the hero is not in",
         {Move{castle.RoomByIndex({0, 0}), {0, 0}, true}},
         "move 1 (key Space): the hero is elsewhere"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Replay(castle, c.moves, nullptr, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
}

TEST(Move, AWinReplaysStepByStepAndBecomesAScript) {
    const game::rules::Castle castle = leveltext::Build(Level({{"x3", "H10"}, {".", "-8 E20"}}));
    // Room (1, 1) takes two moves: the tap enters it and meets the trap, 30 - 8 = 22, and the move
    // in the hero's own room fights the enemy, 22 against 20, for 42.
    const std::vector<Move> moves{Tap(castle, 0, 0), Tap(castle, 1, 1), Tap(castle, 1, 1, true)};
    game::rules::State end;
    const auto steps = Replay(castle, moves, &end);
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ(Describe((*steps)[0]), "HARMFUL_MUTIPLE 3: 30");
    EXPECT_EQ(Describe((*steps)[1]), "HARMFUL_ADD -8: 22");
    EXPECT_EQ(Describe((*steps)[2]), "ENEMY0_0 20 beaten: 42");
    EXPECT_TRUE(end.won);

    const std::string script = ReplayScript(castle, 7, moves);
    // Each piece is searched for on its own, so its lines must follow one another exactly, while
    // the order of the pieces is not checked.
    for (const char* line :
         {"ads fill off\nuntil-idle\nexpect level.level 7\n",
          "tap-room 0 0\nuntil-idle\nexpect hero.room [0,0]\nexpect hero.power 30\n",
          "key Space\nuntil-idle\nexpect hero.room [1,1]\nexpect hero.power 42\nexpect hero.status WIN\n"})
        EXPECT_NE(script.find(line), std::string::npos) << line << "\nin\n" << script;
    // Without the multiply first, the hero enters with 10 - 8 = 2 and loses to 20.
    EXPECT_EQ(ReplayScript(castle, 7, {Tap(castle, 1, 1), Tap(castle, 1, 1, true)}), "")
        << "a move that loses gives no script";
}

}  // namespace
}  // namespace levelsolve
