/*
 * Boots the game on a headless engine and checks what comes out: the boot object walks from None
 * through Loaded to Started, its managers end up beneath it, and a scene folder's entry files
 * become root objects. The boot fixture registers the services and then the game before a test
 * body runs, so a test only loads a scene and ticks. The last test swaps the asset root for a
 * scratch folder to feed in good and broken entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "game/GameSetup.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/MainThreadDispatcher.hpp"
#include "game/core/PoolManager.hpp"
#include "tests/game/BootFixture.hpp"
#include "tests/support/ScratchDir.hpp"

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
    // The persistent scene outlives scene changes, so the boot object and the managers parented to
    // it do too.
    EXPECT_EQ(boot->gameObject().GetScene(), &engine.Scenes().PersistentScene());
    EXPECT_STREQ(BootStateName(), "None");

    const int managers = static_cast<int>(boot->managers.size());
    ASSERT_GE(managers, 2);
    // Loading the scene alone advances nothing; the state moves with frames. With three managers,
    // Loaded is expected after five ticks and Started after the sixth.
    Tick(managers + 2);
    EXPECT_STREQ(BootStateName(), "Loaded");
    Tick();
    EXPECT_STREQ(BootStateName(), "Started");

    // Asserting first keeps the dereferences below from meeting a null instance.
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

TEST_F(GameSetupTest, ASceneEntryBuildsItselfOrPlacesASharedTemplateAndABadOneIsNamed) {
    testsupport::ScratchDir assets;
    const auto write = [&](const std::string& name, const char* text) {
        // An ofstream does not create missing folders, so they have to exist before the file is
        // opened.
        std::filesystem::create_directories((assets / name).parent_path());
        std::ofstream(assets / (name + ".json")) << text;
    };
    write("Shared/Banner", R"({"name": "Banner", "components": []})");
    // An empty component list is enough to build an object; D_Empty below fails because the key is
    // absent altogether.
    write("Scenes/Home/A_Own", R"({"name": "Own", "components": []})");
    write("Scenes/Home/B_Placed", R"({"template": "Shared/Banner"})");
    write("Scenes/Home/C_Unknown", R"({"template": "Shared/Nowhere"})");
    write("Scenes/Home/D_Empty", R"({"name": "Nothing"})");
    engine.Assets().SetRoot(assets.Root());

    ASSERT_TRUE(engine.Scenes().LoadScene("Home"));
    std::vector<std::string> roots;
    for (const auto& root : engine.Scenes().GetActiveScene().Roots()) roots.push_back(root->name);
    // Four entries give two roots: the bad ones are dropped without stopping the load.
    EXPECT_EQ(roots, (std::vector<std::string>{"Own", "Banner"})) << "in entry order";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "the scene entry Scenes/Home/C_Unknown places the unknown template \"Shared/Nowhere\""));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "the scene entry Scenes/Home/D_Empty has no components"));
}

}  // namespace
}  // namespace game
