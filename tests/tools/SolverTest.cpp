// The solver on small levels whose shortest wins and impossibilities are known, and how the greedy player
// fares on them.

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "tests/tools/LevelText.hpp"
#include "tools/level-solve/Greedy.hpp"
#include "tools/level-solve/Solver.hpp"

namespace levelsolve {
namespace {

using game::LevelWinCodition;
using leveltext::Level;

// Expected wins can then be written as plain script text, column before row: "tap-room 4 0" is the
// fifth cell of the first row.
std::vector<std::string> Lines(const std::vector<Move>& moves) {
    std::vector<std::string> out;
    for (const Move& m : moves) out.push_back(ScriptLine(m));
    return out;
}

// A level with the exact script and power its win must have. The whole script is compared, so a
// different win of the same length fails too.
struct Won {
    const char* what;
    game::LevelGameTemplate level;
    std::vector<std::string> moves;
    int finalPower;
};

TEST(Solver, FindsTheShortestWin) {
    // Powers along the scripts: first 10 x 3 = 30, 30 - 8 = 22, which beats 20 and gives 42.
    // Second 10 : 2 = 5, 5 + 20 = 25, which beats 15 and gives 40; adding first would give 30,
    // then 15, only a tie. Third 10 + 15 = 25 beats the boss's 20 for 45, and both E100 stay
    // alive.
    const Won cases[] = {
        {"a trap taken after the multiply, then the enemy behind it",
         Level({{"x3", "H10"}, {".", "-8 E20"}}),
         {"tap-room 0 0", "tap-room 1 1", "key Space"},
         42},
        {"a divide that must come first, while the hero is weak",
         Level({{"+20", "H10"}, {".", ":2 E15"}}),
         {"tap-room 1 1", "tap-room 0 0", "tap-room 1 1"},
         40},
        {"a weapon before the boss; the boss dead, an empty room wins",
         Level({{"W15 E100", "H10"}, {".", "B20 E100"}}, LevelWinCodition::KILLBOSS),
         {"tap-room 0 0", "tap-room 1 1", "tap-room 1 0"},
         45},
        {"the nearer add first, then a walk through open rooms and back",
         Level({{"! +5", "!", "!", "H1", "+5"}, {"E10", ".", ".", ".", "."}}),
         {"tap-room 4 0", "tap-room 3 0", "tap-room 2 0", "tap-room 1 0", "tap-room 0 0", "tap-room 0 1"},
         21},
        {"the second enemy of a two-by-two room, met in place",
         Level({{"TL", "TR"}, {"BL", "BR E2 E4"}, {"H3", "."}}),
         {"tap-room 1 1", "key Space"},
         9},
    };
    for (const Won& c : cases) {
        const game::rules::Castle castle = leveltext::Build(c.level);
        const Solution s = Solve(castle);
        // ASSERT leaves the whole test, so the checks below can rely on a win having been found;
        // the later cases do not run after a failure here.
        ASSERT_EQ(s.verdict, Verdict::WON) << c.what;
        EXPECT_EQ(Lines(s.moves), c.moves) << c.what;
        EXPECT_EQ(s.finalPower, c.finalPower) << c.what;
        EXPECT_GT(s.states, 0) << c.what;
        game::rules::State end;
        std::string why;
        // Playing the moves again from the castle checks the script itself, not just the power the
        // solver reports.
        ASSERT_TRUE(Replay(castle, s.moves, &end, &why)) << c.what << ": " << why;
        EXPECT_TRUE(end.won) << c.what;
        EXPECT_EQ(end.power, c.finalPower) << c.what;
    }
}

TEST(Solver, ProvesThatALevelCannotBeWon) {
    struct Case {
        const char* what;
        game::LevelGameTemplate level;
    };
    // Each level is a near miss. With the ad's 5 the hero would have 15 against 12; with the add's
    // 50, 60 against 30. In the last, 10 - 8 = 2 and 2 x 3 = 6 lose to 20, where the other order
    // would give 22.
    const Case cases[] = {
        {"a tie is a defeat", Level({{"H10", "E10"}})},
        {"an ad is never counted on", Level({{"H10", "W*5", "E12"}})},
        {"the weapon lies behind the boss", Level({{"H10", "B20", "W50"}}, LevelWinCodition::KILLBOSS)},
        {"the add is open but never in view", Level({{"H10", "E30", ".", "! +50"}})},
        {"the trap before the multiply leaves too little", Level({{"H10", "-8 x3", "E20"}})},
    };
    for (const Case& c : cases) {
        const Solution s = Solve(leveltext::Build(c.level));
        EXPECT_EQ(s.verdict, Verdict::NO_WIN) << c.what;
        EXPECT_TRUE(s.moves.empty()) << c.what;
        EXPECT_GT(s.deadEnds, 0) << c.what << ": it ends stuck";
    }
}

TEST(Solver, StopsAtTheLimitWithoutProvingAnything) {
    const game::rules::Castle castle = leveltext::Build(Level({{"x3", "H10"}, {".", "-8 E20"}}));
    // The level is the first one of the shortest-win test, so it can be won: answering NO_WIN when
    // the limit cuts the search short would be false.
    const Solution s = Solve(castle, Limits{1});
    EXPECT_EQ(s.verdict, Verdict::TOO_LARGE);
    EXPECT_TRUE(s.moves.empty());
}

// The fewest moves to a win by plain breadth-first search over every tap, or -1: what the solver's shortcuts
// (walks through quiet rooms, its estimate, dropping weaker states) must agree with.
int BreadthFirstWin(const game::rules::Castle& castle) {
    using game::rules::State;
    // Maps each state reached to its fewest moves. States are entered when queued, not when taken
    // out, so none is queued twice.
    std::unordered_map<State, int, game::rules::StateHash> seen{{castle.Start(), 0}};
    std::deque<State> queue{castle.Start()};
    while (!queue.empty()) {
        // A copy, because pop_front destroys the element a reference would point to.
        const State s = queue.front();
        queue.pop_front();
        const int moves = seen[s];
        // One bit per room, bit r for room r, so the mask has space for 64 rooms.
        const std::uint64_t targets = castle.Targets(s);
        for (int r = 0; r < castle.RoomCount(); ++r) {
            if (!((targets >> r) & 1u)) continue;
            State next = s;
            // Entering and handling together count as one move, the same unit as one line of the
            // solver's script.
            castle.Enter(next, r);
            castle.Handle(next);
            // Walking to and fro leads back to states already seen; skipping them keeps the search
            // from circling.
            if (next.lost || seen.count(next)) continue;
            // The queue hands out states in order of their move count, so the first win met is a
            // shortest one.
            if (next.won) return moves + 1;
            seen.emplace(next, moves + 1);
            queue.push_back(next);
        }
    }
    return -1;
}

// A small random castle: holes, rooms of up to two characters of every kind, sometimes a two-by-two room.
game::LevelGameTemplate RandomLevel(std::mt19937& rng) {
    // Both bounds are included. Every call advances the shared generator, so adding, removing or
    // reordering picks changes all the castles that follow.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const bool boss = pick(0, 2) == 0;
    std::vector<std::vector<std::string>> rows(3, std::vector<std::string>(4));
    const bool hall = pick(0, 3) == 0;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            std::string& cell = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (hall && y < 2 && x < 2) {
                cell = y == 0 ? (x == 0 ? "TL" : "TR") : (x == 0 ? "BL" : "BR");
                // Only the hall's lower right cell goes on to receive characters, giving text such
                // as "BR E2 E4".
                if (x == 0 || y == 0) continue;
            } else if (pick(0, 6) == 0) {
                cell = ".";
                continue;
            }
            for (int k = pick(0, 2); k > 0; --k) {
                // Repeating "E" makes three picks in nine an enemy.
                static const char* kinds[] = {"E", "E", "E", "+", "-", "x", ":", "W", "W*"};
                const std::string kind = kinds[pick(0, 8)];
                const int power = kind == "x" || kind == ":" ? pick(2, 3) : pick(1, kind == "E" ? 40 : 12);
                cell += " " + kind + std::to_string(power);
            }
        }
    }
    // Written last, over whatever the cell held. The hero's row and the boss's corner both lie
    // outside the hall's cells, so neither can break up its four parts.
    std::string& heroCell = rows[2][static_cast<std::size_t>(pick(0, 3))];
    heroCell = "H" + std::to_string(pick(1, 12));
    if (boss) rows[0][3] = "B" + std::to_string(pick(5, 60));
    return Level(rows, boss ? LevelWinCodition::KILLBOSS : LevelWinCodition::KILLALLENEMY);
}

