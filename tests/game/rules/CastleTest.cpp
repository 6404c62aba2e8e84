// The castle model: a fresh start, entering rooms and unlocking, one character per handling, the win, and
// states that a search can copy, compare and hash.

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/rules/Castle.hpp"

namespace game::rules {
namespace {

using T = CellDataType;

// One authored cell of a test level. Level reads unlocked only for cells that become a room, so it
// has no effect on holes.
struct Cell {
    T type = T::NORMAL;
    std::vector<CharData> chars;
    bool unlocked = false;
};
Cell R(std::vector<CharData> chars = {}, bool unlocked = false) {
    return {T::NORMAL, std::move(chars), unlocked};
}
Cell Big(std::vector<CharData> chars = {}) {
    return {T::BIG_BR, std::move(chars)};
}
// A quarter carries no characters: those of a two-by-two room are given to its BIG_BR cell through
// Big, whose index is also the index of the room.
Cell Q(T quarter) {
    return {quarter, {}};
}
Cell Hole() {
    return {T::NONE, {}};
}
CharData H(int p) {
    return {CharID::HERO, p};
}
CharData E(int p) {
    return {CharID::ENEMY0_0, p};
}
CharData B(int p) {
    return {CharID::ENEMY2_3, p};
}
CharData W(int p) {
    return {CharID::WEAPON01_0, p};
}
CharData WAd(int p) {
    return {CharID::WEAPON01_4, p};
}
CharData W2(int p) {
    return {CharID::WEAPON02_0, p};
}
CharData Plus(int p) {
    return {CharID::HARMFUL_ADD, p};
}
CharData Unknown(int p) {
    return {CharID::ENEMY4_0, p};  // the catalogue below has no template for it
}

// The catalogue handed to Castle::Build, where nullopt means that an id has no template. The hero
// has no entry either and is still found by the build. WEAPON01_0 and WEAPON01_4 share one item,
// so taking both raises a single bag entry to 2, and only the latter asks for an ad.
std::optional<CharRule> Rules(CharID id) {
    switch (id) {
        case CharID::ENEMY0_0:
            return CharRule{CharKind::ENEMY};
        case CharID::ENEMY2_3:
            return CharRule{CharKind::BOSS};
        case CharID::WEAPON01_0:
            return CharRule{CharKind::WEAPON, false, false, ItemID::Weapon_1_0};
        case CharID::WEAPON01_4:
            return CharRule{CharKind::WEAPON, false, true, ItemID::Weapon_1_0};
        case CharID::WEAPON02_0:
            return CharRule{CharKind::WEAPON, false, false, ItemID::Weapon_2_0};
        case CharID::HARMFUL_ADD:
            return CharRule{CharKind::HARMFUL};
        case CharID::HARMFUL_MUTIPLE:
            return CharRule{CharKind::HARMFUL, true};
        default:
            return std::nullopt;
    }
}

// Turns rows of cells into a level template, with x as the column and y as the row. Rooms are
// listed row by row from the top, and the expected room lists in the tests below rely on that
// order.
LevelGameTemplate Level(const std::vector<std::vector<Cell>>& rows,
                        LevelWinCodition codition = LevelWinCodition::KILLALLENEMY) {
    LevelGameTemplate tpl;
    tpl.levelData.codition = codition;
    for (size_t y = 0; y < rows.size(); ++y) {
        RowData row;
        for (size_t x = 0; x < rows[y].size(); ++x) {
            const Cell& c = rows[y][x];
            row.lstCellLevel.push_back(CellData{c.type, c.chars});
            // A cell that is no room cell still needs its place in the row above, or the columns
            // after it would shift; it just gets no RoomTemplate.
            if (!IsRoomCell(c.type)) continue;
            RoomTemplate room;
            room.indexRoom = {static_cast<int>(x), static_cast<int>(y)};
            room.type = c.type == T::BIG_BR ? RoomType::BIG : RoomType::NORMAL;
            room.isUnLock = c.unlocked;
            tpl.lstRoom.push_back(room);
        }
        tpl.levelData.lstLevelRow.push_back(std::move(row));
    }
    return tpl;
}

// A refused build is reported with its reason and yields a default Castle. EXPECT is used because
// the ASSERT macros return without a value and cannot stand in a function that returns one.
Castle Build(const LevelGameTemplate& tpl) {
    std::string error;
    std::optional<Castle> castle = Castle::Build(tpl, Rules, &error);
    EXPECT_TRUE(castle) << error;
    return castle ? std::move(*castle) : Castle();
}

// Reduces the pieces left in a room to id and power so they compare with authored CharData. The
// front piece, the next to be handled, comes first.
std::vector<CharData> Standing(const Castle& castle, const State& state, CellIndex at) {
    std::vector<CharData> out;
    for (const Piece& p : castle.Standing(state, castle.RoomByIndex(at))) out.emplace_back(p.id, p.power);
    return out;
}

// Lists open rooms by room number, not in the order they were unlocked, so expected lists run row
// by row.
std::vector<CellIndex> Unlocked(const Castle& castle, const State& state) {
    std::vector<CellIndex> out;
    for (int r = 0; r < castle.RoomCount(); ++r) {
        if (state.IsUnLock(r)) out.push_back(castle.Room(r).indexRoom);
    }
    return out;
}

TEST(Castle, AFreshStartUnlocksTheHerosRoomAndItsNeighboursAndLeavesOutWhatHasNoTemplate) {
    // The hero's only neighbour is (1, 0), since a hole lies below. The authored open room (1, 1)
    // opens nothing around itself: (2, 1) stays locked, as does (2, 0), two steps from the hero.
    const Castle castle =
        Build(Level({{R({H(5)}), R({E(3), Unknown(1), Plus(2)}), R()}, {Hole(), R({B(9)}, true), R()}}));
    const State s = castle.Start();
    EXPECT_EQ(s.heroRoom, castle.RoomByIndex({0, 0}));
    EXPECT_EQ(s.power, 5);
    EXPECT_EQ(Unlocked(castle, s), (std::vector<CellIndex>{{0, 0}, {1, 0}, {1, 1}}))
        << "the hero's room, its one neighbour, and the room authored open";
    EXPECT_EQ(Standing(castle, s, {1, 0}), (std::vector<CharData>{E(3), Plus(2)}));
    EXPECT_EQ(Standing(castle, s, {0, 0}), std::vector<CharData>{}) << "the hero is no room character";
    EXPECT_FALSE(s.won);
}

TEST(Castle, OneCharacterPerHandlingFrontFirstAndTheWinComesWithTheHandlingThatEmptiesARoom) {
    // Under KILLBOSS the enemy of 90 in the last room does not count, so the level can be won
    // without ever meeting it.
    const Castle castle =
        Build(Level({{R({H(50)}), R({B(20), W(5)}), R({E(90)})}}, LevelWinCodition::KILLBOSS));
    State s = castle.Start();
    ASSERT_TRUE(castle.Enter(s, castle.RoomByIndex({1, 0})));
    // 50 beats 20 and takes it, giving 70; the weapon behind the boss then adds 5 for 75. Each
    // Handle call deals with one character only.
    EXPECT_EQ(castle.Handle(s), (Encounter{Outcome::FIGHT_WON, 70}));
    EXPECT_EQ(Standing(castle, s, {1, 0}), std::vector<CharData>{W(5)});
    // IsWon looks at the win condition alone, while the won flag waits for the handling that
    // leaves the room empty. Code that needs to know whether play has ended must read the flag.
    EXPECT_TRUE(castle.IsWon(s)) << "no boss is left";
    EXPECT_FALSE(s.won) << "but the room still holds the weapon";

    EXPECT_EQ(castle.Handle(s), (Encounter{Outcome::WEAPON_TAKEN, 75}));
    EXPECT_TRUE(s.won);
    EXPECT_EQ(s.weapon, CharID::WEAPON01_0);
    EXPECT_EQ(std::vector<Bag::Entry>(s.bag.begin(), s.bag.end()),
              (std::vector<Bag::Entry>{{ItemID::Weapon_1_0, 1}}));

    // Kept to show that a refused Enter and an idle Handle leave the whole state as it was, not
    // just the won flag.
    const State after = s;
    EXPECT_FALSE(castle.Enter(s, castle.RoomByIndex({2, 0}))) << "a won level takes no more steps";
    EXPECT_EQ(castle.Handle(s).outcome, Outcome::NOTHING);
    EXPECT_EQ(s, after);
}

TEST(Castle, EnteringAnEmptyRoomIsAHandlingThatEmptiesIt) {
    // There is no enemy, so the default KILLALLENEMY condition has nothing left to wait for.
    // Handling the +1 empties the room, and the win comes with it.
    const Castle castle = Build(Level({{R({H(5)}), R({Plus(1)}), R()}}));
    State s = castle.Start();
    ASSERT_TRUE(castle.Enter(s, castle.RoomByIndex({1, 0})));
    castle.Handle(s);
    EXPECT_TRUE(s.won) << "no enemy anywhere: the emptying handling wins";
}

TEST(Castle, LockedRoomsStayShutAndATwoByTwoRoomUnlocksTheEightCellsAroundIt) {
    // y0: R: H     [ TL   TR    ]
    // y1: R        [ BL   BR: E1 ]
    // y2: R        R      R: E2
    const Castle castle = Build(Level(
        {{R({H(9)}), Q(T::BIG_TL), Q(T::BIG_TR)}, {R(), Q(T::BIG_BL), Big({E(1)})}, {R(), R(), R({E(2)})}}));
    // The block is indexed by its bottom right cell (2, 1), yet a lookup by any cell it covers,
    // here the top left one, has to give the same room.
    const int big = castle.RoomByIndex({2, 1});
    EXPECT_EQ(castle.RoomAtCell({1, 0}), big);
    State s = castle.Start();
    // The step right from (0, 0) lands on the top left quarter, which opens the whole block; the
    // step down opens (0, 1).
    EXPECT_EQ(Unlocked(castle, s), (std::vector<CellIndex>{{0, 0}, {0, 1}, {2, 1}}));

    // Three refusals: a room that exists but is locked, and the numbers just below and just above
    // the valid range. As Neighbour answers -1 where there is no room, its result can go straight
    // into Enter.
    const State before = s;
    EXPECT_FALSE(castle.Enter(s, castle.RoomByIndex({2, 2})));
    EXPECT_FALSE(castle.Enter(s, -1));
    EXPECT_FALSE(castle.Enter(s, castle.RoomCount()));
    EXPECT_EQ(s, before);

    ASSERT_TRUE(castle.Enter(s, big));
    EXPECT_EQ(Unlocked(castle, s), (std::vector<CellIndex>{{0, 0}, {0, 1}, {2, 1}, {1, 2}, {2, 2}}))
        << "the rooms below and left of the block; (0, 2) touches it only at a corner";
    // The last argument picks the column when leaving a block up or down: true goes from its left
    // column to x = 1, false from its right column to x = 2.
    EXPECT_EQ(castle.Neighbour(big, Direction::BOT, true), castle.RoomByIndex({1, 2}));
    EXPECT_EQ(castle.Neighbour(big, Direction::BOT, false), castle.RoomByIndex({2, 2}));
    // Sideways the step starts from the bottom row, so the result is (0, 1) and not (0, 0), though
    // both rooms touch the block.
    EXPECT_EQ(castle.Neighbour(big, Direction::LEFT), castle.RoomByIndex({0, 1}));
    EXPECT_EQ(castle.Neighbour(big, Direction::TOP), -1);
    EXPECT_EQ(castle.Neighbour(castle.RoomByIndex({0, 0}), Direction::RIGHT), big);
}

TEST(Castle, AnAdWeaponStaysUnlessWatchedAndALostFightEndsThePlay) {
    // Everything stands in the hero's own room, so Handle works from the start state with no Enter
    // before it.
    const Castle castle = Build(Level({{R({H(5), WAd(4), W(1), W2(1), W(2), E(12)})}}));
    State s = castle.Start();
    // Without the watched flag the ad weapon stays in front and blocks what is behind it: another
    // plain Handle would meet the same weapon. With the flag it is taken and 5 + 4 gives 9.
    EXPECT_EQ(castle.Handle(s), (Encounter{Outcome::WEAPON_LEFT, 5}));
    EXPECT_EQ(Standing(castle, s, {0, 0}).front(), WAd(4));
    EXPECT_EQ(s.weapon, CharID::NONE);
    EXPECT_EQ(castle.Handle(s, true), (Encounter{Outcome::WEAPON_TAKEN, 9}));
    EXPECT_EQ(s.weapon, CharID::WEAPON01_4);
    castle.Handle(s);
    castle.Handle(s);
    castle.Handle(s);
    // The three plain weapons add 1, 1 and 2 to 9. The weapon field holds the character id last
    // taken, whereas the bag counts by item: three of Weapon_1_0, one of them from the ad, and one
    // of Weapon_2_0.
    EXPECT_EQ(s.power, 13);
    EXPECT_EQ(s.weapon, CharID::WEAPON01_0);
    EXPECT_EQ(std::vector<Bag::Entry>(s.bag.begin(), s.bag.end()),
              (std::vector<Bag::Entry>{{ItemID::Weapon_1_0, 3}, {ItemID::Weapon_2_0, 1}}))
        << "one entry per item, in the order first taken";

    // 13 beats 12 and becomes 25; the room is now empty and no enemy is left, so this handling
    // also wins.
    EXPECT_EQ(castle.Handle(s), (Encounter{Outcome::FIGHT_WON, 25}));
    EXPECT_TRUE(s.won);

    const Castle strong = Build(Level({{R({H(5), E(5), Plus(9)}), R()}}));
    State lost = strong.Start();
    // 5 against 5 is a tie, which loses. The hero's power is unchanged and the enemy keeps its
    // place.
    EXPECT_EQ(strong.Handle(lost), (Encounter{Outcome::FIGHT_LOST, 5}));
    EXPECT_TRUE(lost.lost);
    EXPECT_EQ(Standing(strong, lost, {0, 0}), (std::vector<CharData>{E(5), Plus(9)}))
        << "the winner stays first";
    // The room at (1, 0) has been open since the start as the hero's neighbour, so it is the lost
    // flag that refuses this step, not a lock.
    EXPECT_FALSE(strong.Enter(lost, strong.RoomByIndex({1, 0})));
    EXPECT_EQ(strong.Handle(lost).outcome, Outcome::NOTHING);
}

TEST(Castle, ABuildThatCannotBeHeldIsRefusedWithItsReason) {
    // Here every WEAPON01 variant becomes an item of its own, so five of them are five kinds of bag item.
    auto ownItems = [](CharID id) -> std::optional<CharRule> {
        // The range test needs the five WEAPON01 ids to follow one another in the enum. Casting
        // the id itself to ItemID gives each variant a different item.
        if (id >= CharID::WEAPON01_0 && id <= CharID::WEAPON01_4)
            return CharRule{CharKind::WEAPON, false, false, static_cast<ItemID>(static_cast<int>(id))};
        return Rules(id);
    };
    // One room over the limit. The hero is placed in the first cell so that the build fails on the
    // count and not for want of a hero; the armoury below starts with a hero for the same reason.
    std::vector<Cell> wide(State::MAX_ROOMS + 1, R());
    wide[0] = R({H(1)});
    std::vector<CharData> armoury{H(1)};
    for (int id = static_cast<int>(CharID::WEAPON01_0); id <= static_cast<int>(CharID::WEAPON01_4); ++id)
        armoury.emplace_back(static_cast<CharID>(id), 1);
    struct Case {
        const char* what;
        LevelGameTemplate level;
        const char* reason;
    };
    const Case cases[] = {
        {"no hero", Level({{R({E(1)}), R()}}), "no hero"},
        {"too many rooms", Level({wide}), "more than the 64"},
        {"five kinds of bag item", Level({{R(armoury)}}), "more than a bag holds"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Castle::Build(c.level, ownItems, &error)) << c.what;
        // Matching part of the message makes sure that the build was refused for the reason under
        // test and not for another one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Castle, StatesReachedByTwoPathsAreEqualAndHashAlike) {
    // The enemy below keeps the level going after each room is emptied.
    const Castle castle =
        Build(Level({{R({Plus(2)}), R({H(1)}), R({Plus(3)})}, {Hole(), R({E(100)}), Hole()}}));
    const int left = castle.RoomByIndex({0, 0});
    const int right = castle.RoomByIndex({2, 0});
    const int middle = castle.RoomByIndex({1, 0});
    // Plays both side rooms in the given order. Each is open from the start, so the hero can go
    // from one to the other directly. The power ends at 6 either way: 1 + 2 + 3 or 1 + 3 + 2.
    auto play = [&](int first, int second) {
        State s = castle.Start();
        EXPECT_TRUE(castle.Enter(s, first));
        castle.Handle(s);
        EXPECT_TRUE(castle.Enter(s, second));
        castle.Handle(s);
        // The hero returns to the middle because heroRoom is part of the state; otherwise the two
        // paths would end in different rooms and compare unequal.
        EXPECT_TRUE(castle.Enter(s, middle));
        return s;
    };
    const State a = play(left, right);
    const State b = play(right, left);
    EXPECT_EQ(a, b);
    EXPECT_EQ(StateHash{}(a), StateHash{}(b));
    State c = a;
    c.power += 1;
    EXPECT_NE(a, c);
    // a and b fall together, which leaves a, c and the start state. This needs equality and hash
    // to agree.
    std::unordered_set<State, StateHash> seen{a, b, c, castle.Start()};
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace game::rules
