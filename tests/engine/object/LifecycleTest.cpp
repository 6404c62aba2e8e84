/*
 * Checks when component callbacks run, and how activation, deferred destruction, templates, scene
 * loads and reparenting behave around them. Recorder components append their callbacks to one log,
 * Tick() advances the engine by frames, and most tests compare that log with an exact sequence. A
 * callback that runs too early, too late or twice therefore fails the comparison.
 */
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

// Writes each callback it gets to a log it only refers to, so the log must outlive the component.
// The tag tells several recorders in one log apart.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string tag = "") : log(log), tag(std::move(tag)) {}
    std::vector<std::string>& log;
    std::string tag;
    int value = 0;  // an authored value
    void Note(const std::string& what) { log.push_back(tag + what); }
    // A value that is not zero becomes part of the entry, so "Awake7" shows that the value was
    // already set when Awake ran, and a plain "Awake" that it was not.
    void Awake() override { Note("Awake" + (value ? std::to_string(value) : std::string())); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// The log outlives the engine, whose teardown still reports OnDisable and OnDestroy.
struct LogHolder {
    std::vector<std::string> log;
};
// Bases are built left to right and destroyed in reverse, so LogHolder has to stay first in this
// list.
class LifecycleTest : public LogHolder, public enginetest::EngineTest {};

TEST_F(LifecycleTest, RunsInOrderFromAwakeToOnDestroy) {
    auto& go = GameObject::Create("a");
    go.AddComponent<Recorder>(log);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    Tick();
    Object::Destroy(&go);
    // Five entries are the two from AddComponent and the three of the first frame; the request
    // itself adds none.
    EXPECT_EQ(log.size(), 5u) << "destroy is deferred to the end of the frame";
    // The object still gets the Update and LateUpdate of this frame before it is taken down.
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update",
                                             "LateUpdate", "OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsWithAwakeUntilActivated) {
    auto& parent = GameObject::Create("parent");
    // Done before the child exists, so the child is never active in the hierarchy while its
    // component is added, although its own flag is true.
    parent.SetActive(false);
    auto& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>(log);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    Tick();
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable", "OnEnable"}))
        << "Awake runs once";
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoUpdate) {
    GameObject* created = nullptr;
    {
        // Holds Awake back until the scope closes. Without it AddComponent would run Awake and
        // OnEnable at once, before SetEnabled(false) is reached.
        ConstructionScope scope;
        created = &GameObject::Create("a");
        created->AddComponent<Recorder>(log).SetEnabled(false);
    }
    GameObject& go = *created;
    Tick(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake"}));
    // Start was not used up by the two disabled frames: it comes in the first frame after the
    // component is enabled.
    go.GetComponent<Recorder>()->SetEnabled(true);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsNullOnlyAfterTheFrameEnds) {
    auto& go = GameObject::Create("a");
    auto& rec = go.AddComponent<Recorder>(log);
    Ref<GameObject> goRef(go);
    Ref<Recorder> recRef(rec);
    // A handle to the base type, made from the derived one, has to turn null together with it.
    Ref<Component> base = recRef;
    Object::Destroy(&go);
    EXPECT_TRUE(goRef);
    EXPECT_TRUE(goRef->IsDestroyRequested());
    Tick();
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(base, nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto& go = GameObject::Create("a");
    auto& rec = go.AddComponent<Recorder>(log);
    Object::Destroy(&rec);
    // Only the component goes: the object is still used after this frame, and OnDestroy was the
    // last callback.
    Tick();
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(log.back(), "OnDestroy");
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        explicit Spawner(std::vector<std::string>& l) : log(l) {}
        std::vector<std::string>& log;
        bool done = false;
        void Update() override {
            // Without this flag each further frame would spawn another object and add to the log.
            if (done) return;
            done = true;
            // Awake and OnEnable run inside this call, but the rest of the frame passes the new
            // component by, even its LateUpdate.
            GameObject::Create("spawned").AddComponent<Recorder>(log, "b.");
        }
    };
    GameObject::Create("s").AddComponent<Spawner>(log);
    Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    Tick();
    EXPECT_EQ(log,
              (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateValuesAreInPlaceBeforeAwake) {
    // The value is set only after AddComponent returns, so the test holds only if Awake waits
    // until the template is fully built.
    engine.Assets().RegisterComponent("Recorder", [this](GameObject& go, const AuthoredValues& v) {
        go.AddComponent<Recorder>(log).value = v.Int("value");
    });
    engine.Assets().RegisterTemplate(
        "Thing",
        [](GameObject& go, const AuthoredValues& v) { Engine::Current().Assets().BuildFromValues(go, v); },
        AuthoredValues::Parse(R"({"components":[{"type":"Recorder","value":7}],
                                        "children":[{"name":"kid","components":[{"type":"Recorder","value":8}]}]})"));
    const Template* tpl = LoadTemplate("Thing");
    ASSERT_NE(tpl, nullptr);
    GameObject& go = Instantiate(*tpl);
    EXPECT_EQ(go.name, "Thing");
    EXPECT_NE(go.transform().Find("kid"), nullptr);
    // Awake and OnEnable come in pairs, one component at a time, and the parent's pair comes
    // before the child's.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake7", "OnEnable", "Awake8", "OnEnable"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesScenesButKeepsPersistentObjects) {
    std::vector<std::string> loaded;
    // The function runs when the scene is loaded and fills it; what it creates belongs to that
    // scene and goes with it.
    engine.Scenes().RegisterScene(
        "One", 0, [this](Scene&) { GameObject::Create("in-one").AddComponent<Recorder>(log, "one."); });
    engine.Scenes().RegisterScene("Two", 1, [](Scene&) { GameObject::Create("in-two"); });
    engine.Scenes().AddSceneLoaded([&](Scene& s) { loaded.push_back(s.Name()); });
    ASSERT_TRUE(engine.Scenes().LoadScene("One"));
    auto& keeper = GameObject::Create("keeper");
    keeper.AddComponent<Recorder>(log, "keep.");
    engine.Scenes().DontDestroyOnLoad(keeper);
    auto op = engine.Scenes().LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    // The first frame must leave scene One active; the switch is complete after the second.
    Tick();
    EXPECT_FALSE(op->isDone) << "an asynchronous load takes more than the requesting frame";
    EXPECT_EQ(engine.Scenes().GetActiveScene().Name(), "One");
    Tick();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.Scenes().GetActiveScene().Name(), "Two");
    // Both the direct and the asynchronous load reach the callback, once each.
    EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "one.OnDestroy"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "keep.OnDestroy"), log.end());
    // An unknown scene gives a null operation, so callers have to check the result before reading
    // isDone.
    EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(LifecycleTest, ReparentingKeepsOrResetsWorldPosition) {
    auto& a = GameObject::Create("a");
    a.transform().SetLocalPosition({10, 0, 0});
    a.transform().SetLocalScale({2, 2, 1});
    auto& b = GameObject::Create("b");
    b.transform().SetLocalPosition({4, 6, 0});
    b.transform().SetParent(&a.transform(), true);
    EXPECT_TRUE(NearlyEqual(b.transform().Position(), Vec3(4, 6, 0)));
    // To stay at (4, 6) under a parent at (10, 0) with scale 2, the local position becomes (4 -
    // 10) / 2 = -3 and 6 / 2 = 3.
    EXPECT_TRUE(NearlyEqual(b.transform().LocalPosition(), Vec3(-3, 3, 0)));
    auto& c = GameObject::Create("c");
    c.transform().SetLocalPosition({1, 1, 0});
    c.transform().SetParent(&a.transform(), false);
    // Here the local (1, 1) is kept instead, so the object moves to 10 + 2 * 1 = 12 and 0 + 2 * 1
    // = 2.
    EXPECT_TRUE(NearlyEqual(c.transform().Position(), Vec3(12, 2, 0)));
    // Mirroring about y flips x.
    a.transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(NearlyEqual(c.transform().Position(), Vec3(8, 2, 0)));
    a.transform().SetLocalEulerAngles({0, 0, 90});
    // The scaled offset (2, 2) turned by 90 degrees is (-2, 2), which lands on the same point as
    // the mirroring before.
    EXPECT_TRUE(NearlyEqual(c.transform().Position(), Vec3(8, 2, 0)));
    EXPECT_EQ(a.transform().ChildCount(), 2);
    // The offset (-6, 6) turns into (-6, -6), and added to (10, 0) that gives (4, -6).
    EXPECT_TRUE(NearlyEqual(b.transform().Position(), Vec3(4, -6, 0))) << "b turned with its parent";
    // Without the second argument the world position is kept, as with true.
    b.transform().SetParent(nullptr);
    EXPECT_EQ(a.transform().ChildCount(), 1);
    EXPECT_TRUE(NearlyEqual(b.transform().Position(), Vec3(4, -6, 0)));
    EXPECT_TRUE(NearlyEqual(b.transform().LocalScale(), Vec3(1, 1, 1))) << "world scale kept";
}

TEST_F(LifecycleTest, DestroyDuringOnDestroyIsDoneInTheSamePass) {
    struct Chain : Component {
        Ref<GameObject> next;
        // Asks for another destruction while one is being carried out. A pass that handled only
        // the requests present at its start would leave the next object for a later frame.
        void OnDestroy() override { Object::Destroy(next); }
    };
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    a.AddComponent<Chain>().next = Ref<GameObject>(b);
    // Checked through a handle, because the plain reference b must not be used once its object is
    // gone.
    Ref<GameObject> rb(b);
    Object::Destroy(&a);
    Tick();
    EXPECT_FALSE(rb);
}

}  // namespace
