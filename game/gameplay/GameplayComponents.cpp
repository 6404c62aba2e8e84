/*
 * Teaches the resource loader to build gameplay components from authored values. Registering
 * creates no component: it stores, under a type name, a function that later adds the component to
 * an object and fills it. Plain components go through the Register helper, while characters are
 * registered in a loop over the kind table and built by the factory.
 */
#include "game/gameplay/GameplayComponents.hpp"

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/data/CharTemplate.hpp"
#include "game/gameplay/CharFactory.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"

namespace game {
namespace {

using Values = engine::AuthoredValues;

// Each axis falls back on its own: with a default of (1, 2) and only x authored as 5, the result
// is (5, 2).
engine::Vec2 ReadVec2(const Values& v, const char* key, engine::Vec2 def) {
    const Values node = v[key];
    return {node.Float("x", def.x), node.Float("y", def.y)};
}

template <class T>
void Register(engine::Resources& resources, const char* type, void (*read)(T&, const Values&)) {
    // The reader is captured by value, as the stored function runs after this call has returned.
    // Being a plain function pointer, it accepts only lambdas without captures.
    resources.RegisterComponent(
        type, [read](engine::GameObject& go, const Values& v) { read(go.AddComponent<T>(), v); });
}

}  // namespace

void RegisterGameplayComponents(engine::Resources& resources) {
    Register<LevelGame>(resources, "LevelGame",
                        [](LevelGame& l, const Values& v) { l.level = v.Int("level", l.level); });
    Register<Room>(resources, "Room", [](Room& r, const Values& v) {
        r.SetIndexRoom({v["indexRoom"].Int("x"), v["indexRoom"].Int("y")});
        // A type name that does not parse leaves the room's type as it was.
        if (auto type = ParseRoomType(v.String("type"))) r.SetType(*type);
        r.posHero = ReadVec2(v, "posHero", r.posHero);
        r.posNormal = ReadVec2(v, "posNormal", r.posNormal);
        r.posSpace = ReadVec2(v, "posSpace", r.posSpace);
        r.posOpenRight = ReadVec2(v, "posOpenRight", r.posOpenRight);
        r.posOpenLeft = ReadVec2(v, "posOpenLeft", r.posOpenLeft);
        r.SetUnLock(v.Bool("isUnLock", false));
    });
    // Every character kind under its class name, read as its catalogue record is and given the record's
    // values the way the factory gives them.
    for (const CharKindInfo& info : CHAR_KINDS) {
        // A copy for the lambda to capture, so each class name keeps its own kind.
        const CharKind kind = info.kind;
        resources.RegisterComponent(std::string(info.className),
                                    [kind](engine::GameObject& go, const Values& v) {
                                        // Values that give no record add no character to the
                                        // object.
                                        if (const auto tpl = ReadCharValues(kind, v, ClassName(kind)))
                                            CharFactory::AddChar(go, *tpl);
                                    });
    }
    Register<HeroMove>(resources, "HeroMove",
                       [](HeroMove& m, const Values& v) { m.speed = v.Float("speed", m.speed); });
    Register<TextNumber>(resources, "TextNumber", [](TextNumber& t, const Values&) {
        // Looked up once, when the component is added, so the text mesh must already be on the
        // object or below it.
        t.txtNumber =
            engine::Ref<engine::TextMesh>(t.gameObject().GetComponentInChildren<engine::TextMesh>(true));
    });
}

}  // namespace game
