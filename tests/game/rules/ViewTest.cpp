// The view of a framed room: the cells the camera always shows around it, which rooms' centres lie in it, and
// the rooms a player can send the hero to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/rules/Castle.hpp"
#include "game/rules/View.hpp"

namespace game::rules {
namespace {

using T = CellDataType;

/// A layout from rows of letters: N normal, I inactive, . none, and the quarters of a two-by-two room
/// a b (top) c d (bottom).
LevelGameData Grid(const std::vector<std::string>& rows) {
    LevelGameData data;
    for (const std::string& text : rows) {
        RowData row;
        for (char c : text) {
            const T type = c == 'N'   ? T::NORMAL
                           : c == 'I' ? T::INACTIVE
                           : c == 'a' ? T::BIG_TL
                           : c == 'b' ? T::BIG_TR
                           : c == 'c' ? T::BIG_BL
                           : c == 'd' ? T::BIG_BR
                                      : T::NONE;
            row.lstCellLevel.push_back(CellData{type, {}});
        }
        data.lstLevelRow.push_back(row);
    }
    return data;
}

TEST(View, TheFrameReachesTheNeighboursOnEachSide) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CellIndex index;
        RoomType type;
        CellRect frame;
    };
    const Case cases[] = {
        {"a room among rooms", {"NNN", "NNN", "NNN"}, {1, 1}, RoomType::NORMAL, {0, 0, 2, 2}},
        {"holes and inactive cells count one", {".N.", "INI", "..."}, {1, 1}, RoomType::NORMAL, {0, 0, 2, 2}},
        {"the grid's corner", {"NNN", "NNN"}, {0, 0}, RoomType::NORMAL, {0, 0, 1, 1}},
        {"a two-by-two room to the right", {"Nab", "Ncd"}, {0, 0}, RoomType::NORMAL, {0, 0, 2, 1}},
        {"a two-by-two room at a corner only", {".ab", ".cd", "N.."}, {0, 2}, RoomType::NORMAL, {0, 0, 2, 2}},
        {"a two-by-two room over a row", {"NabN", "NcdN", "NNNN"}, {2, 1}, RoomType::BIG, {0, 0, 3, 2}},
        {"a two-by-two room over another", {"ab", "cd", "ab", "cd"}, {1, 1}, RoomType::BIG, {0, 0, 1, 3}},
        {"other types frame only themselves", {"NNN", "NNN"}, {1, 0}, RoomType::BIG_NOBORDER, {1, 0, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(FramedCells(Grid(c.rows), c.type, c.index), c.frame) << c.what;
}

TEST(View, ARoomIsInViewWhenItsCentreIs) {
    const CellRect frame{2, 3, 4, 5};
    struct Case {
        CellIndex index;
        bool twoByTwo;
        bool inView;
    };
    const Case cases[] = {
        {{2, 3}, false, true},  {{4, 5}, false, true}, {{5, 5}, false, false},
        {{3, 2}, false, false}, {{5, 4}, true, true},  // its centre sits on the frame's right edge
        {{6, 4}, true, false},                         // half a cell further
        {{3, 3}, true, true},   {{3, 7}, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame.HoldsCentreOf(c.index, c.twoByTwo), c.inView) << c.index.x << ", " << c.index.y;
}

TEST(View, ThePlayerCanSendTheHeroToTheUnlockedRoomsInView) {
    // y0: R R R R
    // y1: H R R R      (the hero's room frames columns 0 to 1, rows 0 to 2)
    // y2: R R . R
    LevelGameTemplate tpl;
    for (int y = 0; y < 3; ++y) {
        RowData row;
        for (int x = 0; x < 4; ++x) {
            CellData cell{(x == 2 && y == 2) ? T::NONE : T::NORMAL, {}};
            if (x == 0 && y == 1) cell.Add({CharID::HERO, 5});
            row.lstCellLevel.push_back(cell);
            if (cell.type != T::NORMAL) continue;
            RoomTemplate room;
            room.indexRoom = {x, y};
            room.isUnLock = x == 3;  // the far column starts open
            tpl.lstRoom.push_back(room);
        }
        tpl.levelData.lstLevelRow.push_back(row);
    }
    const std::optional<Castle> castle = Castle::Build(tpl, [](CharID) { return std::nullopt; });
    ASSERT_TRUE(castle);
    auto rooms = [&](std::uint64_t mask) {
        std::vector<CellIndex> out;
        for (int r = 0; r < castle->RoomCount(); ++r)
            if ((mask >> r) & 1u) out.push_back(castle->Room(r).indexRoom);
        return out;
    };
    State s = castle->Start();
    EXPECT_EQ(rooms(castle->Targets(s)), (std::vector<CellIndex>{{0, 0}, {0, 1}, {1, 1}, {0, 2}}))
        << "its own room and the three it unlocked; (3, 0) is open but out of view, (1, 0) in view but "
           "locked";
    ASSERT_TRUE(castle->Enter(s, castle->RoomByIndex({1, 1})));
    EXPECT_EQ(rooms(castle->Targets(s)),
              (std::vector<CellIndex>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}}))
        << "a diagonal room in view can be reached by a teleport";
    s.won = true;
    EXPECT_EQ(castle->Targets(s), 0u) << "nothing once the level is over";
}

}  // namespace
}  // namespace game::rules
