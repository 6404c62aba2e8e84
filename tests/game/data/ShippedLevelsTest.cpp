// The shipped levels can be won: each documented route (assets/LevelGames/README.md) is replayed against the
// encounter rules, with a small model of the castle that unlocks rooms the way the grid does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tests/game/data/DataTestSupport.hpp"

namespace game {
namespace {

// When `act` is set, `to` is ignored and the hero stays where it is.
struct Step {
    bool act;  // act again on the own room instead of entering another
    CellIndex to;
};
Step Go(int x, int y) {
    return {false, {x, y}};
}
Step Act() {
    return {true, {}};
}

// The front of `chars` is the character the hero meets next. `tpl` points into the level, which
// must outlive the model.
struct ModelRoom {
    const RoomTemplate* tpl;
    std::deque<CharData> chars;
    bool unlocked;
};

// The castle of one level template as the play rules see it: rooms, locks, the hero's power.
class CastleModel {
public:
    // Room cells are counted row by row, and the nth one takes the nth entry of lstRoom; at()
    // throws if the level has more room cells than room entries. The hero is taken out of its
    // room's characters and kept as a power and a room index. That index is rooms_.size() because
    // its room is pushed only after the loop over the characters.
    CastleModel(const LevelGameTemplate& level, const Catalogue& catalogue)
        : level_(level), catalogue_(catalogue) {
        size_t i = 0;
        for (const auto& row : level.levelData.lstLevelRow) {
            for (const auto& cell : row.lstCellLevel) {
                if (!IsRoomCell(cell.type)) continue;
                const RoomTemplate& tpl = level.lstRoom.at(i++);
                ModelRoom room{&tpl, {}, tpl.isUnLock};
                for (const CharData& ch : cell.lstCharData) {
                    if (ch.charID == CharID::HERO) {
                        power_ = ch.power;
                        hero_ = rooms_.size();
                    } else {
                        room.chars.push_back(ch);
                    }
                }
                rooms_.push_back(room);
            }
        }
        // A fresh start unlocks the hero's room and the rooms around it.
        rooms_[hero_].unlocked = true;
        UnLockByRoom(hero_);
    }

    // Plays one step; false with `why` set when the step is not allowed or loses.
    bool Play(const Step& step, std::string& why) {
        // The comma expression sets the reason and returns false in one statement. Refusing steps
        // after a win catches a route that is longer than it needs to be.
        if (won_) return (why = "the level was already won"), false;
        if (!step.act) {
            const int target = RoomAtCell(step.to);
            if (target < 0) return (why = "no room there"), false;
            if (!rooms_[static_cast<size_t>(target)].unlocked) return (why = "the room is locked"), false;
            hero_ = static_cast<size_t>(target);
            // Neighbours open on entry, before the encounter, so they open even while characters
            // are left in this room.
            UnLockByRoom(hero_);
        }
        return Handle(why);
    }
    bool Won() const { return won_; }
    int64_t Power() const { return power_; }

private:
    // Maps any cell of a big room to the cell its template is indexed by, the one with the highest
    // x and y. For a big room at (3, 5), the cells (2, 4), (3, 4) and (2, 5) all become (3, 5).
    // Gives -1 outside the grid or where no room stands.
    int RoomAtCell(CellIndex at) const {
        const CellData* cell = level_.levelData.GetCellDataByXY(at.x, at.y);
        if (!cell) return -1;
        if (cell->type == CellDataType::BIG_TL) at = {at.x + 1, at.y + 1};
        if (cell->type == CellDataType::BIG_TR) at = {at.x, at.y + 1};
        if (cell->type == CellDataType::BIG_BL) at = {at.x + 1, at.y};
        for (size_t i = 0; i < rooms_.size(); ++i) {
            if (rooms_[i].tpl->indexRoom == at) return static_cast<int>(i);
        }
        return -1;
    }
    void UnLockByRoom(size_t r) {
        const CellIndex c = rooms_[r].tpl->indexRoom;
        std::vector<CellIndex> around;
        // Only cells that share an edge count, no diagonals. A big room at c covers c.x - 1 to c.x
        // and c.y - 1 to c.y, so it has two neighbours on each side: for (3, 5) the upper ones are
        // (2, 3) and (3, 3), the left ones (1, 4) and (1, 5). Any other room type opens nothing.
        if (rooms_[r].tpl->type == RoomType::NORMAL) {
            around = {{c.x, c.y - 1}, {c.x, c.y + 1}, {c.x + 1, c.y}, {c.x - 1, c.y}};
        } else if (rooms_[r].tpl->type == RoomType::BIG) {
            around = {{c.x - 1, c.y - 2}, {c.x, c.y - 2}, {c.x - 1, c.y + 1}, {c.x, c.y + 1},
                      {c.x + 1, c.y - 1}, {c.x + 1, c.y}, {c.x - 2, c.y - 1}, {c.x - 2, c.y}};
        }
        for (const auto& at : around) {
            // Cells outside the grid and holes give -1 and are skipped, so the lists above need no
            // bounds checks.
            if (int i = RoomAtCell(at); i >= 0) rooms_[static_cast<size_t>(i)].unlocked = true;
        }
    }
    // Power never drops below zero: 5 with a loss of 8 gives 0.
    void AddPower(int64_t p) { power_ = std::max<int64_t>(0, power_ + p); }
    // Deals with one character per call, the front one, so a room with two needs a Go and then an
    // Act. A lost fight returns before the character is removed.
    bool Handle(std::string& why) {
        ModelRoom& room = rooms_[hero_];
        if (!room.chars.empty()) {
            const CharData ch = room.chars.front();
            const CharTemplate* tpl = catalogue_.GetDataByCharID<CharTemplate>(ch.charID);
            if (dynamic_cast<const EnemyNormalTemplate*>(tpl)) {
                // A tie loses: 5 against 5 fails, while 5 against 3 wins and leaves 8.
                if (!(ch.power < power_)) return (why = "the hero loses the fight"), false;
                AddPower(ch.power);
            } else if (const auto* weapon = dynamic_cast<const WeaponBaseTemplate*>(tpl)) {
                if (weapon->Ads) return (why = "the route needs a rewarded ad"), false;
                AddPower(ch.power);
            } else if (const auto* harmful = dynamic_cast<const HarmfulBaseTemplate*>(tpl);
                       harmful && harmful->isMutible) {
                // A power of 1 or more multiplies, a negative one divides and rounds up: 12 with 3
                // gives 36, 10 with -3 gives ceil(3.33) = 4. The cast to double keeps the fraction
                // that an integer division would drop before the rounding.
                power_ = ch.power >= 1
                             ? power_ * ch.power
                             : static_cast<int64_t>(std::ceil(static_cast<double>(power_) / -ch.power));
            } else {
                AddPower(ch.power);
            }
            room.chars.pop_front();
        }
        // The win is tested only once the room is empty. Beating the last boss while a weapon
        // still lies beside it does not win until that is taken too.
        if (room.chars.empty()) won_ = CheckWin();
        return true;
    }
    // Looks at every room, locked ones included. With KILLBOSS ordinary enemies may be left
    // standing; otherwise a single one anywhere prevents the win.
    bool CheckWin() const {
        for (const auto& room : rooms_) {
            for (const auto& ch : room.chars) {
                const CharTemplate* tpl = catalogue_.GetDataByCharID<CharTemplate>(ch.charID);
                const bool counts = level_.levelData.codition == LevelWinCodition::KILLBOSS
                                        ? dynamic_cast<const BossNormalTemplate*>(tpl) != nullptr
                                        : dynamic_cast<const EnemyNormalTemplate*>(tpl) != nullptr;
                if (counts) return false;
            }
        }
        return true;
    }

