/*
 * Tries each destination in reach on a copy of the state, keeps the best outcome, records the walk
 * there and goes on from that outcome. The loop ends on a win, or when no destination leaves the
 * hero alive.
 */
#include "tools/level-solve/Greedy.hpp"

#include <fmt/format.h>

#include "game/rules/Victory.hpp"
#include "tools/level-solve/Reach.hpp"

namespace levelsolve {
namespace {

using game::rules::Castle;
using game::rules::Piece;
using game::rules::State;

int CountedLeft(const Castle& castle, const State& state) {
    int left = 0;
    for (int r = 0; r < castle.RoomCount(); ++r) {
        for (const Piece& p : castle.Standing(state, r))
            if (game::rules::BlocksVictory(castle.Codition(), p.rule.kind)) ++left;
    }
    return left;
}

}  // namespace

GreedyPlay PlayGreedy(const Castle& castle) {
    GreedyPlay play;
    State state = castle.Start();
    while (!state.won) {
        const Reach reach = ReachFrom(castle, state);
        int best = -1;
        State bestAfter;
        // A win first, then the most power, then the fewest moves; rooms come lowest first, so the first of
        // equals stays.
        auto better = [&](const State& after, int room) {
            // Must come first: `bestAfter` holds no outcome until a room is picked.
            if (best < 0) return true;
            if (after.won != bestAfter.won) return after.won;
            // Power 12 three moves away beats power 10 next door; between two wins only the
            // distance counts.
            if (!after.won && after.power != bestAfter.power) return after.power > bestAfter.power;
            return reach.moves[static_cast<std::size_t>(room)] < reach.moves[static_cast<std::size_t>(best)];
        };
        ForEachBit(reach.destinations, [&](int room) {
            State after = state;
            // Jumping straight in is enough, since the rooms walked through on the way are quiet.
            castle.Enter(after, room);
            castle.Handle(after);
            if (after.lost || !better(after, room)) return;
            best = room;
            bestAfter = after;
        });
        if (best < 0) {
            play.end =
                fmt::format("stuck at power {} with {} to beat", state.power, CountedLeft(castle, state));
            break;
        }
        for (int r : reach.WayTo(best)) {
            // `state` follows the walk so that MoveTo can tell the hero's own room from a tap.
            play.moves.push_back(MoveTo(castle, state, r));
            castle.Enter(state, r);
        }
        state = bestAfter;
    }
    play.won = state.won;
    play.finalPower = state.power;
    if (play.won) play.end = "won";
    return play;
}

}  // namespace levelsolve
