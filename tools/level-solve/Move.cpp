/*
 * Records moves and plays them back on the rules model, checking each against the state the
 * earlier ones left. A replay stops at the first bad move, and its message quotes that move's
 * script line.
 */
#include "tools/level-solve/Move.hpp"

#include <fmt/format.h>

namespace levelsolve {

using game::rules::Castle;
using game::rules::Outcome;
using game::rules::Piece;
using game::rules::State;

// `state` must be the one just before the move, since its hero room decides `own`.
Move MoveTo(const Castle& castle, const State& state, int room) {
    return {room, castle.Room(room).indexRoom, room == state.heroRoom};
}

std::optional<std::vector<Step>> Replay(const Castle& castle, const std::vector<Move>& moves, State* end,
                                        std::string* why) {
    auto fail = [&](std::size_t i, const std::string& what) -> std::optional<std::vector<Step>> {
        if (why) *why = fmt::format("move {} ({}): {}", i + 1, ScriptLine(moves[i]), what);
        return std::nullopt;
    };
    State state = castle.Start();
    std::vector<Step> steps;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& move = moves[i];
        if (state.won) return fail(i, "the level is already won");
        if (move.room < 0 || move.room >= castle.RoomCount()) return fail(i, "no such room");
        if (move.own != (move.room == state.heroRoom)) return fail(i, "the hero is elsewhere");
        // Relies on the range check above, as the room number is the shift count.
        if (!((castle.Targets(state) >> move.room) & 1u)) {
            return fail(i, state.IsUnLock(move.room) ? "the room is not in view" : "the room is locked");
        }
        Step step{move, {}, game::CharID::NONE, 0};
        castle.Enter(state, move.room);
        // Read before Handle, which may change who stands first.
        if (const std::span<const Piece> standing = castle.Standing(state, move.room); !standing.empty()) {
            step.id = standing.front().id;
            step.charPower = standing.front().power;
        }
        step.met = castle.Handle(state);
        if (step.met.outcome == Outcome::FIGHT_LOST) return fail(i, "the hero loses the fight");
        steps.push_back(step);
    }
    // Written only when all moves pass; getting here does not mean a win, so the caller has to
    // look at `end` for that.
    if (end) *end = state;
    return steps;
}

std::string ScriptLine(const Move& move) {
    if (move.own) return "key Space";
    return fmt::format("tap-room {} {}", move.cell.x, move.cell.y);
}

}  // namespace levelsolve
