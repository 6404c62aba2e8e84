/*
 * Exercises three kinds of singleton: a component found in the scene, a component built from a
 * registered template, and a data object loaded from a JSON asset. In each kind Instance() returns
 * the registered object or tries to obtain one, and logs an error when that fails, while
 * HasInstance() reports the registration without searching. Destroyed objects stay usable until
 * the next Tick(), so the tests tick before they check that something is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/Singleton.hpp"
#include "game/core/SingletonResource.hpp"
#include "game/core/SingletonSO.hpp"
#include "tests/support/GameFixture.hpp"
#include "tests/support/ScratchDir.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

struct Probe : Singleton<Probe> {
    int onAwakeCalls = 0;
    // The counters in these test types tell whether the hook ran once, twice or not at all, which
    // the instance pointer alone cannot show.
    void OnAwake() override { ++onAwakeCalls; }
};

/// Never placed in a scene.
struct Absent : Singleton<Absent> {};

constexpr std::string_view DUPLICATE =
    "[SINGLETON] There is more than one instance of class Probe in the scene!";

class SingletonTest : public gametest::GameTest {
protected:
    // Outside a ConstructionScope the creation step has run when this returns, so registration and
    // the duplicate warning can be checked at once. Under an inactive parent that step waits.
    Probe& Make(const char* name) { return GameObject::Create(name).AddComponent<Probe>(); }
};

TEST_F(SingletonTest, NamesAreThePlainClassName) {
    EXPECT_EQ(TypeName<GameManager>(), "GameManager");
    EXPECT_EQ(TypeName<Probe>(), "Probe");
    EXPECT_EQ(TypeName<engine::GameObject>(), "GameObject");
}

TEST_F(SingletonTest, FirstCreatedStaysAndTheDuplicateGoesWithItsChildren) {
    Probe& first = Make("first");
    // Held by Ref because the object dies in the Tick below: the handle then tests false, where a
    // plain reference would dangle.
    Ref<Probe> second = Make("second");
    // Added after the duplicate was already rejected, to show that its whole object goes, later
    // children included, and not just the component.
    Ref<GameObject> child = &GameObject::Create("child", &second->transform());
    EXPECT_EQ(log.Count(LogLevel::Warning, DUPLICATE), 1u);
    EXPECT_EQ(first.onAwakeCalls, 1);
    EXPECT_EQ(second->onAwakeCalls, 0);
    EXPECT_EQ(Probe::Instance(), &first);

    Tick();
    EXPECT_FALSE(second);
    EXPECT_FALSE(child);
    // The duplicate's destruction cleared the registration; the first is found again by the next read.
    EXPECT_FALSE(Probe::HasInstance());
    EXPECT_EQ(Probe::Instance(), &first);
    EXPECT_TRUE(Probe::HasInstance());
    // Still one warning: finding the first probe again by search does not count as meeting a
    // duplicate.
    EXPECT_EQ(log.Count(LogLevel::Warning, DUPLICATE), 1u);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "[SINGLETON]"));
}

TEST_F(SingletonTest, DestroyedRegistrationIsClearedAndMissingClassLogsOnEveryRead) {
    Ref<Probe> only = Make("only");
    ASSERT_TRUE(Probe::HasInstance());
    engine::Object::Destroy(&only->gameObject());
    Tick();
    EXPECT_FALSE(Probe::HasInstance());
    // A failed search is not remembered, so three reads give three errors.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Probe::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "[SINGLETON] The class Probe could not be found in the scene!"), 3u);

    for (int i = 0; i < 2; ++i) EXPECT_EQ(Absent::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "[SINGLETON] The class Absent could not be found in the scene!"),
              2u);
    EXPECT_FALSE(Absent::HasInstance()) << "a failed read registers nothing";
}

TEST_F(SingletonTest, SearchFindsOnlyActiveObjects) {
    GameObject& parent = GameObject::Create("parent");
    // The probe's own object is never switched off; its parent is. The search therefore has to
    // respect the state inherited from ancestors.
    parent.SetActive(false);
    GameObject::Create("hidden", &parent.transform()).AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance(), nullptr);
    // Whether the probe gets registered by its creation step or by the search, OnAwake must have
    // run exactly once afterwards.
    parent.SetActive(true);
    ASSERT_NE(Probe::Instance(), nullptr);
    EXPECT_EQ(Probe::Instance()->onAwakeCalls, 1);
}

/// Reads Probe in its creation step, as a manager that uses another one might.
struct Reader : engine::Component {
    Probe* seen = nullptr;
    void Awake() override { seen = Probe::Instance(); }
};

TEST_F(SingletonTest, ObjectFoundBeforeItsCreationStepStillGetsOnAwake) {
    Reader* reader = nullptr;
    Probe* probe = nullptr;
    {
        // Both wake when the scope closes, the reader first; its read registers the probe by search.
        engine::ConstructionScope scope;
        reader = &GameObject::Create("reader").AddComponent<Reader>();
        probe = &Make("probe");
    }
    // When the probe's own creation step comes, it finds itself already registered. It must
    // recognise itself, run OnAwake and not be taken for a duplicate.
    EXPECT_EQ(reader->seen, probe);
    EXPECT_EQ(probe->onAwakeCalls, 1);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, DUPLICATE));
}

struct FromTemplate : SingletonResource<FromTemplate> {
    int onAwakeCalls = 0;
    int authored = 0;
    void OnAwake() override { ++onAwakeCalls; }
};

struct NoTemplate : SingletonResource<NoTemplate> {};

TEST_F(SingletonTest, ResourceSingletonIsBuiltOnceFromTheTemplateNamedAfterItsClass) {
    // The template's name must equal the plain class name, since that is the key the lookup uses.
    // The value 7 proves that the instance came out of this builder.
    engine.Assets().RegisterTemplate("FromTemplate", [](GameObject& go, const engine::AuthoredValues&) {
        go.AddComponent<FromTemplate>().authored = 7;
    });
    FromTemplate* created = FromTemplate::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->authored, 7);
    EXPECT_EQ(created->onAwakeCalls, 1);
    EXPECT_EQ(created->gameObject().Parent(), nullptr);
    EXPECT_EQ(created->gameObject().GetScene(), &engine.Scenes().GetActiveScene());
    EXPECT_EQ(FromTemplate::Instance(), created);
    // A second build would have left a second root in the scene.
    EXPECT_EQ(engine.Scenes().GetActiveScene().Roots().size(), 1u);

    for (int i = 0; i < 2; ++i) EXPECT_EQ(NoTemplate::Instance(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "[SINGLETON] The prefab NoTemplate could not be found in resource folder!"),
              2u);
}

struct Tuning : SingletonSO<Tuning> {
    int speed = 0;
    int enables = 0;
    // Runs when the asset is loaded and takes its fields from the JSON; the counter shows a
    // repeated load.
    void OnEnable(const engine::AuthoredValues& values) override {
        speed = values.Int("speed");
        ++enables;
    }
};

struct Untuned : SingletonSO<Untuned> {};

TEST_F(SingletonTest, DataAssetLoadsOnceAndGoesWithItsEngine) {
    testsupport::ScratchDir assets;
    // The temporary stream closes at the end of the statement, so the file is complete before an
    // engine reads it.
    std::ofstream(assets / "Tuning.json") << R"({"speed": 3})";
    {
        // The assets folder has to be in the configuration before the engine is constructed. The
        // block ends the inner engine's life ahead of the last check, which expects the
        // registration to go with it.
        engine::EngineConfig config = MakeConfig();
        config.assetsDir = assets.Root();
        engine::Engine inner(config);
        Tuning* tuning = Tuning::Instance();
        ASSERT_NE(tuning, nullptr);
        EXPECT_EQ(tuning->speed, 3);
        EXPECT_EQ(Tuning::Instance(), tuning);
        EXPECT_EQ(tuning->enables, 1);
        EXPECT_TRUE(Tuning::HasInstance());

        EXPECT_EQ(Untuned::Instance(), nullptr);
        EXPECT_FALSE(Untuned::HasInstance());
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "[SINGLETON] The asset Untuned could not be found in resource folder!"));
    }
    EXPECT_FALSE(Tuning::HasInstance());
}

}  // namespace
}  // namespace game
