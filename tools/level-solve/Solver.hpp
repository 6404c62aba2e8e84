#pragma once
// Solver: the shortest win of a level under the game's rules, or the proof that there is none, searched on
// the rules model (game/rules) with the moves a player has (Move.hpp: a tap on a room in view).
//
// The search is A* over castle states. One search step walks the hero through quiet rooms to a destination
// (Reach.hpp) and meets what stands there, costing the moves it took. The estimate of the moves left
// (Bound.hpp) never overestimates, so the first win taken from the queue is a shortest one; it also proves
// states hopeless, which are dropped. States that differ only in power are compared: more power never hurts
// (every fight, add, multiply and divide is monotone in it), so a state no better than one already reached
// in no more moves is dropped too.

#include <cstdint>
#include <vector>

#include "game/rules/Castle.hpp"
#include "tools/level-solve/Move.hpp"

namespace levelsolve {

enum class Verdict {
    WON,        // `moves` is a shortest win
    NO_WIN,     // every state the player can reach was searched: the level cannot be won
    TOO_LARGE,  // the search stopped at the limit, proving nothing
};

struct Limits {
    std::int64_t maxStates = 3'000'000;
};

struct Solution {
    Verdict verdict = Verdict::NO_WIN;
    std::vector<Move> moves;
    int finalPower = 0;
    /// Distinct states reached (beyond those dropped as no better than another).
    std::int64_t states = 0;
    /// States reached from which the win is out of reach: every move left loses a fight, or not even all the
    /// power left could beat the strongest enemy left.
    std::int64_t deadEnds = 0;
};

/// Weapons behind an ad are taken as never watched: every level must be winnable without an ad.
Solution Solve(const game::rules::Castle& castle, const Limits& limits = {});

}  // namespace levelsolve
