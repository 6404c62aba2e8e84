/*
 * Checks what IPlayScreens does when asked for a result, the rating, a tutorial or the intro, on a
 * bare engine with small frame templates. The fixture's constructor registers the frame types and
 * component readers; each test then makes a frame manager with just the templates it needs, and
 * after that the screens object. Outcomes are read from the active frames, the current tutorial
 * and the log, where the level of a line separates an expected absence from a problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/skeleton/SkeletonComponents.hpp"
#include "engine/ui/UIComponents.hpp"
#include "game/GameState.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/ui/LoserFrame.hpp"
#include "game/ui/PlayScreens.hpp"
#include "game/ui/RateFrame.hpp"
#include "game/ui/VictoryFrame.hpp"
#include "game/ui/tutorial/GuideReaders.hpp"
#include "game/ui/tutorial/Tutorial.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"
#include "game/ui/widgets/WidgetReaders.hpp"
#include "tests/game/ui/FrameFixture.hpp"

namespace game::frametest {
namespace {

using Names = std::vector<std::string>;

class PlayScreensTest : public FrameTest {
protected:
    PlayScreensTest() {
        registry->Register<VictoryFrame>(engine.Assets());
        registry->Register<LoserFrame>(engine.Assets());
        registry->Register<RateFrame>(engine.Assets());
        // The tutorials' and the intro's templates, as the game registers them.
        engine::RegisterUIComponents(engine.Assets());
        engine::RegisterSkeletonComponents(engine.Assets());
        RegisterWidgetReaders(engine.Assets());
        RegisterGuideReaders(engine.Assets());
    }
    IPlayScreens& Screens() { return engine::GameObject::Create("PlayScreens").AddComponent<PlayScreens>(); }
    int LinesAtLeast(engine::LogLevel level) {
        int n = 0;
        // Relies on the log levels rising with severity, so asking for Warning counts errors as
        // well. Each comparison adds 0 or 1.
        for (const auto& line : log.Lines()) n += line.level >= level;
        return n;
    }
};

TEST_F(PlayScreensTest, ResultScreensAndTheRatingArePushedOnTopOfTheFramesShown) {
    // The templates are handed over in another order than the screens are shown below, so the
    // expected order can come only from the calls.
    MakeManager(&FrameTemplate<MainFrame>("MainFrame"),
                {&FrameTemplate<RateFrame>("RateFrame"), &FrameTemplate<LoserFrame>("LoserFrame"),
                 &FrameTemplate<VictoryFrame>("VictoryFrame")});
    IPlayScreens& screens = Screens();
    screens.ShowVictory(3);
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "VictoryFrame"}));
    screens.ShowRating();
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "VictoryFrame", "RateFrame"})) << "above the victory";
    screens.ShowLoser(4);
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame", "VictoryFrame", "RateFrame", "LoserFrame"}));

    EXPECT_EQ(LinesAtLeast(engine::LogLevel::Warning), 0);
}

TEST_F(PlayScreensTest, LevelsZeroAndOneGetTheirTutorialAndALevelWithoutTheIntrosRoomsGetsNoIntro) {
    MakeManager(&FrameTemplate<MainFrame>("MainFrame"), {&FrameTemplate<VictoryFrame>("VictoryFrame")});
    IPlayScreens& screens = Screens();
    // Looks the manager up on every call, because there may be none yet. "none" stands both for no
    // manager and for a manager without a current tutorial.
    const auto live = [] {
        const TutorialManager* m = TutorialManager::Find();
        const Tutorial* t = m ? m->CurTutorial() : nullptr;
        return t ? ToString(t->TutoriaID()) : std::string("none");
    };
    // Asked first, while no earlier tutorial could be mistaken for its result.
    screens.ShowTutorial(2);
    EXPECT_EQ(live(), "none");
    screens.ShowTutorial(0);
    EXPECT_EQ(live(), "LEVEL0");
    screens.ShowTutorial(1);
    EXPECT_EQ(live(), "LEVEL1");
    screens.ShowVictory(1);
    EXPECT_EQ(live(), "none") << "no hint stays over a result";

    bool introEnded = false;
    // A bare LevelGame that was never built, so it has none of the rooms the intro needs.
    auto& level = engine::GameObject::Create("LevelGame").AddComponent<LevelGame>();
    EXPECT_FALSE(screens.ShowIntro(level, [&] { introEnded = true; })) << "the overview runs instead";
    // A refused intro must not call its end callback later either, so 120 ticks pass before the
    // flag is read.
    Tick(120);
    EXPECT_FALSE(introEnded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[CreativeManager] level 0 cannot play the intro"));
}

TEST_F(PlayScreensTest, AScreenWithoutTemplateOrAFrameManagerShowsNothingQuietly) {
    FrameManager& manager = MakeManager(&FrameTemplate<MainFrame>("MainFrame"), {});
    IPlayScreens& screens = Screens();
    screens.ShowVictory(0);
    screens.ShowLoser(0);
    screens.ShowRating();
    EXPECT_EQ(ActiveFrameNames(), (Names{"MainFrame"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PlayScreens] this scene has no VictoryFrame to show"));

    engine::Object::Destroy(&manager.gameObject());
    // Lets the destruction take effect, so the next call finds no frame manager at all.
    Tick();
    screens.ShowVictory(0);
    // The count covers the whole test, so the missing templates above must not have warned either.
    EXPECT_EQ(LinesAtLeast(engine::LogLevel::Warning), 0) << "no missing-manager error either";
}

}  // namespace
}  // namespace game::frametest
