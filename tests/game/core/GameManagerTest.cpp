/*
 * Boots a GameManager inside a test engine and checks its timing and its settings. BootTest
 * records in which frame each manager object appears and when LoadFinal is published;
 * AuthoredBootTest builds the component from JSON and reads back what reached the engine;
 * TimeScaleTest adds two coroutines to tell scaled time from unscaled time. The recording structs
 * are listed as the first base classes, so they are constructed before the engine fixture and
 * destroyed after it, while callbacks and coroutines may still hold pointers to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/Log.hpp"
#include "engine/time/Coroutine.hpp"
#include "engine/time/Time.hpp"
#include "game/GameSetup.hpp"
#include "game/core/EventDispatcher.hpp"
#include "game/core/EventKey.hpp"
#include "game/core/GameManager.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Time;
using States = GameManager::States;

struct Created {
    std::string name;
    int frame;
    GameObject* parent;
};

/// What the boot did and when; outlives the engine.
struct BootLog {
    std::vector<Created> created;
    std::vector<int> loadFinal;
    void OnLoadFinal(const EventKey::LoadFinal&) { loadFinal.push_back(Time::FrameCount()); }
};

/// Marks the frame in which its manager object was created.
struct ManagerProbe : engine::Component {
    explicit ManagerProbe(BootLog& log) : log(log) {}
    BootLog& log;
    void Awake() override {
        // The parent is taken at Awake, so the object must already hang below the boot object by
        // then.
        log.created.push_back({gameObject().name, Time::FrameCount(), gameObject().Parent()});
    }
};

class BootTest : public BootLog, public gametest::GameTest, public ::testing::WithParamInterface<int> {
protected:
    // Paired with the destructor, because the dispatcher is static and would keep the pointer
    // after the test has ended.
    BootTest() { EventDispatcher::AddListener<EventKey::LoadFinal, BootLog>(this, &BootLog::OnLoadFinal); }
    ~BootTest() override {
        EventDispatcher::RemoveListener<EventKey::LoadFinal, BootLog>(this, &BootLog::OnLoadFinal);
    }

    /// A boot object created between frames, so its first frame is frame 0.
    GameManager& MakeBoot(int managerCount) {
        engine::ConstructionScope scope;
        auto& boot = GameObject::Create("boot").AddComponent<GameManager>();
        for (int i = 0; i < managerCount; ++i) {
            // A name per template lets the test check the order of creation as well as the count.
            const std::string name = "Manager" + std::to_string(i);
            engine.Assets().RegisterTemplate(name, [this](GameObject& go, const engine::AuthoredValues&) {
                go.AddComponent<ManagerProbe>(*this);
            });
            boot.managers.emplace_back(engine.Assets().LoadTemplate(name));
        }
        return boot;
    }
};

TEST_P(BootTest, CreatesOneManagerPerFrameThenPublishesLoadFinal) {
    const int n = GetParam();
    GameManager& boot = MakeBoot(n);
    EXPECT_EQ(boot.State(), States::None);
    std::vector<States> states;
    // With three managers: frame 0 is Loaded, frames 1 to 3 create one object each, frame 4 is
    // still Loaded, and frame 5 (n + 2) publishes LoadFinal and turns to Started. Frame 6 shows
    // that the state stays.
    for (int frame = 0; frame <= n + 3; ++frame) {
        Tick();
        states.push_back(boot.State());
    }
    std::vector<States> expected(static_cast<size_t>(n + 4), States::Loaded);
    std::fill(expected.begin() + n + 2, expected.end(), States::Started);
    EXPECT_EQ(states, expected);
    // A single element, so a second publish would fail as well as a late one.
    EXPECT_EQ(loadFinal, std::vector<int>{n + 2});

    ASSERT_EQ(created.size(), static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(created[i].name, "Manager" + std::to_string(i));
        EXPECT_EQ(created[i].frame, i + 1);
        EXPECT_EQ(created[i].parent, &boot.gameObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Managers, BootTest, ::testing::Values(0, 1, 3));

// Derives from the shared gametest::BootTest, not from the BootTest declared above.
class AuthoredBootTest : public gametest::BootTest {
protected:
    // Wraps one component's JSON in an object with a components array, registers that as a
    // template and instantiates it, so the settings reach the component through BuildFromValues.
    GameManager& Boot(const char* componentJson) {
        const std::string json = std::string(R"({"components":[)") + componentJson + "]}";
        engine.Assets().RegisterTemplate(
            "TestBoot",
            [this](GameObject& go, const engine::AuthoredValues& v) {
                engine.Assets().BuildFromValues(go, v);
            },
            engine::AuthoredValues::Parse(json));
        return *engine.Assets().LoadTemplate("TestBoot")->Instantiate().GetComponent<GameManager>();
    }
};

TEST_F(AuthoredBootTest, AppliesFrameRateAndTouchModeAndSurvivesSceneChanges) {
    GameManager& boot = Boot(R"({"type": "GameManager", "targetFrameRate": 30, "multiTouchEnabled": true,
                                 "managers": ["Managers/PoolManager", "Managers/Nope"]})");
    EXPECT_EQ(engine.TargetFrameRate(), 30);
    EXPECT_TRUE(engine.MultiTouchEnabled());
    EXPECT_EQ(boot.gameObject().GetScene(), &engine.Scenes().PersistentScene());
    // Two names were authored; the unknown one is logged and dropped, so no empty entry is left in
    // the list.
    EXPECT_EQ(boot.managers.size(), 1u);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[GameManager] unknown manager template \"Managers/Nope\""));

    EXPECT_FALSE(engine.QuitRequested());
    engine.SendApplicationQuit();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(AuthoredBootTest, DefaultsWhenNothingIsAuthored) {
    GameManager& boot = Boot(R"({"type": "GameManager"})");
    EXPECT_EQ(boot.targetFrameRate, 60);
    EXPECT_FALSE(boot.multiTouchEnabled);
    EXPECT_EQ(boot.scale, 1);
    EXPECT_TRUE(boot.managers.empty());
}

struct Waits {
    bool scaledDone = false;
    bool realDone = false;
};

engine::Routine WaitScaled(Waits* w) {
    co_await engine::WaitForSeconds(0.5f);
    w->scaledDone = true;
}
engine::Routine WaitReal(Waits* w) {
    co_await engine::WaitForSecondsRealtime(0.5f);
    w->realDone = true;
}

struct Host : engine::Component {};

class TimeScaleTest : public Waits, public AuthoredBootTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimeScaleTest, AuthoredScaleRulesScaledTimeOnly) {
    const int scale = GetParam();
    Boot(("{\"type\": \"GameManager\", \"scale\": " + std::to_string(scale) + "}").c_str());
    Tick();  // the scale applies from the boot object's first frame on
    // Taken after the first Tick, so the differences cover just the 60 ticks below, one second of
    // unscaled time.
    const double game0 = Time::GameTime(), unscaled0 = Time::UnscaledTime();
    auto& host = GameObject::Create("host").AddComponent<Host>();
    host.StartCoroutine(WaitScaled(this));
    host.StartCoroutine(WaitReal(this));
    Tick(60);
    EXPECT_NEAR(Time::GameTime() - game0, scale * 1.0, 1e-4);
    EXPECT_NEAR(Time::UnscaledTime() - unscaled0, 1.0, 1e-4);
    // At scale 2 that second gives 2.0 of game time; at 0 game time stands still, so the
    // half-second scaled wait does not end while the real-time one does.
    EXPECT_EQ(scaledDone, scale > 0);
    EXPECT_TRUE(realDone);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace game
