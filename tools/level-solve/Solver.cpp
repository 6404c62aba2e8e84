#include "tools/level-solve/Solver.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <queue>

#include "tools/level-solve/Bound.hpp"
#include "tools/level-solve/Reach.hpp"

namespace levelsolve {
namespace {

using game::rules::Castle;
using game::rules::State;

constexpr int HANDLED_WORDS = 3;

// A state without its power, and without what the rules never read again (the weapon held, the bag).
struct Key {
    std::array<std::uint64_t, HANDLED_WORDS + 2> w;
    bool operator==(const Key&) const = default;
};

std::uint64_t HashOf(const Key& k) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (std::uint64_t w : k.w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
    }
    return h;
}

// The handled counts, each in as few bits as its room needs.
class Packer {
public:
    explicit Packer(const Castle& castle) : rooms_(castle.RoomCount()) {
        int offset = 0;
        for (int r = 0; r < rooms_; ++r) {
            const auto n = static_cast<unsigned>(castle.Room(r).pieces.size());
            bits_[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(std::bit_width(n));
            offset_[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(offset);
            offset += bits_[static_cast<std::size_t>(r)];
        }
        fits_ = offset <= 64 * HANDLED_WORDS;
    }

    bool Fits() const { return fits_; }

    Key Pack(const State& s) const {
        Key k{};
        for (int r = 0; r < rooms_; ++r) {
            const std::size_t i = static_cast<std::size_t>(r);
            if (bits_[i] == 0 || s.handled[i] == 0) continue;
            const std::uint64_t v = s.handled[i];
            const int word = offset_[i] / 64, shift = offset_[i] % 64;
            k.w[static_cast<std::size_t>(word)] |= v << shift;
            if (shift + bits_[i] > 64) k.w[static_cast<std::size_t>(word + 1)] |= v >> (64 - shift);
        }
        k.w[HANDLED_WORDS] = s.unlocked;
        k.w[HANDLED_WORDS + 1] =
            static_cast<std::uint16_t>(s.heroRoom) | (s.won ? std::uint64_t{1} << 16 : std::uint64_t{0});
        return k;
    }

    State Unpack(const Key& k, int power) const {
        State s;
        for (int r = 0; r < rooms_; ++r) {
            const std::size_t i = static_cast<std::size_t>(r);
            if (bits_[i] == 0) continue;
            const int word = offset_[i] / 64, shift = offset_[i] % 64;
            std::uint64_t v = k.w[static_cast<std::size_t>(word)] >> shift;
            if (shift + bits_[i] > 64) v |= k.w[static_cast<std::size_t>(word + 1)] << (64 - shift);
            s.handled[i] = static_cast<std::uint8_t>(v & ((std::uint64_t{1} << bits_[i]) - 1));
        }
        s.unlocked = k.w[HANDLED_WORDS];
        s.heroRoom = static_cast<std::int16_t>(k.w[HANDLED_WORDS + 1] & 0xffffu);
        s.won = ((k.w[HANDLED_WORDS + 1] >> 16) & 1u) != 0;
        s.power = power;
        return s;
    }

private:
    int rooms_ = 0;
    std::array<std::uint8_t, State::MAX_ROOMS> bits_{};
    std::array<std::uint16_t, State::MAX_ROOMS> offset_{};
    bool fits_ = true;
};

struct Node {
    Key key;
    int power = 0;
    int parent = -1;
    int nextSameKey = -1;  // the node reached before with the same key and other power or moves
    std::uint16_t moves = 0;
    std::int8_t room = -1;  // where this node's step went
    bool superseded = false;
};

class Search {
public:
    Search(const Castle& castle, const Limits& limits)
        : castle_(castle), limits_(limits), packer_(castle), bound_(castle) {}

    Solution Run() {
        Solution out;
        if (!packer_.Fits()) {
            out.verdict = Verdict::TOO_LARGE;
            return out;
        }
        slots_.assign(std::size_t{1} << 16, EMPTY);
        Add(castle_.Start(), 0, -1, -1);
        out.verdict = Verdict::NO_WIN;
        while (!open_.empty()) {
            const int i = open_.top().node;
            open_.pop();
            const Node node = nodes_[static_cast<std::size_t>(i)];
            if (node.superseded) continue;
            const State state = packer_.Unpack(node.key, node.power);
            if (state.won) {
                out.verdict = Verdict::WON;
                out.moves = MovesTo(i);
                out.finalPower = state.power;
                break;
            }
            if (!Expand(i, node, state)) ++deadEnds_;
            if (static_cast<std::int64_t>(nodes_.size()) > limits_.maxStates) {
                out.verdict = Verdict::TOO_LARGE;
                break;
            }
        }
        out.states = static_cast<std::int64_t>(nodes_.size());
        out.deadEnds = deadEnds_;
        return out;
    }

private:
    // A slot holds a node's index and the high half of its key's hash, so that most probes that miss never
    // read the node.
    static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};

    // False when every move from here loses a fight.
    bool Expand(int index, const Node& node, const State& state) {
        const Reach reach = ReachFrom(castle_, state);
        bool any = false;
        ForEachBit(reach.destinations, [&](int room) {
            State next = state;
            castle_.Enter(next, room);
            castle_.Handle(next);
            if (next.lost) return;
            any = true;
            Add(next, node.moves + reach.moves[static_cast<std::size_t>(room)], index, room);
        });
        return any;
    }

    std::size_t Slot(const Key& key, std::uint64_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        const std::uint32_t tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t s = static_cast<std::size_t>(hash) & mask;; s = (s + 1) & mask) {
            const std::uint64_t slot = slots_[s];
            if (slot == EMPTY) return s;
            if (static_cast<std::uint32_t>(slot >> 32) == tag &&
                nodes_[static_cast<std::size_t>(slot & 0xffffffffu)].key == key)
                return s;
        }
    }

