/*
 * Loads the game's first scene into an engine that knows all boot components and follows the boot
 * state frame by frame from None through Loaded to Started. The captured log serves as a second
 * check that nothing failed on the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "game/GameSetup.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "game/core/PoolManager.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

class GameSetupTest : public gametest::BootTest {
protected:
};

TEST_F(GameSetupTest, FirstSceneBootsTheAuthoredManagers) {
    EXPECT_EQ(engine.Scenes().SceneNameByBuildIndex(0), FIRST_SCENE);
    EXPECT_STREQ(BootStateName(), "None");
    ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
    GameManager* boot = GameManager::Instance();
    ASSERT_NE(boot, nullptr);
    // Living in the persistent scene keeps the boot object, and the managers parented to it,
    // across scene loads.
    EXPECT_EQ(boot->gameObject().GetScene(), &engine.Scenes().PersistentScene());
    // Loading alone does not advance the boot; that takes ticks.
    EXPECT_STREQ(BootStateName(), "None");

    const int managers = static_cast<int>(boot->managers.size());
    ASSERT_GE(managers, 2);
    // The frame budget follows the authored list: three managers get five ticks to reach Loaded,
    // and one more must give Started.
    Tick(managers + 2);
    EXPECT_STREQ(BootStateName(), "Loaded");
    Tick();
    EXPECT_STREQ(BootStateName(), "Started");

    ASSERT_TRUE(MainThreadDispatcher::HasInstance());
    ASSERT_TRUE(PoolManager::HasInstance());
    EXPECT_EQ(MainThreadDispatcher::Instance()->gameObject().Parent(), &boot->gameObject());
    EXPECT_EQ(PoolManager::Instance()->gameObject().Parent(), &boot->gameObject());
    EXPECT_EQ(MainThreadDispatcher::Instance()->gameObject().name, "MainThreadDispatcher");
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(GameSetupTest, NoBootObjectReadsNone) {
    EXPECT_STREQ(BootStateName(), "None");
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[SINGLETON]")) << "asking does not log";
}

}  // namespace
}  // namespace game
