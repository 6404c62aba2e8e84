// The one-time intro of the shipped level 2 from its shipped template, through the real play flow and its
// screens: marked before it starts (and written), the three rooms hidden until the landing and opened 0.6 s
// apart, the hero idle in (3, 8) at the end with the level's END, never a second time, and a level taken
// away during it.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/input/CameraMain.hpp"
#include "tests/game/ui/GuideFixture.hpp"

namespace playtest {
namespace {

using Status = game::HeroMain::Status;

game::CreativeManager* Intro() {
    return game::CreativeManager::Find();
}

class IntroTest : public GuideTest {
protected:
    std::string RecordFile() {
        std::ifstream in(Data().pathFlie());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Shown(int x, int y) { return RoomAt(x, y).gameObject().ActiveSelf(); }
};

TEST_F(IntroTest, PlaysOnceMarkedBeforeItStartsOpensTheRoomsApartAndEndsWithTheHeroIdleInItsRoom) {
    ASSERT_FALSE(Player().ShowCreative);
    MakeHud();
    BuildAt(2);
    ASSERT_NE(Intro(), nullptr);
    EXPECT_TRUE(Intro()->Playing());
    EXPECT_TRUE(Player().ShowCreative) << "marked before it starts";
    EXPECT_NE(RecordFile().find("\"ShowCreative\": true"), std::string::npos) << "and already on disk";
    EXPECT_EQ(HeroStatus(), Status::HELLO);
    EXPECT_EQ(screens, nullptr);

    // Hidden from the start until the landing, then shown 0.6 s apart: (6, 1), (3, 6), (3, 7).
    std::vector<double> shownAt;
    const game::CellIndex order[] = {{6, 1}, {3, 6}, {3, 7}};
    bool sawFall = false;
    ASSERT_TRUE(TickUntil(
        [&] {
            sawFall = sawFall || !engine::NearlyEqual(Hero()->transform().Position(),
                                                      RoomAt(6, 1).GlobalHeroPositon(), 0.01f);
            for (size_t i = shownAt.size(); i < 3 && Shown(order[i].x, order[i].y); ++i)
                shownAt.push_back(engine.GetTime().gameTime);
            if (shownAt.empty()) {
                EXPECT_FALSE(Shown(6, 1) || Shown(3, 6) || Shown(3, 7));
            }
            return !Intro()->Playing();
        },
        30));
    EXPECT_TRUE(sawFall);
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.6, 0.02);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.6, 0.02);

    EXPECT_EQ(HeroStatus(), Status::IDLE);
    EXPECT_EQ(HeroRoom(), (game::CellIndex{3, 8}));
    EXPECT_TRUE(engine::NearlyEqual(Hero()->transform().Position(), RoomAt(3, 8).GlobalHeroPositon(), 0.01f));
    EXPECT_EQ(RoomAt(3, 8).Border()->alpha, 1.0f) << "the landing room has its frame back";
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1) << "its end is the level's END";
    EXPECT_EQ(Live(), nullptr) << "no tutorial on this level";

    // Never again: a replay opens on the overview.
    Flow().Replay();
    Tick();
    EXPECT_FALSE(Intro()->Playing());
    EXPECT_TRUE(Shown(6, 1) && Shown(3, 6) && Shown(3, 7));
    ASSERT_TRUE(TickUntilIdle(5));
    EXPECT_EQ(ends, 2);
}

TEST_F(IntroTest, AReplayDuringTheIntroEndsItQuietlyAndTheLevelPlaysOnWithoutIt) {
    MakeHud();
    BuildAt(2);
    Tick(static_cast<int>(5.0f / STEP));
    ASSERT_TRUE(Intro()->Playing());
    Flow().Replay();
    Tick();
    EXPECT_FALSE(Intro()->Playing());
    ASSERT_TRUE(TickUntilIdle(5));
    Tick(static_cast<int>(12.0f / STEP));
    EXPECT_EQ(ends, 1) << "only the replayed level's";
    EXPECT_EQ(HeroRoom(), (game::CellIndex{3, 8}));
    EXPECT_EQ(HeroStatus(), Status::IDLE);
    EXPECT_TRUE(Shown(6, 1) && Shown(3, 6) && Shown(3, 7));
}

TEST_F(IntroTest, WithTheFlagSetLevelTwoOpensOnTheOverview) {
    Player().ShowCreative = true;
    MakeHud();
    BuildAt(2);
    EXPECT_EQ(Intro(), nullptr) << "not even made";
    ASSERT_TRUE(TickUntilIdle(5));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Live(), nullptr);
}

}  // namespace
}  // namespace playtest
