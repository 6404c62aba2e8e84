/*
 * Plays a level by its rules on plain values, so play can be simulated without a scene. Build
 * turns a level template into a fixed Castle, working out in advance which rooms each room unlocks
 * and shows as 64-bit masks. Start gives the first State; after that Enter moves the hero and
 * Handle resolves one character of his room at a time. The Castle methods are const and write only
 * to the State passed in, so one castle can serve many states. Won or lost ends play: Enter,
 * Handle and Targets then refuse.
 */
#include "game/rules/Castle.hpp"

#include <algorithm>

#include "game/rules/Grid.hpp"
#include "game/rules/Victory.hpp"
#include "game/rules/View.hpp"

namespace game::rules {
namespace {

// With at most 255 characters, ++handled in Handle cannot wrap to 0 and make a room's handled
// characters stand again.
constexpr std::size_t MAX_PIECES = 255;  // a room's handled count is one byte

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

std::string At(CellIndex c) {
    return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
}

// FNV-1a over the bytes of each field (never over the whole struct, whose padding is unspecified).
struct Fnv {
    std::uint64_t h = 14695981039346656037ull;
    template <class T>
    void Add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    }
};

}  // namespace

bool Bag::Add(ItemID itemID, int amount) {
    Entry* const last = entries_.data() + count_;
    Entry* entry = std::find_if(entries_.data(), last, [&](const Entry& e) { return e.itemID == itemID; });
    if (entry == last) {
        // This test must come before the write below: in a full bag `entry` is one past the end of
        // the array.
        if (count_ == CAPACITY) return false;
        *entry = Entry{itemID, 0};
        ++count_;
    }
    entry->amount = SaturatingAdd(entry->amount, amount);
    return true;
}

// Only the bag's used entries are hashed. Unused ones keep their default value, so states that
// compare equal also hash equal. The order of the weapons counts in both.
std::size_t StateHash::operator()(const State& state) const noexcept {
    Fnv fnv;
    fnv.Add(state.handled);
    fnv.Add(state.unlocked);
    fnv.Add(state.power);
    fnv.Add(state.heroRoom);
    fnv.Add(state.weapon);
    for (const Bag::Entry& e : state.bag) {
        fnv.Add(e.itemID);
        fnv.Add(e.amount);
    }
    fnv.Add(state.won);
    fnv.Add(state.lost);
    return static_cast<std::size_t>(fnv.h);
}

std::optional<Castle> Castle::Build(const LevelGameTemplate& level, const RuleOf& ruleOf,
                                    std::string* error) {
    Castle castle;
    castle.layout_ = level.levelData;
    // Rooms are bits of a 64-bit mask and indices into `handled`, so a 65th room would have no
    // place in either.
    if (level.lstRoom.size() > static_cast<std::size_t>(State::MAX_ROOMS)) {
        Fail(error, std::to_string(level.lstRoom.size()) + " rooms, more than the " +
                        std::to_string(State::MAX_ROOMS) + " a castle state holds");
        return std::nullopt;
    }
    for (const RoomTemplate& rt : level.lstRoom)
        castle.rooms_.push_back({rt.indexRoom, rt.type, rt.isUnLock, {}, 0});

    std::vector<ItemID> weaponItems;
    // Counts room cells only, so holes and the other quarters of a big room use up no room: a row
    // NORMAL, NONE, BIG_TL, BIG_TR fills just room 0, and a BIG_BR in the next row fills room 1.
    std::size_t i = 0;
    for (const RowData& row : level.levelData.lstLevelRow) {
        for (const CellData& cell : row.lstCellLevel) {
            // Room cells beyond the template's rooms have nowhere to go, as in the live castle.
            if (!IsRoomCell(cell.type) || i >= castle.rooms_.size()) continue;
            CastleRoom& room = castle.rooms_[i];
            for (const CharData& ch : cell.lstCharData) {
                if (ch.charID == CharID::HERO) {
                    // A second hero replaces the first, as the play flow keeps the last one made.
                    castle.heroRoom_ = static_cast<int>(i);
                    castle.heroPower_ = ch.power;
                    continue;
                }
                // Without a template the live room leaves the entry out, and only the HERO entry is a hero.
                const std::optional<CharRule> rule = ruleOf ? ruleOf(ch.charID) : std::nullopt;
                if (!rule || rule->kind == CharKind::HERO) continue;
                // Counts distinct items, not weapons: three weapons that share one item need a
                // single bag entry.
                if (rule->kind == CharKind::WEAPON &&
                    std::find(weaponItems.begin(), weaponItems.end(), rule->itemID) == weaponItems.end()) {
                    weaponItems.push_back(rule->itemID);
                }
                room.pieces.push_back({ch.charID, ch.power, *rule});
            }
            // Checked after the filtering above, so the hero and entries without a template do not
            // count towards the limit.
            if (room.pieces.size() > MAX_PIECES) {
                Fail(error, "room " + At(room.indexRoom) + " holds more than 255 characters");
                return std::nullopt;
            }
            ++i;
        }
    }
    if (castle.heroRoom_ < 0) {
        Fail(error, "no hero: no room holds a HERO entry");
        return std::nullopt;
    }
    if (weaponItems.size() > static_cast<std::size_t>(Bag::CAPACITY)) {
        Fail(error, std::to_string(weaponItems.size()) + " kinds of weapon item, more than a bag holds (" +
                        std::to_string(Bag::CAPACITY) + ")");
        return std::nullopt;
    }
    // Needs a second pass: a room may unlock or show one that comes later in the list, so every
    // room must have its index first.
    for (CastleRoom& room : castle.rooms_) {
        for (const CellIndex& cell : UnlockCells(room.type, room.indexRoom)) {
            // A cell without a room gives -1, which must not reach the shift. Two cells of one big
            // room set the same bit twice, which changes nothing.
            if (const int r = castle.RoomAtCell(cell); r >= 0) room.unlocks |= std::uint64_t{1} << r;
        }
        const CellRect view = FramedCells(castle.layout_, room.type, room.indexRoom);
        for (std::size_t r = 0; r < castle.rooms_.size(); ++r) {
            const CellIndex at = castle.rooms_[r].indexRoom;
            const CellData* cell = castle.layout_.GetCellDataByXY(at.x, at.y);
            // A big room is indexed by its bottom-right cell, so its centre is not that cell's
            // centre; the flag tells the test which case it has.
            if (view.HoldsCentreOf(at, cell && cell->type == CellDataType::BIG_BR))
                room.inView |= std::uint64_t{1} << r;
        }
    }
    return castle;
}

