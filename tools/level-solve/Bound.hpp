#pragma once
// Bound: a lower bound of the moves a state still needs to win, and the proof that it cannot win any more.
// The solver's A* orders its search by it; it must never overestimate, or the win found would not be a
// shortest one.

#include <array>
#include <vector>

#include "game/rules/Castle.hpp"

namespace levelsolve {

class Bound {
public:
    /// A state that can no longer win, whatever it does.
    static constexpr int HOPELESS = 1 << 20;

    explicit Bound(const game::rules::Castle& castle);

    /// At least this many moves to a win, or HOPELESS.
    int MovesLeft(const game::rules::State& state) const;

private:
    struct PieceAt {
        int room;
        int index;  // in the room's start list
        int power;
    };

    bool Standing(const game::rules::State& s, const PieceAt& p) const {
        return s.handled[static_cast<std::size_t>(p.room)] <= p.index;
    }
    // Met anyway: it stands in front of a counted character of its room.
    bool InFront(const PieceAt& p) const { return p.index < lastCounted_[static_cast<std::size_t>(p.room)]; }
    int ExtraHandlings(const game::rules::State& s) const;
    int SpanningWalk(const std::array<int, game::rules::State::MAX_ROOMS>& rooms, int n) const;

    const game::rules::Castle& castle_;
    // Per room: one past the place of its last character the win condition counts (0: none).
    std::array<int, game::rules::State::MAX_ROOMS> lastCounted_{};
    // Moves between two rooms beyond the one that enters the second, with every room open and empty.
    std::array<std::array<int, game::rules::State::MAX_ROOMS>, game::rules::State::MAX_ROOMS> walk_{};
    std::vector<PieceAt> counted_;  // strongest first
    std::vector<PieceAt> gains_;    // the others that only add: beaten enemies, weapons, adds; greatest first
    std::vector<PieceAt> multiplies_;  // factors above 1
};

}  // namespace levelsolve
