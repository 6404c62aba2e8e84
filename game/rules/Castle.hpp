#pragma once
// Castle: one level as the rules see it, without engine objects. The castle itself (rooms, their cells and
// neighbours, the characters each room starts with) never changes; a State is what play changes (locks, the
// characters handled so far, the hero's room, power, weapon and bag). States are small fixed-size values, so
// a search can copy, compare and hash millions of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/CharID.hpp"
#include "game/core/ItemID.hpp"
#include "game/rules/CellIndex.hpp"
#include "game/rules/CharKind.hpp"
#include "game/rules/Direction.hpp"
#include "game/rules/Encounter.hpp"
#include "game/rules/LevelGameData.hpp"
#include "game/rules/LevelGameTemplate.hpp"
#include "game/rules/RoomType.hpp"

namespace game::rules {

/// A character standing in a room: its template, its power and what the rules know of its template.
struct Piece {
    CharID id = CharID::NONE;
    int power = 0;
    CharRule rule;

    bool operator==(const Piece&) const = default;
};

/// The weapons taken in a level: one entry per item, in the order they were first taken.
class Bag {
public:
    static constexpr int CAPACITY = 4;

    struct Entry {
        ItemID itemID = ItemID::NONE;
        int amount = 0;

        bool operator==(const Entry&) const = default;
    };

    /// Adds to the item's entry (saturating), or to a new entry. False, and the bag unchanged, when it
    /// already holds CAPACITY other items (a castle is built only when its weapons fit).
    bool Add(ItemID itemID, int amount);
    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + count_; }
    int Size() const { return count_; }

    bool operator==(const Bag&) const = default;

private:
    std::array<Entry, CAPACITY> entries_{};
    std::uint8_t count_ = 0;
};

/// What play changes. Room r's characters still standing are its start list without the first handled[r].
struct State {
    static constexpr int MAX_ROOMS = 64;

    std::array<std::uint8_t, MAX_ROOMS> handled{};
    std::uint64_t unlocked = 0;  // bit r: room r may be entered
    int power = 0;
    std::int16_t heroRoom = -1;
    CharID weapon = CharID::NONE;
    Bag bag;
    bool won = false;   // a handling emptied a room and the condition held
    bool lost = false;  // a fight was lost

    bool IsUnLock(int room) const { return room >= 0 && room < MAX_ROOMS && ((unlocked >> room) & 1u) != 0; }
    bool operator==(const State&) const = default;
};

// A search copies states by the million: they stay plain bytes, with no allocation.
static_assert(std::is_trivially_copyable_v<State>);

struct StateHash {
    std::size_t operator()(const State& state) const noexcept;
};

/// One room: its cell (the bottom-right one of a two-by-two room), type, start lock and characters, front
/// first; `unlocks` has bit r set for every room that entering this one unlocks, `inView` for every room
/// whose centre the camera shows while it frames this one (see View.hpp), this one included.
struct CastleRoom {
    CellIndex indexRoom;
    RoomType type = RoomType::NORMAL;
    bool isUnLock = false;
    std::vector<Piece> pieces;
    std::uint64_t unlocks = 0;
    std::uint64_t inView = 0;
};

class Castle {
public:
    /// What the catalogue knows of a template: none for an id it has no template for.
    using RuleOf = std::function<std::optional<CharRule>(CharID)>;

    /// The castle of `level` as a fresh start fills it: the i-th room cell of the layout (rows from the top,
    /// cells from the left) goes to the i-th room, and characters without a template are left out, as the
    /// live castle does. None, with `error` saying why, for a level without a hero, with more than MAX_ROOMS
    /// rooms or 255 characters in a room, or with more kinds of weapon item than a bag holds.
    static std::optional<Castle> Build(const LevelGameTemplate& level, const RuleOf& ruleOf,
                                       std::string* error = nullptr);

    LevelWinCodition Codition() const { return layout_.codition; }
    int RoomCount() const { return static_cast<int>(rooms_.size()); }
    /// `room` in [0, RoomCount()).
    const CastleRoom& Room(int room) const { return rooms_[static_cast<std::size_t>(room)]; }
    /// The first room indexed `index`, or -1.
    int RoomByIndex(CellIndex index) const;
    /// The room covering `cell` (any quarter of a two-by-two room gives that room), or -1.
    int RoomAtCell(CellIndex cell) const;
    /// The room beside `room` in `direction`, or -1; `leftHalf` as for NeighbourCell.
    int Neighbour(int room, Direction direction, bool leftHalf = false) const;

    /// A fresh start: the start locks, then the hero's room and the rooms around it unlocked.
    State Start() const;
    /// The characters still in `room`, front first; none for a room that does not exist.
    std::span<const Piece> Standing(const State& state, int room) const;
    /// The hero goes into `room` and the rooms around it unlock. False, and nothing changes, when there is no
    /// such room, it is locked, or the level is over.
    bool Enter(State& state, int room) const;
    /// Resolves the front character of the hero's room, one character per handling; a handling that leaves
    /// the room empty (entering an empty room included) decides `won`. A weapon that needs an ad is taken
    /// only when `adWatched`; otherwise it stays first (WEAPON_LEFT). A lost fight sets `lost`.
    Encounter Handle(State& state, bool adWatched = false) const;
    /// No room holds a character the condition counts.
    bool IsWon(const State& state) const;
    /// The rooms a player can send the hero to (bit r for room r): the unlocked rooms in view of the hero's
    /// room, its own room included (a tap on it meets its next character). None once the level is over.
    std::uint64_t Targets(const State& state) const;

private:
    LevelGameData layout_;
    std::vector<CastleRoom> rooms_;
    int heroRoom_ = -1;
    int heroPower_ = 0;
};

}  // namespace game::rules
