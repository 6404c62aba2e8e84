// The live castle and the rules model play alike: random walks through a castle of every kind of room and
// character, stepped on both, leave the same power, weapon, bag, locks and characters after every step, and
// end won or lost together.

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/data/DataManager.hpp"
#include "game/rules/Castle.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

using gameplaytest::GameplayTest;
using Status = HeroMain::Status;

// Holds the comparison made at the start and after each completed step. Both sides are turned into
// the same value types, ItemStack and CharData, and compared as vectors, so the order of the bag
// and of the characters in a room counts too.
class LiveCastleModelTest : public GameplayTest {
protected:
    /// Everything the two sides could disagree on, as the live castle holds it.
    void ExpectSame(const rules::Castle& castle, const rules::State& s, const std::string& where) {
        // A failed ASSERT returns only from this helper, not from the test that called it.
        ASSERT_NE(Hero(), nullptr);
        EXPECT_EQ(Hero()->Power(), s.power) << where;
        EXPECT_EQ(Hero()->WeaponID(), s.weapon) << where;
        std::vector<ItemStack> bag;
        for (const rules::Bag::Entry& e : s.bag) bag.emplace_back(e.itemID, e.amount);
        EXPECT_EQ(Hero()->LstItemBag(), bag) << where;
        ASSERT_NE(Hero()->Room(), nullptr) << where;
        EXPECT_EQ(Hero()->Room()->IndexRoom(), castle.Room(s.heroRoom).indexRoom) << where;
        // Rooms are paired by position: entry r of the live list is compared with room r of the
        // model, so both must build their rooms in the same order.
        ASSERT_EQ(level->LstRoom().size(), static_cast<size_t>(castle.RoomCount()));
        for (int r = 0; r < castle.RoomCount(); ++r) {
            const Room& room = *level->LstRoom()[static_cast<size_t>(r)];
            EXPECT_EQ(room.IsUnLock(), s.IsUnLock(r)) << where << ", room " << r;
            std::vector<CharData> live;
            for (const auto& c : room.LstCharBase()) live.emplace_back(c->CharID(), c->Power());
            std::vector<CharData> model;
            for (const rules::Piece& p : castle.Standing(s, r)) model.emplace_back(p.id, p.power);
            EXPECT_EQ(live, model) << where << ", room " << r;
        }
    }
};

TEST_F(LiveCastleModelTest, RandomWalksEndTheSameOnTheLiveCastleAndOnTheModel) {
    // The contents have to let some walks win and others lose. An edit that tips all of them one
    // way makes the checks at the end of the test fail.
    const std::vector<std::pair<CellIndex, std::vector<CharData>>> contents = {
        {HERO_ROOM, {CharData(CharID::HARMFUL_ADD, 2)}},
        {{1, 2}, {CharData(CharID::ENEMY0_1, 3), CharData(CharID::WEAPON01_2, 4)}},
        {{0, 1}, {CharData(CharID::HARMFUL_MUTIPLE, 2), CharData(CharID::ENEMY0_0, 9)}},
        {BIG_ROOM, {CharData(CharID::ENEMY1_0, 14), CharData(CharID::ENEMY3_0, 30)}},
        {{1, 3}, {CharData(CharID::HARMFUL_TRAP1, -4), CharData(CharID::WEAPON01_4, 5)}},
        {{2, 2}, {CharData(CharID::HARMFUL_MUTIPLE, -2), CharData(CharID::ENEMY0_2, 6)}},
        {{3, 0}, {CharData(CharID::ENEMY2_0, 80)}},
        {{3, 1}, {CharData(CharID::WEAPON02_1, 3), CharData(CharID::HARMFUL_MUTIPLE, 3)}},
        {{0, 0}, {CharData(CharID::ENEMY0_0, 1)}},
        {{3, 3}, {CharData(CharID::HARMFUL_ADD, 7)}},
    };
    const Catalogue& catalogue = DataManager::Instance()->GetCatalogue();
    int wins = 0;
    int losses = 0;
    // Odd seeds play for killing all enemies and even ones for the boss, six walks each. The fixed
    // seeds repeat the same walks on a given standard library, but the distributions may draw
    // differently on another.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        const LevelWinCodition codition =
            seed % 2 ? LevelWinCodition::KILLALLENEMY : LevelWinCodition::KILLBOSS;
        const LevelGameTemplate tpl = Template(contents, 6, codition);
        std::string error;
        // The model takes its character rules from the same catalogue as the data manager, so a
        // difference points to the play logic and not to the data.
        const std::optional<rules::Castle> castle = rules::Castle::Build(
            tpl, [&](CharID id) { return catalogue.GetCharRule(id); }, &error);
        ASSERT_TRUE(castle) << error;
        // From the second seed on, the level of the previous walk is still held. It is destroyed
        // and a frame is run before the next castle is built.
        if (level) {
            engine::Object::Destroy(&level->gameObject());
            Tick();
        }
        flow->Reset();
        Build(tpl);
        rules::State s = castle->Start();
        ExpectSame(*castle, s, "seed " + std::to_string(seed) + " start");

        std::mt19937 rng(seed);
        for (int step = 0; step < 40 && !s.won && !s.lost; ++step) {
            const std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
            // Draws 0, 1 and 2 out of 0 to 9 handle the room the hero is already in; the other
            // seven try to enter the target room.
            const bool act = std::uniform_int_distribution<int>(0, 9)(rng) < 3;
            const int target = std::uniform_int_distribution<int>(0, castle->RoomCount() - 1)(rng);
            const size_t clearedBefore = flow->cleared.size();
            if (!act) {
                Room& room = *level->LstRoom()[static_cast<size_t>(target)];
                // Enter answers whether the room is open and, if so, moves the hero in the model.
                // The live lock must agree before the live hero is moved; a locked target uses up
                // the step with nothing to compare.
                const bool entered = castle->Enter(s, target);
                ASSERT_EQ(room.IsUnLock(), entered) << where;
                if (!entered) continue;
                Hero()->HeroChangeRoom(room);
                // ACTION takes the hero out of IDLE, which is one of the two states the wait below
                // looks for.
                Hero()->SetStatus(Status::ACTION);
                Hero()->SetUpComBack(true, true);
            } else {
                Hero()->HandleFloor();
            }
            // The model settles the whole room in this one call, while the live castle needs
            // frames until the hero is idle or dead. The sides can be compared only after that
            // wait.
            castle->Handle(s);
            ASSERT_TRUE(TickUntil([this] {
                return Hero()->STTHero() == Status::IDLE || Hero()->STTHero() == Status::DIE;
            })) << where;
            Tick();
            ExpectSame(*castle, s, where);
            EXPECT_EQ(Hero()->STTHero() == Status::DIE, s.lost) << where;
            // A live win needs both a new entry in flow->cleared during this step and a level that
            // calls itself won.
            const bool liveWon = flow->cleared.size() > clearedBefore && level->IsWon();
            EXPECT_EQ(liveWon, s.won) << where;
        }
        // Each flag adds 0 or 1; a walk that uses up its 40 steps undecided adds to neither count.
        wins += s.won;
        losses += s.lost;
    }
    // The walks reach both ends, so both were compared.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
}

}  // namespace
}  // namespace game