TEST(Solver, AgreesWithAPlainSearchOnRandomCastles) {
    // The fixed seed repeats the same castles on every run, though uniform_int_distribution may
    // yield others with another standard library.
    std::mt19937 rng(20261224);
    int won = 0;
    for (int i = 0; i < 400; ++i) {
        const game::rules::Castle castle = leveltext::Build(RandomLevel(rng));
        if (castle.RoomCount() == 0) continue;
        const Solution s = Solve(castle);
        const int shortest = BreadthFirstWin(castle);
        // Has to come before the next check, which would read TOO_LARGE as "no win".
        ASSERT_NE(s.verdict, Verdict::TOO_LARGE) << "castle " << i;
        ASSERT_EQ(s.verdict == Verdict::WON, shortest >= 0) << "castle " << i;
        if (shortest < 0) continue;
        ++won;
        // Only the lengths are compared, since a castle may have several shortest wins.
        EXPECT_EQ(static_cast<int>(s.moves.size()), shortest) << "castle " << i;
        game::rules::State end;
        ASSERT_TRUE(Replay(castle, s.moves, &end)) << "castle " << i;
        EXPECT_TRUE(end.won) << "castle " << i;
    }
    // Without this, a generator that made almost only hopeless castles would leave the length and
    // replay checks nearly unused.
    EXPECT_GT(won, 100) << "the sample should hold many winnable castles";
}

