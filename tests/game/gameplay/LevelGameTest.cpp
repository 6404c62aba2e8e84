/*
 * These tests cover the castle as a graph of rooms: how layout cells become rooms, how cells and
 * directions lead to neighbours, and how the hero's entry unlocks what lies around. They run on
 * the fixture's four-by-four layout, which has a two-by-two room, a hole, a cell bound to no room,
 * and rooms of the types BIG_NOBORDER and INACTIVE. Lookups are tested first, then the unlocking
 * and room directions that depend on adjacency, and finally loading, character placement, glow and
 * destruction on live objects. A level must be built before RoomAt or Hero is used.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

#include "engine/render/Renderer.hpp"
#include "game/gameplay/CharBase.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/RoomDirectionSupport.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

using gameplaytest::GameplayTest;

// A null room becomes nullopt, so "no room" can be an expected value in the tables, and a mismatch
// is judged by cell index instead of by pointer.
std::optional<CellIndex> IndexOf(const Room* room) {
    return room ? std::optional<CellIndex>(room->IndexRoom()) : std::nullopt;
}

class LevelGameTest : public GameplayTest {
protected:
    LevelGameTest() { Build(Template({}, 10), false); }
};

TEST_F(LevelGameTest, RoomsFollowTheRoomCellsOfTheLayoutInRowOrder) {
    // Rows are the outer order and columns the inner one. The big room appears once, at its bottom
    // right cell (2,1), so it follows (0,1) although it reaches up into row 0. Of 16 cells, three
    // further quarters, one hole and one unbound cell drop out, leaving 11.
    const std::vector<CellIndex> expected{{0, 0}, {3, 0}, {0, 1}, {2, 1}, {3, 1}, {0, 2},
                                          {1, 2}, {2, 2}, {0, 3}, {1, 3}, {3, 3}};
    ASSERT_EQ(level->LstRoom().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(level->LstRoom()[i]->IndexRoom(), expected[i]) << i;
    // The two-by-two room is centred on its four cells: half a cell left of and above its own cell.
    const engine::Vec3 big = RoomAt(BIG_ROOM).transform().Position();
    // Room (2,2) lies straight below the big room's own cell. The big room's centre is at column
    // 1.5 and row 0.5, so it is half a cell to the left of that room and one and a half cells
    // above it.
    const engine::Vec3 below = RoomAt({2, 2}).transform().Position();
    EXPECT_NEAR(big.x, below.x - RoomDirectionSupport::WIDTH_CELL / 2, 1e-4);
    EXPECT_NEAR(big.y, below.y + 1.5f * RoomDirectionSupport::HIGH_CELL, 1e-4);
}

// Two lookups differ here. By cell, each quarter leads to the big room; by index, only (2,1) does,
// so (1,0) finds it the first way and gives null the second.
TEST_F(LevelGameTest, CellLookupMapsEveryQuarterOfTheBigRoomAndNothingOutside) {
    struct Case {
        CellIndex cell;
        std::optional<CellIndex> room;
    };
    const Case cases[] = {
        {{1, 0}, BIG_ROOM},
        {{2, 0}, BIG_ROOM},
        {{1, 1}, BIG_ROOM},
        {{2, 1}, BIG_ROOM},
        {{0, 0}, {{0, 0}}},
        {{3, 3}, {{3, 3}}},
        {{3, 2}, std::nullopt},  // a hole
        {{2, 3}, std::nullopt},  // a cell bound to no room
        {{-1, 0}, std::nullopt},
        {{0, -1}, std::nullopt},
        {{4, 0}, std::nullopt},
        {{0, 4}, std::nullopt},
        {{INT_MAX, INT_MAX}, std::nullopt},
        {{INT_MIN, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IndexOf(level->GetRoomByIndexCell(c.cell)), c.room) << c.cell.x << ", " << c.cell.y;
    }
    EXPECT_EQ(level->GetRoomByIndex({1, 0}), nullptr);  // by index only the bound cell counts
}

TEST_F(LevelGameTest, NeighbourCellsByDirection) {
    struct Case {
        CellIndex room;
        std::optional<float> heroLocalX;  // the hero stands in the room at this local x
        Direction direction;
        CellIndex cell;
    };
    // The result is a bare cell that is not checked against the grid: above the big room it is
    // (2,-1) or (1,-1), and the later room lookup turns that into null. Without a direction the
    // cell is (-1,-1). A local x of exactly 0 counts as the right half.
    const Case cases[] = {
        {{1, 2}, std::nullopt, Direction::TOP, {1, 1}},
        {{1, 2}, std::nullopt, Direction::BOT, {1, 3}},
        {{1, 2}, std::nullopt, Direction::RIGHT, {2, 2}},
        {{1, 2}, std::nullopt, Direction::LEFT, {0, 2}},
        {{1, 2}, std::nullopt, Direction::NONE, {-1, -1}},
        // Sideways from the two-by-two room: beside its bottom row.
        {BIG_ROOM, std::nullopt, Direction::RIGHT, {3, 1}},
        {BIG_ROOM, std::nullopt, Direction::LEFT, {0, 1}},
        // Above and below: the right column without a hero or with the hero in the right half ...
        {BIG_ROOM, std::nullopt, Direction::TOP, {2, -1}},
        {BIG_ROOM, std::nullopt, Direction::BOT, {2, 2}},
        {BIG_ROOM, 0.0f, Direction::BOT, {2, 2}},
        {BIG_ROOM, 2.0f, Direction::TOP, {2, -1}},
        // ... the left column with the hero in the left half.
        {BIG_ROOM, -0.5f, Direction::BOT, {1, 2}},
        {BIG_ROOM, -3.7f, Direction::TOP, {1, -1}},
        {BIG_ROOM, -0.5f, Direction::RIGHT, {3, 1}},
        {BIG_ROOM, -0.5f, Direction::NONE, {-1, -1}},
    };
    for (const Case& c : cases) {
        Room& room = RoomAt(c.room);
        // Cases share the same rooms, so the reference is cleared first; otherwise a row without a
        // hero could still see the one from an earlier row.
        room.HeroMain.Reset();
        if (c.heroLocalX) {
            // The parent has to be set before the local position, which is relative to it. The
            // room's reference is set directly, so no room change with its unlocking takes part.
            Hero()->transform().SetParent(&room.transform());
            Hero()->transform().SetLocalPosition({*c.heroLocalX, -1.5f, 0});
            room.HeroMain = engine::Ref<HeroMain>(Hero());
        }
        EXPECT_EQ(room.GetIndexCellByDirection(c.direction), c.cell)
            << c.room.x << ", " << c.room.y << " " << ToString(c.direction);
        room.HeroMain.Reset();
    }
}

// The neighbour cell is found first and then mapped to its room: up from (1,2) is cell (1,1), a
// quarter of the big room. Right of (2,2) is the hole (3,2), and above (0,0) is row -1; both give
// null.
TEST_F(LevelGameTest, RoomByRoomAndDirectionFindsTheBigRoomFromAnyCellBeside) {
    EXPECT_EQ(IndexOf(level->GetRoomByRoomAndDirection(RoomAt({1, 2}), Direction::TOP)), BIG_ROOM);
    EXPECT_EQ(IndexOf(level->GetRoomByRoomAndDirection(RoomAt({3, 0}), Direction::LEFT)), BIG_ROOM);
    EXPECT_EQ(IndexOf(level->GetRoomByRoomAndDirection(RoomAt({0, 1}), Direction::RIGHT)), BIG_ROOM);
    EXPECT_EQ(level->GetRoomByRoomAndDirection(RoomAt({2, 2}), Direction::RIGHT), nullptr);  // a hole
    EXPECT_EQ(level->GetRoomByRoomAndDirection(RoomAt({0, 0}), Direction::TOP), nullptr);    // off the grid
}

TEST_F(LevelGameTest, UnlockingOpensTheNeighboursOfNormalAndBigRoomsOnly) {
    struct Case {
        CellIndex room;
        std::set<std::pair<int, int>> unlocked;
    };
    // The room itself is not in its own set. The big room opens two rooms on each of three sides,
    // and above it the grid ends. (0,0) can be opened as a neighbour, yet being BIG_NOBORDER it
    // opens nothing itself.
    const Case cases[] = {
        {{1, 2}, {{2, 1}, {1, 3}, {2, 2}, {0, 2}}},
        {BIG_ROOM, {{1, 2}, {2, 2}, {3, 0}, {3, 1}, {0, 0}, {0, 1}}},
        {{0, 0}, {}},  // BIG_NOBORDER
        {{3, 3}, {}},  // INACTIVE
    };
    for (const Case& c : cases) {
        // All cases run on one level, so everything is locked again first and each set holds only
        // what this case opened.
        for (const auto& r : level->LstRoom()) r->SetUnLock(false);
        level->UnLockByRoom(RoomAt(c.room));
        level->UnLockByRoom(RoomAt(c.room));  // repeating is harmless
        std::set<std::pair<int, int>> unlocked;
        for (const auto& r : level->LstRoom()) {
            if (r->IsUnLock()) unlocked.insert({r->IndexRoom().x, r->IndexRoom().y});
            // The lock object must mirror the flag in both directions, shown while locked and
            // hidden once unlocked.
            EXPECT_EQ(r->objLock->ActiveSelf(), !r->IsUnLock());
        }
        EXPECT_EQ(unlocked, c.unlocked) << c.room.x << ", " << c.room.y;
    }
}

TEST(RoomDirectionSupport, HowOneCellRoomsTouchTheirTargets) {
    struct Case {
        RoomType type;
        CellIndex from;
        RoomType otherType;
        CellIndex to;
        RoomDirection expected;
    };
    const CellIndex o{5, 5};
    // For a big target, TOP, BOT, LEFT or RIGHT is the side of the block on which the small room
    // lies, and the digit is the column or row it touches, counted from the left or the top. A big
    // room at (6,7) covers columns 5-6 and rows 6-7, so (5,5) sits on top of its left column:
    // NOR_BIG_TOP_0. The INT_MIN and INT_MAX rows need care, because subtracting such indices as
    // int would overflow.
    const Case cases[] = {
        {RoomType::NORMAL, o, RoomType::NORMAL, {5, 4}, RoomDirection::NOR_NOR_TOP},
        {RoomType::NORMAL, o, RoomType::NORMAL, {5, 6}, RoomDirection::NOR_NOR_BOT},
        {RoomType::NORMAL, o, RoomType::NORMAL, {6, 5}, RoomDirection::NOR_NOR_RIGHT},
        {RoomType::NORMAL, o, RoomType::NORMAL, {4, 5}, RoomDirection::NOR_NOR_LEFT},
        {RoomType::NORMAL, o, RoomType::NORMAL, {7, 5}, RoomDirection::NONE},  // two cells away
        {RoomType::NORMAL, o, RoomType::NORMAL, {6, 6}, RoomDirection::NONE},  // diagonal
        {RoomType::NORMAL, o, RoomType::NORMAL, o, RoomDirection::NONE},
        {RoomType::NORMAL, o, RoomType::BIG, {6, 7}, RoomDirection::NOR_BIG_TOP_0},
        {RoomType::NORMAL, o, RoomType::BIG, {5, 7}, RoomDirection::NOR_BIG_TOP_1},
        {RoomType::NORMAL, o, RoomType::BIG, {6, 4}, RoomDirection::NOR_BIG_BOT_0},
        {RoomType::NORMAL, o, RoomType::BIG, {5, 4}, RoomDirection::NOR_BIG_BOT_1},
        {RoomType::NORMAL, o, RoomType::BIG, {4, 6}, RoomDirection::NOR_BIG_RIGHT_0},
        {RoomType::NORMAL, o, RoomType::BIG, {4, 5}, RoomDirection::NOR_BIG_RIGHT_1},
        {RoomType::NORMAL, o, RoomType::BIG, {7, 6}, RoomDirection::NOR_BIG_LEFT_0},
        {RoomType::NORMAL, o, RoomType::BIG, {7, 5}, RoomDirection::NOR_BIG_LEFT_1},
        {RoomType::NORMAL, o, RoomType::BIG, {6, 5}, RoomDirection::NONE},  // inside the block's reach
        {RoomType::NORMAL, o, RoomType::INACTIVE, {5, 4}, RoomDirection::NONE},
        {RoomType::NORMAL, o, RoomType::BIG_NOBORDER, {6, 5}, RoomDirection::NONE},
        {RoomType::BIG, o, RoomType::NORMAL, {6, 5}, RoomDirection::NONE},  // out of a big room: teleport
        {RoomType::INACTIVE, o, RoomType::NORMAL, {6, 5}, RoomDirection::NONE},
        {RoomType::NORMAL, {INT_MIN, INT_MIN}, RoomType::NORMAL, {INT_MAX, INT_MAX}, RoomDirection::NONE},
        {RoomType::NORMAL, {INT_MAX, 0}, RoomType::BIG, {INT_MIN, 0}, RoomDirection::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomDirectionSupport::GetDirection(c.type, c.from, c.otherType, c.to), c.expected)
            << ToString(c.type) << " (" << c.from.x << "," << c.from.y << ") -> " << ToString(c.otherType)
            << " (" << c.to.x << "," << c.to.y << ")";
    }
}

TEST_F(LevelGameTest, DirectionBetweenRoomsOfTheFixture) {
    struct Case {
        CellIndex from;
        CellIndex to;
        RoomDirection expected;
    };
    // Here types and indices come from real rooms. (0,0) is offset from the big room just as
    // NOR_BIG_LEFT_0 requires, but its BIG_NOBORDER type turns the answer into NONE.
    const Case cases[] = {
        {{0, 2}, {0, 1}, RoomDirection::NOR_NOR_TOP},
        {{0, 2}, {1, 2}, RoomDirection::NOR_NOR_RIGHT},
        {{1, 2}, BIG_ROOM, RoomDirection::NOR_BIG_BOT_0},
        {{2, 2}, BIG_ROOM, RoomDirection::NOR_BIG_BOT_1},
        {{3, 1}, BIG_ROOM, RoomDirection::NOR_BIG_RIGHT_1},
        {{3, 0}, BIG_ROOM, RoomDirection::NOR_BIG_RIGHT_0},
        {{0, 1}, BIG_ROOM, RoomDirection::NOR_BIG_LEFT_1},
        {{0, 0}, BIG_ROOM, RoomDirection::NONE},  // no border
        {BIG_ROOM, {2, 2}, RoomDirection::NONE},
        {{0, 2}, {2, 2}, RoomDirection::NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoomDirectionSupport::GetDirectionOtherRoom(RoomAt(c.from), RoomAt(c.to)), c.expected)
            << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    }
}

TEST_F(GameplayTest, LoadDataBasePlacesTheHeroAtTheStandPointOfItsRoomAndHandsItToThePlayFlow) {
    Build(Template({}, 12));
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(flow->heroesSet, 1);
    Room& room = RoomAt(HERO_ROOM);
    EXPECT_EQ(Hero()->Room(), &room);
    EXPECT_EQ(room.HeroMain.Get(), Hero());
    EXPECT_EQ(Hero()->gameObject().Parent(), &room.gameObject());
    // The hero is a child of the room, so its stand point is compared in local coordinates,
    // wherever the room is placed.
    EXPECT_TRUE(
        engine::NearlyEqual(Hero()->transform().LocalPosition(), {room.posHero.x, room.posHero.y, 0}));
    EXPECT_EQ(Hero()->Power(), 12);
    EXPECT_EQ(Hero()->STTHero(), HeroMain::Status::IDLE);
    EXPECT_EQ(Hero()->WeaponID(), CharID::NONE);
    EXPECT_EQ(room.AmountCharBase(), 0);  // the hero is not one of the room's characters
    // Placing the hero opens its room and the direct neighbours only. (0,1) touches the big room,
    // so the big room staying locked shows that unlocking does not spread on from a neighbour.
    EXPECT_TRUE(room.IsUnLock());
    EXPECT_TRUE(RoomAt({0, 1}).IsUnLock());
    EXPECT_FALSE(RoomAt(BIG_ROOM).IsUnLock());
}

TEST_F(GameplayTest, ACellOfEnemyWeaponEnemyLinesTheEnemiesUpFromTheStandPointAgainAfterActiveCB) {
    Build(Template(
        {{{1, 2},
          {CharData(CharID::ENEMY0_1, 3), CharData(CharID::WEAPON01_2, 4), CharData(CharID::ENEMY0_2, 5)}}},
        10));
    Room& room = RoomAt({1, 2});
    ASSERT_EQ(room.AmountCharBase(), 3);
    // The list is read anew on each call, so after a removal the same index means another
    // character.
    auto local = [&](int i) {
        return room.LstCharBase()[static_cast<size_t>(i)]->transform().LocalPosition();
    };
    const engine::Vec3 hero{room.posHero.x, room.posHero.y, 0};
    const engine::Vec3 normal{room.posNormal.x, room.posNormal.y, 0};
    const engine::Vec3 space{room.posSpace.x, room.posSpace.y, 0};
    // Each character is shifted by its list index times posSpace, enemies from posHero and the
    // weapon from posNormal. The weapon in slot 1 still takes up a step, so the second enemy
    // stands two steps away.
    EXPECT_TRUE(engine::NearlyEqual(local(0), hero));
    EXPECT_TRUE(engine::NearlyEqual(local(1), normal + space));
    EXPECT_TRUE(engine::NearlyEqual(local(2), hero + space * 2));
    EXPECT_EQ(room.CharFace()->CharID(), CharID::ENEMY0_1);
    EXPECT_EQ(room.CharFace()->Power(), 3);

    CharBase* weapon = room.LstCharBase()[1].Get();
    room.UnActiveCBOther(*weapon);
    EXPECT_FALSE(room.LstCharBase()[0]->gameObject().ActiveSelf());
    EXPECT_TRUE(weapon->gameObject().ActiveSelf());
    // Removing the front enemy moves the weapon from index 1 to 0 and the last enemy from 2 to 1.
    // ActiveCB then shows the hidden enemy again and puts it at the stand point, so its place no
    // longer follows its list index.
    room.RemoveChase(*room.CharFace());
    room.ActiveCB();
    ASSERT_EQ(room.AmountCharBase(), 2);
    EXPECT_TRUE(room.LstCharBase()[1]->gameObject().ActiveSelf());
    EXPECT_TRUE(engine::NearlyEqual(local(0), normal + space));  // not an enemy: stays
    EXPECT_TRUE(engine::NearlyEqual(local(1), hero));            // the only enemy left stands in front
}

TEST_F(GameplayTest, HeroComeInUnlocksAroundTheRoomAndAnnouncesItOnce) {
    Build(Template({}, 10));
    Room& from = RoomAt(HERO_ROOM);
    Room& big = RoomAt(BIG_ROOM);
    big.SetUnLock(true);
    const engine::Vec3 before = Hero()->transform().Position();
    // One call has to move all the links together: the old room drops its reference, the new room
    // takes it, and the hero's room and parent follow. The world position is kept across the
    // change of parent, so that a walk can start from where the hero stands.
    Hero()->HeroChangeRoom(big);
    EXPECT_EQ(from.HeroMain.Get(), nullptr);
    EXPECT_EQ(big.HeroMain.Get(), Hero());
    EXPECT_EQ(Hero()->Room(), &big);
    EXPECT_EQ(Hero()->gameObject().Parent(), &big.gameObject());
    EXPECT_TRUE(engine::NearlyEqual(Hero()->transform().Position(), before));  // moving is the walk's job
    ASSERT_EQ(events.enteredRooms.size(), 1u);
    EXPECT_EQ(events.enteredRooms[0].Get(), &big);
    for (CellIndex around :
         {CellIndex{3, 0}, CellIndex{3, 1}, CellIndex{0, 0}, CellIndex{1, 2}, CellIndex{2, 2}}) {
        EXPECT_TRUE(RoomAt(around).IsUnLock()) << around.x << ", " << around.y;
    }

    // Entering an INACTIVE room unlocks nothing.
    Room& inactive = RoomAt({3, 3});
    // Everything is locked again, including the room about to be entered, so any open room
    // afterwards would come from this entry.
    for (const auto& r : level->LstRoom()) r->SetUnLock(false);
    Hero()->HeroChangeRoom(inactive);
    for (const auto& r : level->LstRoom())
        EXPECT_FALSE(r->IsUnLock()) << r->IndexRoom().x << r->IndexRoom().y;

    // Leaving clears the hero's room and parent but does not destroy the hero, which stays in the
    // scene without a parent.
    Hero()->Room()->HeroComeOut();
    EXPECT_EQ(Hero()->Room(), nullptr);
    EXPECT_EQ(Hero()->gameObject().Parent(), nullptr);
}

TEST_F(GameplayTest, ARoomReadsAsLockedAndItsGlowLastsOneRealSecond) {
    Build(Template({}, 10));
    Room& locked = RoomAt({3, 3});
    ASSERT_TRUE(locked.objLock);
    EXPECT_TRUE(locked.objLock->ActiveInHierarchy());
    EXPECT_FALSE(RoomAt(HERO_ROOM).objLock->ActiveInHierarchy());
    ASSERT_TRUE(locked.border);
    ASSERT_TRUE(locked.glow);
    EXPECT_FALSE(locked.glow->ActiveSelf());

    // At time scale 0 a glow that counted scaled time would stay on forever, so its end below
    // proves that it counts real time.
    engine::Time::SetTimeScale(0);  // the highlight runs on real time
    locked.TurnOnLight();
    EXPECT_TRUE(locked.glow->ActiveSelf());
    TickSeconds(0.6f);
    // The restart at 0.6 seconds moves the end from 1.0 to 1.6. The glow is therefore still on at
    // 1.2 and off at 1.7.
    locked.TurnOnLight();  // restarts the second
    TickSeconds(0.6f);
    EXPECT_TRUE(locked.glow->ActiveSelf());
    TickSeconds(0.5f);
    EXPECT_FALSE(locked.glow->ActiveSelf());
    // The time scale is global and would carry over into later tests. The checks since it was set
    // to 0 are EXPECTs, which do not return on failure, so this line is still reached.
    engine::Time::SetTimeScale(1);
}

TEST_F(GameplayTest, EveryRoomGetsOneDecorationWhenItStarts) {
    Build(Template({}, 10));
    // Decorations are added when a room starts, not while the level is built, so one tick has to
    // pass before they are counted.
    Tick();
    for (const auto& r : level->LstRoom()) {
        int decos = 0;
        for (const auto& child : r->gameObject().Children()) decos += child->name == "Deco" ? 1 : 0;
        EXPECT_EQ(decos, 1) << r->IndexRoom().x << ", " << r->IndexRoom().y;
    }
}

TEST_F(GameplayTest, LoadDataSaveFillsRoomsInOrderAndLeavesOutCellsBeyondTheLastRoom) {
    // The level is instantiated without Build, so the characters found below come from
    // LoadDataSave alone.
    level = &LevelGame::Instantiate(Template({}, 10), &flowObject->transform());
    // Two cells more than there are rooms: 13 for 11. Cell i fills room i in row order, so cell 5
    // puts the hero into (0,2), and the enemy in cell 12 has no room to go to.
    std::vector<CellData> cells(level->LstRoom().size() + 2);
    cells[0].Add(CharData(CharID::ENEMY0_1, 9));
    cells[5].Add(CharData(CharID::HERO, 33));
    cells.back().Add(CharData(CharID::ENEMY0_1, 1));
    level->LoadDataSave(cells);
    EXPECT_EQ(level->LstRoom()[0]->AmountCharBase(), 1);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->Room(), level->LstRoom()[5].Get());
    EXPECT_EQ(Hero()->Power(), 33);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the save lists 13 rooms, the level has 11"));
}

TEST_F(GameplayTest, ALayoutWithMoreRoomCellsThanRoomsFillsWhatItCanAndSaysSo) {
    LevelGameTemplate tpl = Template({{{3, 3}, {CharData(CharID::ENEMY0_1, 3)}}}, 10);
    // The rooms are stored in row order, so the last one is (3,3), the very cell that holds the
    // enemy. Loading must log the mismatch and still fill the other ten rooms, the hero's
    // included.
    tpl.lstRoom.pop_back();  // (3, 3) has no room
    Build(tpl);
    EXPECT_EQ(level->LstRoom().size(), 10u);
    EXPECT_NE(Hero(), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "the layout has more rooms than the 10 the template holds"));
}

TEST_F(GameplayTest, ADestroyedCastleTakesItsRoomsCharactersAndHeroWithIt) {
    Build(Template({{{1, 2}, {CharData(CharID::ENEMY0_1, 3)}}}, 10));
    // These are Refs, not raw pointers, because a Ref tests false once its object is destroyed,
    // while a raw pointer would dangle.
    engine::Ref<CharBase> enemy(RoomAt({1, 2}).CharFace());
    engine::Ref<HeroMain> hero(Hero());
    engine::Object::Destroy(&level->gameObject());
    // The references are tested after a tick, by which time destroying the level must have reached
    // the rooms and the characters and hero parented below them.
    Tick();
    EXPECT_FALSE(enemy);
    EXPECT_FALSE(hero);
}

}  // namespace
}  // namespace game
