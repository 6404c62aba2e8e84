#include "tools/level-solve/Reach.hpp"

namespace levelsolve {

using game::rules::Castle;
using game::rules::Piece;
using game::rules::State;

std::vector<int> Reach::WayTo(int room) const {
    std::vector<int> way;
    if (room < 0 || room >= State::MAX_ROOMS || moves[static_cast<std::size_t>(room)] == 0) return way;
    for (int r = room; r >= 0 && way.size() < State::MAX_ROOMS; r = from[static_cast<std::size_t>(r)])
        way.insert(way.begin(), r);
    return way;
}

namespace {

// As IsQuiet, with the win test of the state already made.
bool Quiet(const Castle& castle, const State& state, int room, bool conditionHolds) {
    if ((state.unlocked | castle.Room(room).unlocks) != state.unlocked) return false;
    const std::span<const Piece> standing = castle.Standing(state, room);
    // Entering an empty room is a handling that empties it: it wins once the condition holds.
    if (standing.empty()) return !conditionHolds;
    // What stays first whatever the hero does: a weapon behind an ad nobody watches, a bare character.
    const game::CharRule& front = standing.front().rule;
    return (front.kind == game::CharKind::WEAPON && front.ads) || front.kind == game::CharKind::CHAR ||
           front.kind == game::CharKind::HERO;
}

}  // namespace

bool IsQuiet(const Castle& castle, const State& state, int room) {
    return Quiet(castle, state, room, castle.IsWon(state));
}

Reach ReachFrom(const Castle& castle, const State& state) {
    Reach reach;
    if (state.won || state.lost || state.heroRoom < 0) return reach;
    const int own = state.heroRoom;
    const bool holds = castle.IsWon(state);
    if (!Quiet(castle, state, own, holds)) {
        reach.destinations |= std::uint64_t{1} << own;
        reach.moves[static_cast<std::size_t>(own)] = 1;
        reach.from[static_cast<std::size_t>(own)] = -1;
    }
    std::uint64_t seen = std::uint64_t{1} << own;
    std::uint64_t frontier = seen;
    for (std::uint8_t step = 1; frontier && step < 255; ++step) {
        std::uint64_t next = 0;
        ForEachBit(frontier, [&](int u) {
            // What Castle::Targets gives with the hero in room u.
            const std::uint64_t fresh = state.unlocked & castle.Room(u).inView & ~seen;
            ForEachBit(fresh, [&](int v) {
                reach.moves[static_cast<std::size_t>(v)] = step;
                reach.from[static_cast<std::size_t>(v)] = static_cast<std::int8_t>(u == own ? -1 : u);
            });
            seen |= fresh;
            next |= fresh;
        });
        frontier = 0;
        ForEachBit(next, [&](int v) {
            if (Quiet(castle, state, v, holds))
                frontier |= std::uint64_t{1} << v;
            else
                reach.destinations |= std::uint64_t{1} << v;
        });
    }
    return reach;
}

}  // namespace levelsolve
