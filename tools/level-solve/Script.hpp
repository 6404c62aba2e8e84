#pragma once
// Script: a win written for the script interface (app/README.md), to replay in the real game: from a fresh
// start of the level, each move by its tap (or Space), then the hero's room and power the rules model gives,
// and the victory at the end.

#include <string>
#include <vector>

#include "game/rules/Castle.hpp"
#include "tools/level-solve/Move.hpp"

namespace levelsolve {

/// The script, or an empty text when `moves` do not play on the model (see Replay).
std::string ReplayScript(const game::rules::Castle& castle, int level, const std::vector<Move>& moves);

/// "enemy ENEMY0_1 10 beaten: 23": what a step did, for people.
std::string Describe(const Step& step);

}  // namespace levelsolve
