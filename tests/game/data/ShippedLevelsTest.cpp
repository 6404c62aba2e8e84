// The shipped levels can be won: each documented route (assets/LevelGames/README.md) is replayed on the rules
// model, the same rules the live castle plays by.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/rules/Castle.hpp"
#include "tests/game/data/DataTestSupport.hpp"

namespace game {
namespace {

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

rules::Castle::RuleOf RulesOf(const Catalogue& catalogue) {
    return [&catalogue](CharID id) { return catalogue.GetCharRule(id); };
}

// One route step on the model: entering an unlocked room (a jump to a room not beside the hero is a teleport)
// and handling its front character, or handling the next one. False with `why` when it is not allowed or
// loses.
bool Play(const rules::Castle& castle, rules::State& state, const Step& step, std::string& why) {
    if (state.won) return (why = "the level was already won"), false;
    if (!step.act) {
        const int target = castle.RoomAtCell(step.to);
        if (target < 0) return (why = "no room there"), false;
        if (!castle.Enter(state, target)) return (why = "the room is locked"), false;
    }
    switch (castle.Handle(state).outcome) {
        case rules::Outcome::FIGHT_LOST:
            return (why = "the hero loses the fight"), false;
        case rules::Outcome::WEAPON_LEFT:
            return (why = "the route needs a rewarded ad"), false;
        default:
            return true;
    }
}

struct Route {
    int level;
    std::vector<Step> steps;
    int finalPower;
};

// The winning routes of assets/LevelGames/README.md.
const std::vector<Route>& Routes() {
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
    ASSERT_EQ(catalogue.LstLevelGame().size(), Routes().size());
    for (const Route& route : Routes()) {
        const LevelGameTemplate* level = catalogue.GetLevelGameByLevel(route.level);
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->level, route.level);
        std::string error;
        const std::optional<rules::Castle> castle = rules::Castle::Build(*level, RulesOf(catalogue), &error);
        ASSERT_TRUE(castle) << "level " << route.level << ": " << error;
        rules::State state = castle->Start();
        for (size_t i = 0; i < route.steps.size(); ++i) {
            std::string why;
            ASSERT_TRUE(Play(*castle, state, route.steps[i], why))
                << "level " << route.level << ", step " << i << ": " << why;
            EXPECT_EQ(state.won, i + 1 == route.steps.size()) << "level " << route.level << ", step " << i;
        }
        EXPECT_EQ(state.power, route.finalPower) << "level " << route.level;
    }
}

TEST(ShippedLevels, TheFirstTutorialCannotBeSkipped) {
    // Its rooms open one by one: (1, 0) only after (1, 1), (2, 0) only after (1, 0).
    engine::Resources resources;
    const Catalogue catalogue = test::LoadShipped(resources);
    const std::optional<rules::Castle> castle =
        rules::Castle::Build(*catalogue.GetLevelGameByLevel(0), RulesOf(catalogue));
    ASSERT_TRUE(castle);
    for (const Step& first : {Go(1, 0), Go(2, 0)}) {
        rules::State state = castle->Start();
        std::string why;
        EXPECT_FALSE(Play(*castle, state, first, why));
        EXPECT_EQ(why, "the room is locked");
    }
}

}  // namespace
}  // namespace game
