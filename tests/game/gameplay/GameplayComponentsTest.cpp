/*
 * Checks that objects can be built from JSON text naming the gameplay components. The test
 * registers the component types, builds a template from the text, instantiates it and reads the
 * fields back from the finished components. A label in a child object is then shown, to prove that
 * it found its text mesh by itself.
 */
#include <gtest/gtest.h>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/GameplayComponents.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using GameplayComponentsTest = gametest::GameTest;

// Values are chosen to differ from one another, so a field read into the wrong place is noticed.
TEST_F(GameplayComponentsTest, TemplatesNameTheGameplayTypesWithTheirScalarFields) {
    engine::Resources& resources = engine.Assets();
    RegisterGameplayComponents(resources);
    // The text mesh is registered here by hand and ignores its authored values; the label needs
    // only the component to exist.
    resources.RegisterComponent("TextMesh", [](engine::GameObject& go, const engine::AuthoredValues&) {
        go.AddComponent<engine::TextMesh>();
    });
    resources.RegisterTemplate("Test/Enemy", [&](engine::GameObject& go, const engine::AuthoredValues&) {
        const auto values = engine::AuthoredValues::Parse(R"({
            "components": [{"type": "EnemyNormal", "charID": "ENEMY1_2", "typeAni": "enemy1", "lvlUnLock": 3},
                           {"type": "HeroMove", "speed": 7.5},
                           {"type": "Room", "indexRoom": {"x": 2, "y": 1}, "isUnLock": true,
                            "posHero": {"x": -2, "y": -3}}],
            "children": [{"name": "Power", "components": [{"type": "TextNumber"}],
                          "children": [{"name": "Text", "components": [{"type": "TextMesh"}]}]}]})");
        resources.BuildFromValues(go, values);
    });
    // Both lookups by name happen here, so the registrations above have to come first.
    engine::GameObject& go = engine::LoadTemplate("Test/Enemy")->Instantiate();
    auto* enemy = go.GetComponent<EnemyNormal>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->CharID(), CharID::ENEMY1_2);
    EXPECT_EQ(enemy->typeAni, "enemy1");
    EXPECT_EQ(enemy->LvlUnLock(), 3);
    EXPECT_FLOAT_EQ(go.GetComponent<HeroMove>()->speed, 7.5f);
    auto* room = go.GetComponent<Room>();
    EXPECT_EQ(room->IndexRoom(), (CellIndex{2, 1}));
    EXPECT_TRUE(room->IsUnLock());
    EXPECT_EQ(room->posHero, (engine::Vec2{-2, -3}));
    // The JSON leaves posNormal out, so the component's own default must survive the build.
    EXPECT_EQ(room->posNormal, (engine::Vec2{1.2f, -1.5f}));  // the default
    auto* label = go.GetComponentInChildren<TextNumber>();
    ASSERT_NE(label, nullptr);
    label->Show(4321, false, 0.5f, nullptr);
    ASSERT_NE(label->TxtNumber(), nullptr);  // found below it when it woke
    EXPECT_EQ(label->TxtNumber()->text, "4,321");
}

}  // namespace
}  // namespace game
