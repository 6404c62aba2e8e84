/*
 * Checks that FindObjectOfType returns a component on an active object, persistent ones included,
 * and reaches inactive objects only on request.
 */
#include "engine/object/FindObject.hpp"
#include "tests/support/EngineFixture.hpp"

using namespace engine;

namespace {

struct Marker : Component {
    int id = 0;
};

using FindTest = enginetest::EngineTest;

TEST_F(FindTest, FindsFirstActiveObjectOfTypeAcrossScenes) {
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    auto& hidden = GameObject::Create("hidden");
    hidden.AddComponent<Marker>().id = 1;
    hidden.SetActive(false);
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child", &root.transform());
    child.AddComponent<Marker>().id = 2;
    auto* found = FindObjectOfType<Marker>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 2);
    auto& kept = GameObject::Create("kept");
    kept.AddComponent<Marker>().id = 3;
    engine.Scenes().DontDestroyOnLoad(kept);
    // Markers 1 and 2 are now both on inactive objects, which leaves only the one on the
    // persistent object to be found.
    child.SetActive(false);
    ASSERT_NE(FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>()->id, 3);
    EXPECT_EQ(FindObjectOfType<Marker>(true)->id, 1) << "inactive objects when asked for";
}

}  // namespace
