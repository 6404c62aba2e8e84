// A save taken while a won fight still plays holds the fight's outcome, so the level stays winnable.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.hpp"
#include "game/gameplay/LevelGameSave.hpp"
#include "tests/game/gameplay/PlayFlowFixture.hpp"

namespace playtest {
namespace {

using game::CharData;
using Status = game::HeroMain::Status;

TEST_F(PlayFlowTest, ASaveTakenWhileAWonFightPlaysHoldsItsOutcomeAndARestartFromItCanStillWin) {
    // Only the power of the first enemy makes the second one beatable: 5 + 3 = 8 > 7.
    Play(Layout({{R({H(5)}, true), R({E(3)}), R({E(7)})}}));
    Tap(Centre(1, 0));
    ASSERT_TRUE(TickUntil([this] { return RoomAt(1, 0).AmountCharBase() == 0; }));
    ASSERT_EQ(HeroStatus(), Status::ACTION) << "the fight is still playing";
    EXPECT_EQ(Hero()->Power(), 8) << "the beaten enemy's power counts as soon as the fight is decided";

    engine.SendApplicationPause(true);
    const std::optional<std::string> text = engine::ReadFile(Flow().pathFlie());
    ASSERT_TRUE(text);
    const std::optional<game::LevelGameSave> save = game::ReadLevelGameSave(*text);
    ASSERT_TRUE(save);
    ASSERT_EQ(save->LstCellData.size(), 3u);
    EXPECT_EQ(save->LstCellData[1].lstCharData, (std::vector<CharData>{H(8)}))
        << "the enemy gone, its power held";
    EXPECT_EQ(save->LstCellData[2].lstCharData, (std::vector<CharData>{E(7)}));

    // The player leaves in the middle of the fight and comes back.
    engine::Object::Destroy(&Flow().gameObject());
    Tick();
    engine::GameObject::Create("GamePlayManager").AddComponent<game::GamePlayManager>();
    Tick();
    ASSERT_TRUE(TickUntilIdle());
    EXPECT_EQ(HeroRoom(), (game::CellIndex{1, 0}));
    EXPECT_EQ(Hero()->Power(), 8);
    Tap(Centre(2, 0));
    ASSERT_TRUE(TickUntil([this] { return HeroStatus() == Status::WIN || HeroStatus() == Status::DIE; }));
    EXPECT_EQ(HeroStatus(), Status::WIN);
}

}  // namespace
}  // namespace playtest