    // Both are references, so the level and the catalogue have to stay alive as long as the model.
    const LevelGameTemplate& level_;
    const Catalogue& catalogue_;
    std::vector<ModelRoom> rooms_;
    size_t hero_ = 0;
    int64_t power_ = 0;
    bool won_ = false;
};

struct Route {
    int level;
    std::vector<Step> steps;
    // Compared exactly, so a change to a level's numbers shows up even if the route still wins.
    int64_t finalPower;
};

// The winning routes of assets/LevelGames/README.md.
const std::vector<Route>& Routes() {
    // An Act() follows the Go into a room where one more character has to be dealt with, as after
    // Go(2, 1) in level 3.
    static const std::vector<Route> routes = {
        {0, {Go(1, 1), Go(1, 0), Go(2, 0)}, 23},
        {1, {Go(1, 2), Go(0, 1), Go(1, 1), Go(1, 0), Go(0, 0), Go(2, 2), Go(2, 1), Go(3, 1), Go(3, 0)}, 120},
        {2,
         {Go(3, 7), Go(3, 6), Go(3, 5), Go(4, 5), Go(5, 5), Go(3, 4), Go(3, 3), Go(2, 3), Go(1, 3), Go(3, 2),
          Go(3, 1), Go(4, 1), Go(5, 1), Go(6, 1), Go(6, 0)},
         4312},
        {3,
         {Go(0, 2), Go(1, 3), Go(1, 2), Go(2, 2), Go(0, 1), Go(2, 1), Act(), Go(3, 1), Go(4, 1), Go(4, 2),
          Go(4, 3), Go(3, 3)},
         1052},
        {4,
         {Go(3, 4), Go(2, 3), Go(1, 4), Act(), Go(2, 2), Go(0, 2), Go(0, 1), Go(0, 0), Go(1, 0), Go(3, 3),
          Go(4, 3), Go(4, 2), Go(4, 1), Go(3, 1), Act()},
         3230},
    };
    return routes;
}

TEST(ShippedLevels, EveryLevelIsWonByItsDocumentedRoute) {
    engine::Resources resources;
    const Catalogue catalogue = test::LoadShipped(resources);
    // A level added without a route, or a route without its level, fails here.
    ASSERT_EQ(catalogue.LstLevelGame().size(), Routes().size());
    for (const Route& route : Routes()) {
        const LevelGameTemplate* level = catalogue.GetLevelGameByLevel(route.level);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->level, route.level);
        CastleModel castle(*level, catalogue);
        for (size_t i = 0; i < route.steps.size(); ++i) {
            std::string why;
            ASSERT_TRUE(castle.Play(route.steps[i], why))
                << "level " << route.level << ", step " << i << ": " << why;
            // The win must come on the last step and not before, so a route with spare steps fails
            // too.
            EXPECT_EQ(castle.Won(), i + 1 == route.steps.size()) << "level " << route.level << ", step " << i;
        }
        EXPECT_EQ(castle.Power(), route.finalPower) << "level " << route.level;
    }
}

TEST(ShippedLevels, TheFirstTutorialCannotBeSkipped) {
    // Its rooms open one by one: (1, 0) only after (1, 1), (2, 0) only after (1, 0).
    engine::Resources resources;
    const Catalogue catalogue = test::LoadShipped(resources);
    // Each try gets a new castle, so neither can open a room for the other. The reason is compared
    // as well, since a wrong cell would also make Play return false.
    for (const Step& first : {Go(1, 0), Go(2, 0)}) {
        CastleModel castle(*catalogue.GetLevelGameByLevel(0), catalogue);
        std::string why;
        EXPECT_FALSE(castle.Play(first, why));
        EXPECT_EQ(why, "the room is locked");
    }
}

}  // namespace
}  // namespace game
