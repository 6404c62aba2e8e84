#pragma once
// Move: one thing a player does in a level: send the hero to a room, by a tap on it (or Space for the hero's
// own room, whose next character it then meets). Plays moves on the rules model as the game would.

#include <optional>
#include <string>
#include <vector>

#include "game/rules/Castle.hpp"

namespace levelsolve {

struct Move {
    int room = -1;
    game::CellIndex cell;
    bool own = false;  // the hero's own room

    bool operator==(const Move&) const = default;
};

/// What one move did on the model.
struct Step {
    Move move;
    game::rules::Encounter met;            // its outcome and the hero's power after it
    game::CharID id = game::CharID::NONE;  // the character met; NONE when the room was empty
    int charPower = 0;
};

/// The move that sends the hero of `state` to `room`.
Move MoveTo(const game::rules::Castle& castle, const game::rules::State& state, int room);

/// Plays `moves` from a fresh start, each as a tap the player can make (the room in view and unlocked). None,
/// with `why` naming the move, at the first one that is not allowed or that loses a fight; `end` is the state
/// after the last move.
std::optional<std::vector<Step>> Replay(const game::rules::Castle& castle, const std::vector<Move>& moves,
                                        game::rules::State* end = nullptr, std::string* why = nullptr);

/// The script interface's words for a move: "tap-room X Y", or "key Space" for the own room.
std::string ScriptLine(const Move& move);

}  // namespace levelsolve
