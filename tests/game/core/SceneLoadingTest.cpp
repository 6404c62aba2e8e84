#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/GameSetup.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/LoadingManager.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using engine::GameObject;
using gametest::STEP;

constexpr const char* START = "[LoadSceneAsyn] start load scene";
constexpr const char* FINISH = "[LoadSceneAsyn] finish load scene";
constexpr const char* TOO_LONG = "Load too long";

/// The game's components and templates, with "Home" and "Game" stand-ins that only mark that they were built.
class SceneLoadingTest : public gametest::BootTest {
protected:
    SceneLoadingTest() {
        engine.Assets().RegisterTemplate("Test/EmptyManager",
                                         [](GameObject&, const engine::AuthoredValues&) {});
        for (const char* name : {"Home", "Game"})
            engine.Scenes().RegisterScene(name, name[0] == 'H' ? 1 : 2, [name](engine::Scene&) {
                GameObject::Create(std::string(name) + "Marker");
            });
    }

    double Now() { return engine.GetTime().unscaledTime; }

    /// Ticks until `done` holds (at most `limit` seconds); the unscaled time of the frame in which it first
    /// did.
    template <class F>
    std::optional<double> TickUntil(F done, double limit) {
        const double end = Now() + limit;
        while (Now() < end) {
            Tick();
            if (done()) return Now();
        }
        return std::nullopt;
    }
};

struct BootCase {
    float bootSeconds;
    int scale;
    double homeAt;
    std::optional<double> tooLongAt;
};

class LoadingScreenTest : public SceneLoadingTest, public ::testing::WithParamInterface<BootCase> {
protected:
    /// The first scene with the loading screen and a boot object that publishes LoadFinal after
    /// `bootSeconds`: with N manager templates it comes N + 2 frames after the boot's first frame.
    void StartLogo(float bootSeconds, int scale) {
        engine.Scenes().RegisterScene("Logo", 0, [this, bootSeconds, scale](engine::Scene&) {
            auto& boot = GameObject::Create("GameManager").AddComponent<GameManager>();
            boot.scale = scale;
            const int managers = static_cast<int>(std::lround(bootSeconds / STEP)) - 3;
            for (int i = 0; i + 1 < managers; ++i)
                boot.managers.emplace_back(engine.Assets().LoadTemplate("Test/EmptyManager"));
            boot.managers.emplace_back(engine.Assets().LoadTemplate("Managers/SceneManagerLoad"));
            engine.Assets().LoadTemplate("Scenes/Logo/LoadingManager")->Instantiate();
        });
        ASSERT_TRUE(engine.Scenes().LoadScene("Logo"));
    }
};

TEST_P(LoadingScreenTest, HomeIsRequestedOnceAtTheLaterOfBootAndMinimumTime) {
    const BootCase c = GetParam();
    StartLogo(c.bootSeconds, c.scale);
    ASSERT_NE(LoadingManager::Instance(), nullptr);
    EXPECT_EQ(LoadingManager::Instance()->time, 7.0f) << "the authored minimum time";

    std::optional<double> tooLongAt;
    const auto requested = TickUntil(
        [&] {
            if (!tooLongAt && log.Contains(TOO_LONG)) tooLongAt = Now();
            return log.Contains(START);
        },
        12);
    ASSERT_TRUE(requested);
    EXPECT_NEAR(*requested, c.homeAt, 2 * STEP);
    ASSERT_EQ(tooLongAt.has_value(), c.tooLongAt.has_value());
    if (tooLongAt) {
        EXPECT_NEAR(*tooLongAt, *c.tooLongAt, 2 * STEP);
    }

    Tick(static_cast<int>(3 / STEP));
    EXPECT_EQ(log.Count(START), 1u) << "exactly once";
    EXPECT_LE(log.Count(TOO_LONG), 1u);
    if (c.scale != 0) {
        EXPECT_EQ(engine.Scenes().GetActiveScene().Name(), "Home");
        EXPECT_FALSE(LoadingManager::HasInstance()) << "the loading screen goes with the first scene";
        EXPECT_TRUE(GameManager::HasInstance() && SceneManagerLoad::HasInstance()) << "the managers survive";
    }
}