    void Grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, EMPTY);
        old.swap(slots_);
        for (std::uint64_t slot : old) {
            if (slot == EMPTY) continue;
            const Key& key = nodes_[static_cast<std::size_t>(slot & 0xffffffffu)].key;
            slots_[Slot(key, HashOf(key))] = slot;
        }
    }

    // A state no better than one reached in no more moves (more power never hurts: every fight, add,
    // multiply and divide is monotone in it) is dropped, and one that beats a queued state supersedes it.
    void Add(const State& s, int moves, int parent, int room) {
        if (moves > 0xffff) return;
        const Key key = packer_.Pack(s);
        const std::uint64_t hash = HashOf(key);
        const std::size_t slot = Slot(key, hash);
        const int head = slots_[slot] == EMPTY ? -1 : static_cast<int>(slots_[slot] & 0xffffffffu);
        for (int n = head; n >= 0; n = nodes_[static_cast<std::size_t>(n)].nextSameKey) {
            const Node& other = nodes_[static_cast<std::size_t>(n)];
            if (!other.superseded && other.moves <= moves && other.power >= s.power) return;
        }
        const int left = bound_.MovesLeft(s);
        for (int n = head; n >= 0; n = nodes_[static_cast<std::size_t>(n)].nextSameKey) {
            Node& other = nodes_[static_cast<std::size_t>(n)];
            if (other.moves >= moves && other.power <= s.power) other.superseded = true;
        }
        Node node;
        node.key = key;
        node.power = s.power;
        node.parent = parent;
        node.nextSameKey = head;
        node.moves = static_cast<std::uint16_t>(moves);
        node.room = static_cast<std::int8_t>(room);
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(node);
        slots_[slot] = (hash >> 32 << 32) | static_cast<std::uint32_t>(index);
        // A hopeless state is kept, so that it is counted once and drops the weaker ones, but never searched.
        if (left >= Bound::HOPELESS)
            ++deadEnds_;
        else
            open_.push({moves + left, moves, index});
        if (head < 0 && ++used_ * 2 > slots_.size()) Grow();
    }

    // The destinations from the start to node `i`, each walked again for its moves.
    std::vector<Move> MovesTo(int i) const {
        std::vector<int> rooms;
        for (int n = i; n >= 0 && nodes_[static_cast<std::size_t>(n)].parent >= 0;
             n = nodes_[static_cast<std::size_t>(n)].parent)
            rooms.push_back(nodes_[static_cast<std::size_t>(n)].room);
        std::reverse(rooms.begin(), rooms.end());
        std::vector<Move> moves;
        State state = castle_.Start();
        for (int room : rooms) {
            for (int r : ReachFrom(castle_, state).WayTo(room)) {
                moves.push_back(MoveTo(castle_, state, r));
                castle_.Enter(state, r);
                castle_.Handle(state);
            }
        }
        return moves;
    }

    struct Open {
        int f;  // moves so far plus the bound of those left
        int moves;
        int node;
        // The lowest f first; of equals the deepest, then the newest.
        bool operator<(const Open& o) const {
            if (f != o.f) return f > o.f;
            if (moves != o.moves) return moves < o.moves;
            return node < o.node;
        }
    };

    const Castle& castle_;
    Limits limits_;
    Packer packer_;
    Bound bound_;
    std::vector<Node> nodes_;
    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
    std::priority_queue<Open> open_;
    std::int64_t deadEnds_ = 0;
};

}  // namespace

Solution Solve(const Castle& castle, const Limits& limits) {
    return Search(castle, limits).Run();
}

}  // namespace levelsolve
