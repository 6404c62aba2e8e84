// Character kinds: every kind is read, made and registered as its own class, and a character built from a
// template carries its template's rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/gameplay/BossNormal.hpp"
#include "game/gameplay/CharFactory.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/GameplayComponents.hpp"
#include "game/gameplay/HarmfulBase.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/WeaponBase.hpp"
#include "tests/game/gameplay/GameplayFixture.hpp"

namespace game {
namespace {

using gameplaytest::GameplayTest;

/// The kind test of T agrees with the object's real class, both ways.
template <class T>
void ExpectKindCastIsTheClass(CharBase& ch, const std::string& what) {
    EXPECT_EQ(KindCast<T>(&ch), dynamic_cast<T*>(&ch)) << what << " as " << ClassName(T::KIND);
}
template <class T>
void ExpectTemplateAsIsTheClass(const CharTemplate& tpl, const std::string& what) {
    EXPECT_EQ(TemplateAs<T>(&tpl), dynamic_cast<const T*>(&tpl)) << what << " as " << ClassName(T::KIND);
}

void ExpectTheKindIsTheClass(CharBase& ch, const std::string& what) {
    ExpectKindCastIsTheClass<HeroMain>(ch, what);
    ExpectKindCastIsTheClass<EnemyNormal>(ch, what);
    ExpectKindCastIsTheClass<BossNormal>(ch, what);
    ExpectKindCastIsTheClass<WeaponBase>(ch, what);
    ExpectKindCastIsTheClass<HarmfulBase>(ch, what);
}

TEST_F(GameplayTest, EveryKindIsReadMadeAndRegisteredAsItsOwnClass) {
    engine::Resources& resources = engine.Assets();
    RegisterGameplayComponents(resources);
    for (const CharKindInfo& info : CHAR_KINDS) {
        const std::string what(info.className);
        EXPECT_EQ(KindOfClass(info.className), info.kind) << what;

        // Read from a character asset naming the class.
        std::string unusable;
        const engine::Asset asset{
            "Chars/Test", engine::AuthoredValues::Parse(R"({"class": ")" + what + R"(", "charID": 101})")};
        const std::unique_ptr<CharTemplate> tpl = ReadCharTemplate(asset, nullptr, unusable);
        ASSERT_NE(tpl, nullptr) << what << ": " << unusable;
        EXPECT_EQ(tpl->Kind(), info.kind) << what;
        EXPECT_EQ(tpl->ClassName(), info.className);
        EXPECT_EQ(tpl->charID, CharID::ENEMY0_1);
        EXPECT_EQ(MakeCharTemplate(info.kind)->Kind(), info.kind) << what;
        ExpectTemplateAsIsTheClass<HeroMainTemplate>(*tpl, what);
        ExpectTemplateAsIsTheClass<EnemyNormalTemplate>(*tpl, what);
        ExpectTemplateAsIsTheClass<BossNormalTemplate>(*tpl, what);
        ExpectTemplateAsIsTheClass<WeaponBaseTemplate>(*tpl, what);
        ExpectTemplateAsIsTheClass<HarmfulBaseTemplate>(*tpl, what);

        // Made by the factory, with everything around it.
        engine::GameObject& parent = engine::GameObject::Create("Parent");
        CharBase& made = CharFactory::CreateChar(*tpl, parent.transform());
        EXPECT_EQ(made.Kind(), info.kind) << what;
        EXPECT_EQ(made.Rule(), tpl->Rule()) << what;
        EXPECT_EQ(made.CharID(), CharID::ENEMY0_1) << what;
        ExpectTheKindIsTheClass(made, what);

        // A scene template's component entry of the class.
        const std::string entry = R"({"components": [{"type": ")" + what + R"(", "charID": "ENEMY0_1"}]})";
        engine::GameObject& go = engine::GameObject::Create("Entry");
        resources.BuildFromValues(go, engine::AuthoredValues::Parse(entry));
        auto* component = go.GetComponent<CharBase>();
        ASSERT_NE(component, nullptr) << what;
        EXPECT_EQ(component->Kind(), info.kind) << what;
        EXPECT_EQ(component->CharID(), CharID::ENEMY0_1) << what;
        ExpectTheKindIsTheClass(*component, what);

        engine::Object::Destroy(&parent);
        engine::Object::Destroy(&go);
        Tick();
    }
}

TEST_F(GameplayTest, EveryShippedCharacterCarriesTheRulesOfItsTemplate) {
    // The weapons' ad flags and items and the harmful objects' multiply flags go from record to object.
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    const auto& templates = DataManager::Instance()->GetCatalogue().LstCharbase();
    ASSERT_FALSE(templates.empty());
    for (const auto& tpl : templates) {
        if (tpl->Kind() == CharKind::HERO) continue;  // rooms make the hero apart, see Room::Show
        const CharBase& made = CharFactory::CreateChar(*tpl, parent.transform());
        EXPECT_EQ(made.Rule(), tpl->Rule()) << tpl->name;
    }
}

}  // namespace
}  // namespace game
