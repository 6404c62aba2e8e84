#pragma once
// Reach: where the hero can go from a state, and in how many moves. A move sends the hero to a room the
// player can tap (Castle::Targets). Rooms whose entering changes nothing but where the hero stands (empty, or
// holding only what the rules leave standing, with nothing new to unlock and no win to decide) are walked
// through; the others are destinations: meeting a character there, unlocking rooms or winning is what a move
// is for.

#include <array>
#include <cstdint>
#include <vector>

#include "game/rules/Castle.hpp"

namespace levelsolve {

struct Reach {
    /// Bit r: room r is a destination reached by walking through quiet rooms (the own room included when
    /// meeting its next character does something).
    std::uint64_t destinations = 0;
    /// Moves to room r (0 when not reached): the quiet rooms walked through, then the room itself.
    std::array<std::uint8_t, game::rules::State::MAX_ROOMS> moves{};
    /// The room the hero comes from when it enters room r on a shortest way.
    std::array<std::int8_t, game::rules::State::MAX_ROOMS> from{};

    /// The rooms entered on the way to `room`, `room` last; empty when it was not reached.
    std::vector<int> WayTo(int room) const;
};

/// Entering `room` now would change nothing but the hero's room.
bool IsQuiet(const game::rules::Castle& castle, const game::rules::State& state, int room);

/// Every destination in reach of the hero, by the fewest moves. Nothing once the level is over.
Reach ReachFrom(const game::rules::Castle& castle, const game::rules::State& state);

/// Bits of `mask`, lowest first.
template <class F>
void ForEachBit(std::uint64_t mask, F&& f) {
    while (mask) {
        f(__builtin_ctzll(mask));
        mask &= mask - 1;
    }
}

}  // namespace levelsolve
