/*
 * Teaches the resource loader to build the castle, character and hero components from template
 * values. Each type name is tied to a small reader; when a template names that type, the component
 * is added to the object and the reader copies the values into it. The character types run
 * ReadBase first and then read their own extra fields. Most fields pass their present value as the
 * fallback, so a template needs to name only what differs.
 */
#include "game/gameplay/GameplayComponents.hpp"

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/gameplay/BossNormal.hpp"
#include "game/gameplay/EnemyNormal.hpp"
#include "game/gameplay/HarmfulBase.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/gameplay/HeroMove.hpp"
#include "game/gameplay/LevelGame.hpp"
#include "game/gameplay/Room.hpp"
#include "game/gameplay/TextNumber.hpp"
#include "game/gameplay/WeaponBase.hpp"

namespace game {
namespace {

using Values = engine::AuthoredValues;

// Each axis falls back by itself: a node with only x = 2 and a default of (0, 1) gives (2, 1).
engine::Vec2 ReadVec2(const Values& v, const char* key, engine::Vec2 def) {
    const Values node = v[key];
    return {node.Float("x", def.x), node.Float("y", def.y)};
}

void ReadBase(CharBase& ch, const Values& v) {
    ch.icon = v.String("icon", ch.icon);
    ch.image = v.String("image", ch.image);
    ch.nameChar = v.String("nameChar", ch.nameChar);
    ch.description = v.String("description", ch.description);
    ch.lvlUnLock = v.Int("lvlUnLock", ch.lvlUnLock);
    // A missing or unknown name leaves the ID the component already has; the room type and the
    // weapon's item ID are handled the same way.
    if (auto id = ParseCharID(v.String("charID"))) ch.charID = *id;
}

// T must be named at each call, because a lambda turns into the function pointer only when its
// type is already known. The readers therefore cannot capture anything.
template <class T>
void Register(engine::Resources& resources, const char* type, void (*read)(T&, const Values&)) {
    resources.RegisterComponent(
        type, [read](engine::GameObject& go, const Values& v) { read(go.AddComponent<T>(), v); });
}

}  // namespace

void RegisterGameplayComponents(engine::Resources& resources) {
    Register<LevelGame>(resources, "LevelGame",
                        [](LevelGame& l, const Values& v) { l.level = v.Int("level", l.level); });
    Register<Room>(resources, "Room", [](Room& r, const Values& v) {
        // The index has no fallback to the room's present value, unlike the positions below, so
        // templates should give both coordinates.
        r.SetIndexRoom({v["indexRoom"].Int("x"), v["indexRoom"].Int("y")});
        if (auto type = ParseRoomType(v.String("type"))) r.SetType(*type);
        r.posHero = ReadVec2(v, "posHero", r.posHero);
        r.posNormal = ReadVec2(v, "posNormal", r.posNormal);
        r.posSpace = ReadVec2(v, "posSpace", r.posSpace);
        r.posOpenRight = ReadVec2(v, "posOpenRight", r.posOpenRight);
        r.posOpenLeft = ReadVec2(v, "posOpenLeft", r.posOpenLeft);
        r.SetUnLock(v.Bool("isUnLock", false));
    });
    // ReadBase fits the reader's signature exactly here; derived types need a lambda around it,
    // since a pointer to it does not convert to one taking their type.
    Register<CharBase>(resources, "CharBase", ReadBase);
    Register<EnemyNormal>(resources, "EnemyNormal", [](EnemyNormal& e, const Values& v) {
        ReadBase(e, v);
        e.typeAni = v.String("typeAni", e.typeAni);
    });
    Register<BossNormal>(resources, "BossNormal", [](BossNormal& e, const Values& v) {
        ReadBase(e, v);
        e.typeAni = v.String("typeAni", e.typeAni);
    });
    Register<WeaponBase>(resources, "WeaponBase", [](WeaponBase& w, const Values& v) {
        ReadBase(w, v);
        w.skinWeapon = v.String("skinWeapon", w.skinWeapon);
        // Assigned without a fallback, so it replaces whatever list the weapon had.
        w.lstNameIdle = v.StringList("lstNameIdle");
        w.animW = v.String("animW", w.animW);
        if (auto item = ParseItemID(v.String("itemID"))) w.itemID = *item;
        w.Ads = v.Bool("Ads", w.Ads);
    });
    Register<HarmfulBase>(resources, "HarmfulBase", [](HarmfulBase& h, const Values& v) {
        ReadBase(h, v);
        h.isMutible = v.Bool("isMutible", h.isMutible);
    });
    Register<HeroMain>(resources, "HeroMain", [](HeroMain& h, const Values& v) { ReadBase(h, v); });
    Register<HeroMove>(resources, "HeroMove",
                       [](HeroMove& m, const Values& v) { m.speed = v.Float("speed", m.speed); });
    // Reads no template value; the label is linked to a mesh found among its own children.
    Register<TextNumber>(resources, "TextNumber", [](TextNumber& t, const Values&) {
        t.txtNumber =
            engine::Ref<engine::TextMesh>(t.gameObject().GetComponentInChildren<engine::TextMesh>(true));
    });
}

}  // namespace game
