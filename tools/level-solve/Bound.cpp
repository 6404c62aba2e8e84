#include "tools/level-solve/Bound.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "game/rules/Victory.hpp"
#include "tools/level-solve/Reach.hpp"

namespace levelsolve {

using game::rules::Castle;
using game::rules::State;

namespace {

constexpr std::int64_t CAP = std::int64_t{1} << 31;  // past any power: products stop growing here

}  // namespace

Bound::Bound(const Castle& castle) : castle_(castle) {
    const int n = castle.RoomCount();
    for (int r = 0; r < n; ++r) {
        const auto& pieces = castle.Room(r).pieces;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const game::rules::Piece& p = pieces[i];
            const PieceAt at{r, static_cast<int>(i), p.power};
            const game::CharKind kind = p.rule.kind;
            if (game::rules::BlocksVictory(castle.Codition(), kind)) {
                lastCounted_[static_cast<std::size_t>(r)] = static_cast<int>(i) + 1;
                counted_.push_back(at);
            } else if (kind == game::CharKind::HARMFUL && p.rule.mutible) {
                if (p.power > 1) multiplies_.push_back(at);
            } else if (p.power > 0 && (game::IsEnemy(kind) || kind == game::CharKind::HARMFUL ||
                                       (kind == game::CharKind::WEAPON && !p.rule.ads))) {
                gains_.push_back(at);
            }
        }
    }
    auto byPower = [](const PieceAt& a, const PieceAt& b) { return a.power > b.power; };
    std::stable_sort(gains_.begin(), gains_.end(), byPower);
    std::stable_sort(counted_.begin(), counted_.end(), byPower);

    // Shortest ways over the views alone, either way round (a view can reach further one way than back).
    constexpr int FAR = 1 << 20;
    std::array<std::array<int, State::MAX_ROOMS>, State::MAX_ROOMS> d;
    for (int a = 0; a < n; ++a) {
        d[static_cast<std::size_t>(a)].fill(FAR);
        d[static_cast<std::size_t>(a)][static_cast<std::size_t>(a)] = 0;
        std::uint64_t seen = std::uint64_t{1} << a, frontier = seen;
        for (int step = 1; frontier; ++step) {
            std::uint64_t next = 0;
            ForEachBit(frontier, [&](int u) { next |= castle.Room(u).inView; });
            next &= ~seen;
            ForEachBit(next,
                       [&](int v) { d[static_cast<std::size_t>(a)][static_cast<std::size_t>(v)] = step; });
            seen |= next;
            frontier = next;
        }
    }
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            const int both = std::min(d[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)],
                                      d[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)]);
            walk_[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                both >= FAR ? 0 : std::max(0, both - 1);
        }
    }
}

// One move per character still to meet up to the last counted one of each room, plus the more of two other
// bounds: the walks between those rooms (any order of visiting them walks at least a tree spanning them and
// the hero's room), and the other handlings it takes to become strong enough (ExtraHandlings).
int Bound::MovesLeft(const State& s) const {
    if (s.won) return 0;
    int left = 0;
    std::array<int, State::MAX_ROOMS> rooms;
    int n = 0;
    rooms[static_cast<std::size_t>(n++)] = s.heroRoom;
    for (int r = 0; r < castle_.RoomCount(); ++r) {
        const int counted = lastCounted_[static_cast<std::size_t>(r)];
        const int handled = s.handled[static_cast<std::size_t>(r)];
        if (counted <= handled) continue;
        left += counted - handled;
        if (r != s.heroRoom && n < State::MAX_ROOMS) rooms[static_cast<std::size_t>(n++)] = r;
    }
    if (left == 0) return 1;  // nothing to meet, yet not won: one more handling decides it
    const int extra = ExtraHandlings(s);
    if (extra >= HOPELESS) return HOPELESS;
    return left + std::max(SpanningWalk(rooms, n), extra);
}

// The strongest counted character left must be beaten with more power than it has. Gains only add and
// multiplies only multiply, so however the hero gathers them the most it can have is its power plus every
// gain left, times every multiply left (divides and traps only take away). What stands in front of a counted
// character, and the counted characters themselves, are met anyway; the fewest other handlings that could
// reach past the strongest (the greatest gains first, for each choice of multiplies) are moves left too. When
// none can, the state is hopeless.
int Bound::ExtraHandlings(const State& s) const {
    const PieceAt* strongest = nullptr;
    for (const PieceAt& c : counted_) {
        if (Standing(s, c)) {
            strongest = &c;
            break;
        }
    }
    if (!strongest) return 0;
    std::int64_t base = s.power;
    for (const PieceAt& c : counted_)
        if (&c != strongest && Standing(s, c)) base += c.power;
    std::array<int, State::MAX_ROOMS * 4> extra;
    int n = 0;
    for (const PieceAt& g : gains_) {
        if (!Standing(s, g)) continue;
        if (InFront(g)) {
            base += g.power;
        } else if (n < static_cast<int>(extra.size())) {
            extra[static_cast<std::size_t>(n++)] = g.power;
        }
    }
    std::int64_t free = 1;
    std::array<int, 8> factors;
    int m = 0;
    for (const PieceAt& f : multiplies_) {
        if (!Standing(s, f)) continue;
        if (InFront(f)) {
            free = std::min(free * f.power, CAP);
        } else if (m < static_cast<int>(factors.size())) {
            factors[static_cast<std::size_t>(m++)] = f.power;
        } else {
            free = std::min(free * f.power, CAP);  // too many to choose from: count them as free
        }
    }
    int best = HOPELESS;
    for (unsigned subset = 0; subset < (1u << m); ++subset) {
        std::int64_t factor = free;
        for (int i = 0; i < m; ++i)
            if ((subset >> i) & 1u) factor = std::min(factor * factors[static_cast<std::size_t>(i)], CAP);
        std::int64_t power = base;
        int j = 0;
        while (power * factor <= strongest->power && j < n) power += extra[static_cast<std::size_t>(j++)];
        if (power * factor > strongest->power) best = std::min(best, std::popcount(subset) + j);
    }
    return best;
}

// Prim's tree over the rooms, rooms[0] being the hero's.
int Bound::SpanningWalk(const std::array<int, State::MAX_ROOMS>& rooms, int n) const {
    std::array<int, State::MAX_ROOMS> best;
    std::array<bool, State::MAX_ROOMS> in;
    const auto& fromHero = walk_[static_cast<std::size_t>(rooms[0])];
    for (int i = 1; i < n; ++i) {
        best[static_cast<std::size_t>(i)] =
            fromHero[static_cast<std::size_t>(rooms[static_cast<std::size_t>(i)])];
        in[static_cast<std::size_t>(i)] = false;
    }
    int total = 0;
    for (int k = 1; k < n; ++k) {
        int pick = -1;
        for (int i = 1; i < n; ++i) {
            if (!in[static_cast<std::size_t>(i)] &&
                (pick < 0 || best[static_cast<std::size_t>(i)] < best[static_cast<std::size_t>(pick)]))
                pick = i;
        }
        in[static_cast<std::size_t>(pick)] = true;
        total += best[static_cast<std::size_t>(pick)];
        const auto& from = walk_[static_cast<std::size_t>(rooms[static_cast<std::size_t>(pick)])];
        for (int i = 1; i < n; ++i) {
            if (!in[static_cast<std::size_t>(i)])
                best[static_cast<std::size_t>(i)] =
                    std::min(best[static_cast<std::size_t>(i)],
                             from[static_cast<std::size_t>(rooms[static_cast<std::size_t>(i)])]);
        }
    }
    return total;
}

}  // namespace levelsolve