int Castle::RoomByIndex(CellIndex index) const {
    for (std::size_t r = 0; r < rooms_.size(); ++r) {
        if (rooms_[r].indexRoom == index) return static_cast<int>(r);
    }
    return -1;
}

int Castle::RoomAtCell(CellIndex cell) const {
    const std::optional<CellIndex> index = RoomCellOf(layout_, cell);
    return index ? RoomByIndex(*index) : -1;
}

int Castle::Neighbour(int room, Direction direction, bool leftHalf) const {
    if (room < 0 || room >= RoomCount()) return -1;
    const CastleRoom& from = Room(room);
    return RoomAtCell(NeighbourCell(from.type, from.indexRoom, direction, leftHalf));
}

// Sets the hero's room without resolving anyone there; that is left to Handle. With the hero in
// room 2 and unlocks 0b1010, the mask gains 0b1110, so his own room is open even if authored as
// locked.
State Castle::Start() const {
    State state;
    if (heroRoom_ < 0) return state;  // only a castle that was never built has no hero
    for (std::size_t r = 0; r < rooms_.size(); ++r) {
        if (rooms_[r].isUnLock) state.unlocked |= std::uint64_t{1} << r;
    }
    state.heroRoom = static_cast<std::int16_t>(heroRoom_);
    state.power = heroPower_;
    state.unlocked |= (std::uint64_t{1} << heroRoom_) | Room(heroRoom_).unlocks;
    return state;
}

// The span points into the castle's own list, so it must not outlive the castle. With three pieces
// and handled 1 it holds the second and third; the min keeps a too large count from starting past
// the end.
std::span<const Piece> Castle::Standing(const State& state, int room) const {
    if (room < 0 || room >= RoomCount()) return {};
    const std::vector<Piece>& pieces = Room(room).pieces;
    const std::size_t handled =
        std::min<std::size_t>(state.handled[static_cast<std::size_t>(room)], pieces.size());
    return std::span<const Piece>(pieces).subspan(handled);
}

// Checks the lock but not the view; callers that want only rooms a player could pick use Targets.
// Unlocked bits are only ever added.
bool Castle::Enter(State& state, int room) const {
    if (state.won || state.lost || room < 0 || room >= RoomCount() || !state.IsUnLock(room)) return false;
    state.heroRoom = static_cast<std::int16_t>(room);
    state.unlocked |= Room(room).unlocks;
    return true;
}

Encounter Castle::Handle(State& state, bool adWatched) const {
    if (state.won || state.lost || state.heroRoom < 0) return {Outcome::NOTHING, state.power};
    const int room = state.heroRoom;
    Encounter met{Outcome::NOTHING, state.power};
    if (const std::span<const Piece> standing = Standing(state, room); !standing.empty()) {
        const Piece& front = standing.front();
        if (front.rule.kind == CharKind::WEAPON && front.rule.ads && !adWatched) {
            // Returns before anything changes, so the same weapon can be handled again with
            // adWatched set.
            return {Outcome::WEAPON_LEFT, state.power};
        }
        met = Meet(state.power, front.rule, front.power);
        if (met.outcome == Outcome::FIGHT_LOST) {
            // The loser's character is not counted as handled, and state.power keeps its value
            // from before the fight.
            state.lost = true;
            return met;
        }
        // A character the rules do nothing with stays first, and the room is not emptied.
        if (!met.Resolved()) return met;
        state.power = met.power;
        // Moves the room on to its next character. `front` stays valid for the lines below, as it
        // refers to the castle's list, which does not change.
        ++state.handled[static_cast<std::size_t>(room)];
        if (met.outcome == Outcome::WEAPON_TAKEN) {
            state.weapon = front.id;
            state.bag.Add(front.rule.itemID, 1);
        }
    }
    // Standing is asked again because the count may have just grown. If the last enemy falls with
    // a weapon behind it, the win waits until the weapon is handled too.
    if (Standing(state, room).empty()) state.won = IsWon(state);
    return met;
}

// Rooms pass only when both masks hold them: unlocked 0b0111 and inView 0b1110 give 0b0110, rooms
// 1 and 2.
std::uint64_t Castle::Targets(const State& state) const {
    if (state.won || state.lost || state.heroRoom < 0 || state.heroRoom >= RoomCount()) return 0;
    return state.unlocked & Room(state.heroRoom).inView;
}

// Looks through locked rooms as well, and a castle with no blocking character counts as won.
bool Castle::IsWon(const State& state) const {
    for (int r = 0; r < RoomCount(); ++r) {
        for (const Piece& piece : Standing(state, r)) {
            if (BlocksVictory(Codition(), piece.rule.kind)) return false;
        }
    }
    return true;
}

}  // namespace game::rules