TEST(Greedy, TakesTheMostPowerNowAndLosesWhereThatIsWrong) {
    struct Case {
        const char* what;
        game::LevelGameTemplate level;
        bool won;
        std::string end;
        std::vector<std::string> firstMoves;
    };
    // In the second level x2 gains 10 and the E8 only 8, so greedy goes 10, 20, 28 and is stuck
    // before the 30; the enemy first would give 18, then 36. In the third both adds gain 5, and
    // the one beside the hero is taken.
    const Case cases[] = {
        {"the divide is put off until it costs too much",
         Level({{"+20", "H10"}, {".", ":2 E15"}}),
         false,
         "stuck at power 15 with 1 to beat",
         {"tap-room 0 0", "tap-room 1 1"}},
        {"the multiply is taken before the enemy that would double with it",
         Level({{"x2", "H10"}, {"E30", "E8"}}),
         false,
         "stuck at power 28 with 1 to beat",
         {"tap-room 0 0", "tap-room 1 1"}},
        {"equal gains go to the nearest room",
         Level({{"! +5", "!", "!", "H1", "+5"}, {"E10", ".", ".", ".", "."}}),
         true,
         "won",
         {"tap-room 4 0", "tap-room 3 0"}},
        {"a fight it would lose is never picked",
         Level({{"E50", "H10", "E9"}}),
         false,
         "stuck at power 19 with 1 to beat",
         {"tap-room 2 0"}},
    };
    for (const Case& c : cases) {
        const GreedyPlay g = PlayGreedy(leveltext::Build(c.level));
        EXPECT_EQ(g.won, c.won) << c.what;
        EXPECT_EQ(g.end, c.end) << c.what;
        const std::vector<std::string> lines = Lines(g.moves);
        // Guards the next line, where begin() plus the expected size would run past the end of a
        // shorter script.
        ASSERT_GE(lines.size(), c.firstMoves.size()) << c.what;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.firstMoves.size()), c.firstMoves)
            << c.what;
    }
}

}  // namespace
}  // namespace levelsolve
