/*
 * Follows pooled copies of one template through creation, spawning, recycling and destruction. The
 * static calls act on the single manager the fixture creates, which keeps a queue of inactive
 * copies parented to itself and hands them out oldest first. Tests compare the spawned, recycled
 * and total counts after each step, and the Card counters show which objects were notified.
 * Destroyed objects disappear only at the end of a frame, so several tests tick before looking at
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/object/Transform.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/IPoolable.hpp"
#include "game/core/PoolExtension.hpp"
#include "game/core/PoolManager.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using Counts = std::array<int, 3>;  // spawned, recycled, total

// Counts the notifications, so a test can tell a missing call from a doubled one.
struct Card : engine::Component, IPoolable {
    int spawned = 0;
    int recycled = 0;
    void OnSpawned() override { ++spawned; }
    void OnRecycled() override { ++recycled; }
};

class PoolManagerTest : public gametest::GameTest {
protected:
    PoolManagerTest() {
        // A card with a child that is poolable too: only the copy's own object is told.
        engine.Assets().RegisterTemplate("Card", [](GameObject& go, const engine::AuthoredValues&) {
            go.AddComponent<Card>();
            GameObject::Create("face", &go.transform()).AddComponent<Card>();
        });
        card = engine.Assets().LoadTemplate("Card");
    }
    // In a consistent pool the third number is the sum of the first two.
    static Counts CountsOf(const engine::Template* t) {
        return {PoolManager::GetSpawnedCount(t), PoolManager::GetRecycledCount(t),
                PoolManager::GetTotalCount(t)};
    }
    // The template gives each copy exactly one child, so index 0 is the face.
    static Card& Face(GameObject& copy) {
        return *copy.transform().GetChild(0).gameObject().GetComponent<Card>();
    }

    // Created as a member, after the engine in the base class exists and before the constructor
    // body registers the template.
    PoolManager& manager = GameObject::Create("pools").AddComponent<PoolManager>();
    const engine::Template* card = nullptr;
};

// Auto-spawning from a template without a pool first creates one with four copies. One is handed
// out and three wait, hence {1, 3, 4}.
TEST_F(PoolManagerTest, FirstAutoSpawnMakesFourCopiesAndHandsOutOne) {
    GameObject* first = PoolManager::Spawned(card, true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(PoolManager::IsPooled(card));
    EXPECT_EQ(CountsOf(card), (Counts{1, 3, 4}));
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_TRUE(PoolManager::IsPooling(first));
    EXPECT_EQ(PoolManager::GetTemplate(first), card);
    EXPECT_EQ(first->GetComponent<Card>()->spawned, 1);
    EXPECT_EQ(Face(*first).spawned, 0);
    for (GameObject* waiting : manager.GetAllRecycled(card)) {
        EXPECT_FALSE(waiting->ActiveSelf());
        EXPECT_EQ(waiting->Parent(), &manager.gameObject());
        EXPECT_FALSE(PoolManager::IsPooling(waiting));
    }
}

TEST_F(PoolManagerTest, EmptyQueueMakesANewCopyAndAFullOneMakesNone) {
    std::set<GameObject*> copies;
    for (int i = 0; i < 4; ++i) copies.insert(PoolManager::Spawned(card, true));
    EXPECT_EQ(copies.size(), 4u);
    // Spawning activates a copy but does not reparent it, so the four initial copies are still
    // children of the manager while in use.
    EXPECT_EQ(manager.gameObject().Children().size(), 4u);
    GameObject* fifth = PoolManager::Spawned(card, true);
    EXPECT_FALSE(copies.contains(fifth));
    EXPECT_EQ(fifth->Parent(), nullptr) << "new copies start at the scene root";
    EXPECT_EQ(CountsOf(card), (Counts{5, 0, 5}));
}

// Copies return in the order they were recycled, not the order they were spawned: b goes back
// first and so comes out first. Recycling a twice must neither queue it twice nor notify it again,
// otherwise two callers could be handed the same object.
TEST_F(PoolManagerTest, RecycledCopiesComeBackFirstInFirstOutAndAreQueuedOnce) {
    PoolManager::CreatePool(card, 2);
    const std::vector<GameObject*> initial = manager.GetAllRecycled(card);
    GameObject* a = PoolManager::Spawned(card, false);
    GameObject* b = PoolManager::Spawned(card, false);
    EXPECT_EQ(a, initial[0]);
    EXPECT_EQ(b, initial[1]);
    EXPECT_EQ(manager.GetAllPooling(card), (std::vector<GameObject*>{a, b}));

    PoolManager::Recycle(b);
    PoolManager::Recycle(a);
    PoolManager::Recycle(a);
    EXPECT_EQ(CountsOf(card), (Counts{0, 2, 2}));
    EXPECT_EQ(a->GetComponent<Card>()->recycled, 1);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), &manager.gameObject());
    // A waiting copy reports no template; the link is visible only while it is spawned.
    EXPECT_EQ(PoolManager::GetTemplate(a), nullptr);

    Card* next = PoolManager::Spawn<Card>(card, false);
    EXPECT_EQ(&next->gameObject(), b);
    // Here b is spawned and a still waits, so the list covers both kinds, with the spawned copy in
    // front.
    EXPECT_EQ(manager.GetAllPooling(card), (std::vector<GameObject*>{b, a}));
}

// Without a pool and without auto-creation the caller still gets a usable object, but the pool
// does not track or notify it. Recycling such an object, or null, has no effect, so it stays
// active where it is.
TEST_F(PoolManagerTest, WithoutAPoolSpawnGivesAPlainObjectThatRecycleLeavesAlone) {
    GameObject* plain = PoolManager::Spawned(card, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(card));
    EXPECT_FALSE(PoolManager::IsPooling(plain));
    EXPECT_EQ(plain->GetComponent<Card>()->spawned, 0);
    PoolManager::Recycle(plain);
    PoolManager::Recycle(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(plain->ActiveSelf());
    EXPECT_EQ(plain->Parent(), nullptr);
    EXPECT_EQ(plain->GetComponent<Card>()->recycled, 0);
}

TEST_F(PoolManagerTest, DestroyEmptiesThePoolButKeepsIt) {
    // A Ref turns empty once its object is destroyed, which makes it possible to ask about the
    // copies after the tick; raw pointers would dangle.
    Ref<GameObject> spawned = PoolManager::Spawned(card, true);
    const std::vector<GameObject*> waiting = manager.GetAllRecycled(card);
    std::vector<Ref<GameObject>> old(waiting.begin(), waiting.end());
    old.push_back(spawned);
    PoolManager::Destroy(card);
    EXPECT_TRUE(PoolManager::IsPooled(card));
    // The bookkeeping is cleared at once, while the objects themselves live until the tick below.
    EXPECT_EQ(CountsOf(card), (Counts{0, 0, 0}));
    EXPECT_FALSE(PoolManager::IsPooling(spawned.Get()));
    Tick();
    for (const auto& copy : old) EXPECT_FALSE(copy);

    // The four-copy start belongs to creating a pool. This pool already exists and is empty, so a
    // single copy is made, at the scene root.
    GameObject* fresh = PoolManager::Spawned(card, true);
    EXPECT_EQ(CountsOf(card), (Counts{1, 0, 1})) << "the kept pool is not refilled";
    EXPECT_EQ(fresh->Parent(), nullptr);

    // Unlike Destroy, this removes the pool's entry as well as its copies.
    PoolManager::DestroyPool(card);
    EXPECT_FALSE(PoolManager::IsPooled(card));
    Tick();
    EXPECT_EQ(CountsOf(card), (Counts{0, 0, 0}));
    EXPECT_TRUE(manager.GetAllPooling(card).empty());
}

// The queue can hold copies that are already gone or merely marked for destruction. Spawning must
// pass over both and drop them from the counts: three copies minus two leaves {1, 0, 1}.
TEST_F(PoolManagerTest, SpawnSkipsCopiesDestroyedByOthers) {
    PoolManager::CreatePool(card, 3);
    const std::vector<GameObject*> waiting = manager.GetAllRecycled(card);
    engine::Object::Destroy(waiting[0]);
    Tick();
    engine::Object::Destroy(waiting[1]);  // goes at the end of this frame
    EXPECT_EQ(PoolManager::Spawned(card, false), waiting[2]);
    EXPECT_EQ(CountsOf(card), (Counts{1, 0, 1}));
}

TEST_F(PoolManagerTest, ExtensionSpawnsUnderAParentKeepingTheWorldPosition) {
    manager.transform().SetPosition({1, 2, 0});
    GameObject& container = GameObject::Create("container");
    container.transform().SetPosition({10, 0, 0});
    // The copy starts at the manager's position (1, 2). Under a parent at (10, 0) its local
    // position has to become (-9, 2) for the world position to stay the same.
    Card* copy = PoolExtension::Spawn<Card>(card, &container.transform(), true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject().Parent(), &container);
    const engine::Vec3 world = copy->transform().Position();
    EXPECT_FLOAT_EQ(world.x, 1);
    EXPECT_FLOAT_EQ(world.y, 2);
    EXPECT_TRUE(PoolManager::IsPooling(copy));

    PoolExtension::Recycle(copy);
    EXPECT_EQ(copy->gameObject().Parent(), &manager.gameObject());
    EXPECT_EQ(CountsOf(card), (Counts{0, 4, 4}));
    // A recycled copy joins the end of the queue, behind the three that were waiting.
    EXPECT_EQ(manager.GetAllRecycled(card).back(), &copy->gameObject());
}

TEST_F(PoolManagerTest, EveryOperationToleratesAMissingManager) {
    GameObject* plain = &GameObject::Create("plain");
    engine::Object::Destroy(&manager.gameObject());
    // The manager is really gone only after this tick. Clearing the log next ensures that the
    // error checked at the end comes from the calls below.
    Tick();
    log.Clear();
    PoolManager::CreatePool(card, 2);
    // With no manager, spawning returns null even when asked to create a pool, unlike the case of
    // a missing pool, where a plain object is made. Callers must check the result.
    EXPECT_EQ(PoolManager::Spawned(card, true), nullptr);
    EXPECT_EQ(PoolManager::Spawn<Card>(card, true), nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(card));
    EXPECT_FALSE(PoolManager::IsPooling(plain));
    EXPECT_EQ(PoolManager::GetTemplate(plain), nullptr);
    EXPECT_EQ(CountsOf(card), (Counts{0, 0, 0}));
    PoolManager::Recycle(plain);
    PoolManager::Destroy(card);
    PoolManager::DestroyPool(card);
    EXPECT_TRUE(plain->ActiveSelf());
    // The one remaining root is the plain object made at the start.
    EXPECT_EQ(engine.Scenes().GetActiveScene().Roots().size(), 1u) << "nothing was created";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[SINGLETON] The class PoolManager could not be found"));
}

}  // namespace
}  // namespace game
