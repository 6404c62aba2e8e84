// What the shipped levels' scripted parts rely on, checked on the rules model: the first tutorial reveals its
// rooms one at a time. (Every level's win is found by the solver and replayed in the game by tests/tools.)

#include <gtest/gtest.h>

#include <optional>

#include "game/rules/Castle.hpp"
#include "tests/game/data/DataTestSupport.hpp"

namespace game {
namespace {

TEST(ShippedLevels, TheFirstTutorialCannotBeSkipped) {
    // Its rooms open one by one: (1, 0) only after (1, 1), (2, 0) only after (1, 0).
    engine::Resources resources;
    const Catalogue catalogue = test::LoadShipped(resources);
    const std::optional<rules::Castle> castle = rules::Castle::Build(
        *catalogue.GetLevelGameByLevel(0), [&catalogue](CharID id) { return catalogue.GetCharRule(id); });
    ASSERT_TRUE(castle);
    for (const CellIndex first : {CellIndex{1, 0}, CellIndex{2, 0}}) {
        rules::State state = castle->Start();
        EXPECT_FALSE(castle->Enter(state, castle->RoomByIndex(first))) << first.x << ", " << first.y;
        EXPECT_FALSE(state.IsUnLock(castle->RoomByIndex(first)));
    }
    rules::State state = castle->Start();
    ASSERT_TRUE(castle->Enter(state, castle->RoomByIndex({1, 1})));
    EXPECT_TRUE(state.IsUnLock(castle->RoomByIndex({1, 0})));
    EXPECT_FALSE(state.IsUnLock(castle->RoomByIndex({2, 0})));
}

}  // namespace
}  // namespace game