INSTANTIATE_TEST_SUITE_P(
    BootEnds, LoadingScreenTest,
    ::testing::Values(BootCase{2, 1, 7.0, std::nullopt}, BootCase{9, 1, 9.0, 7.0},
                      // A game paused by its time scale holds neither the timer nor the boot.
                      BootCase{2, 0, 7.0, std::nullopt}, BootCase{9, 0, 9.0, 7.0}));

/// A long-lived loader of the authored template, with `timeDelay` set.
class SwitchTest : public SceneLoadingTest, public ::testing::WithParamInterface<float> {
protected:
    SceneManagerLoad& MakeLoader(float timeDelay) {
        GameObject& go = engine.Assets().LoadTemplate("Managers/SceneManagerLoad")->Instantiate();
        engine.Scenes().DontDestroyOnLoad(go);
        SceneManagerLoad* loader = go.GetComponent<SceneManagerLoad>();
        loader->timeDelay = timeDelay;
        return *loader;
    }
    static bool Covered(const SceneManagerLoad& loader) { return loader.background->ActiveInHierarchy(); }
};

TEST_P(SwitchTest, TheCoverHidesAfterTheFadePlusTimeDelayAndTheLoad) {
    const float delay = GetParam();
    SceneManagerLoad& loader = MakeLoader(delay);
    ASSERT_TRUE(loader.background && loader.fade);
    EXPECT_TRUE(Covered(loader)) << "shown from creation";
    EXPECT_FALSE(loader.fade->Enabled()) << "the overlay's image never draws";

    // The first switch uncovers the first scene; afterwards the cover shows only during switches.
    loader.LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
    ASSERT_TRUE(TickUntil([&] { return !Covered(loader); }, 5));
    EXPECT_EQ(engine.Scenes().GetActiveScene().Name(), "Home");
    Tick(10);
    EXPECT_FALSE(Covered(loader));

    const double start = Now();
    loader.LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
    std::optional<double> loadedAt;
    const auto coveredAt = TickUntil([&] { return Covered(loader); }, 5);
    const auto hiddenAt = TickUntil(
        [&] {
            if (!loadedAt && engine.Scenes().GetActiveScene().Name() == "Game") loadedAt = Now();
            EXPECT_FALSE(loader.fade->Enabled());
            return !Covered(loader);
        },
        5);
    ASSERT_TRUE(coveredAt && hiddenAt && loadedAt);
    EXPECT_NEAR(*coveredAt - start, 0.5, STEP * 1.01) << "the overlay's 0.5 s animation first";
    // The load itself takes a frame after the request, and the scene is seen active one frame later.
    const double expected = 0.5 + std::max<double>(delay, 2 * STEP);
    EXPECT_GE(*hiddenAt - start, expected - 1e-6);
    EXPECT_LE(*hiddenAt - start, expected + STEP * 1.01);
    EXPECT_GT(*hiddenAt, *loadedAt);
    EXPECT_EQ(log.Count(FINISH), 2u);
    EXPECT_FALSE(loader.fade->gameObject().ActiveSelf());
    EXPECT_EQ(loader.fade->color, engine::Color::Clear());
}

INSTANTIATE_TEST_SUITE_P(Delays, SwitchTest, ::testing::Values(0.5f, 0.0f, 1.25f));

// Nothing guards against a second request during a switch: both run, and the first one's waiting step goes on
// waiting for its scene to be the active one again.
TEST_F(SceneLoadingTest, TwoRequestsDuringOneSwitchBothRun) {
    GameObject& go = engine.Assets().LoadTemplate("Managers/SceneManagerLoad")->Instantiate();
    engine.Scenes().DontDestroyOnLoad(go);
    SceneManagerLoad& loader = *go.GetComponent<SceneManagerLoad>();
    loader.LoadSceneAsyn(SceneManagerLoad::SCENE_HOME);
    Tick(6);
    loader.LoadSceneAsyn(SceneManagerLoad::SCENE_GAME);
    Tick(static_cast<int>(3 / STEP));
    EXPECT_EQ(log.Count(START), 2u);
    EXPECT_EQ(log.Count(FINISH), 1u);
    EXPECT_EQ(engine.Scenes().GetActiveScene().Name(), "Game");
    EXPECT_FALSE(loader.background->ActiveSelf());
}

}  // namespace
}  // namespace game
