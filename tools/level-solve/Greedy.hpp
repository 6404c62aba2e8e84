#pragma once
// Greedy: how a player fares who looks one move ahead. Each move goes for what leaves the hero with the most
// power right now among what is in reach (a fight it would lose is never picked), ties to the nearest room
// (then the room first in castle order); a move that wins at once is always taken. Such a player loses a
// level whose win needs a worse move now for a better one later.

#include <string>
#include <vector>

#include "game/rules/Castle.hpp"
#include "tools/level-solve/Move.hpp"

namespace levelsolve {

struct GreedyPlay {
    bool won = false;
    std::vector<Move> moves;
    int finalPower = 0;
    /// Why the play ended: "won", or what stopped it.
    std::string end;
};

GreedyPlay PlayGreedy(const game::rules::Castle& castle);

}  // namespace levelsolve
