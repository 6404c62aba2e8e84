/*
 * Turns authored template values into the components of the guide. One registration call gives the
 * resources a reader for each component name; a reader adds its component to the object and fills
 * the fields from the values. The readers share small helpers that treat a missing key as allowed
 * and log a name that cannot be resolved, so a bad template still yields an object. The intro's
 * reader also builds child objects, and there the order counts: waypoints, then bursts, then the
 * component.
 */
#include "game/ui/tutorial/GuideReaders.hpp"

#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/ParticleBurst.hpp"
#include "game/input/CreativeManager.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/tutorial/PointHand.hpp"
#include "game/ui/tutorial/TutorialLevel0.hpp"
#include "game/ui/tutorial/TutorialLevel1.hpp"
#include "game/ui/tutorial/TutorialManager.hpp"

namespace game {

namespace {

using engine::AuthoredValues;
using engine::GameObject;

// A missing key reads as "NONE". A name that does not parse is only logged, and the tutorial keeps
// the identifier it was created with.
void ReadTutorial(Tutorial& tutorial, const AuthoredValues& v, const GameObject& go) {
    const std::string name = v.String("tutoriaID", "NONE");
    if (const auto id = ParseTutorialID(name)) {
        tutorial.tutoriaID = *id;
    } else {
        engine::Log::Warning("[TutorialManager] unknown tutoriaID \"" + name + "\" in " + go.name);
    }
}

// Null has two causes: the key is absent, which is silent, or it names an unknown template, which
// is logged with the object's name.
const engine::Template* TemplateNamed(const AuthoredValues& v, const char* key, const GameObject& go) {
    if (!v.Has(key)) return nullptr;
    const std::string name = v.String(key);
    const engine::Template* tpl = engine::LoadTemplate(name);
    if (!tpl) engine::Log::Error("[Resources] unknown template \"" + name + "\" in " + go.name);
    return tpl;
}

/// A point of the intro: a child object at [x, y] (world units; the manager stands at the origin).
void MakePoint(GameObject& owner, const AuthoredValues& v, const char* key) {
    if (!v.Has(key)) return;
    // The child takes the key as its name, which is how Child finds it later: "point_0" at [2, -3]
    // becomes a child "point_0" at local (2, -3, 0).
    const engine::Vec2 at = ReadVec2(v, key, {});
    GameObject::Create(key, &owner.transform()).transform().SetLocalPosition({at.x, at.y, 0});
}

/// A burst of the intro, a child of `parent` named `key`, from {"count", "speed", "lifetime", "radius",
/// "gravity", "startColor", "endColor"}.
void MakeBurst(GameObject& parent, const AuthoredValues& v, const char* key) {
    if (!v.Has(key)) return;
    // The burst's own values serve as defaults, so a block with only "count" changes the count and
    // leaves speed, lifetime, radius, gravity and colours as they were.
    const AuthoredValues b = v[key];
    auto& burst = GameObject::Create(key, &parent.transform()).AddComponent<engine::ParticleBurst>();
    burst.count = b.Int("count", burst.count);
    burst.speed = b.Float("speed", burst.speed);
    burst.lifetime = b.Float("lifetime", burst.lifetime);
    burst.radius = b.Float("radius", burst.radius);
    burst.gravity = b.Float("gravity", burst.gravity);
    burst.startColor = ReadColor(b, "startColor", burst.startColor);
    burst.endColor = ReadColor(b, "endColor", burst.endColor);
    // Unlike the other keys, a missing layer does not keep the component's own value but becomes
    // "Foreground".
    burst.sortingLayer = b.String("sortingLayer", "Foreground");
}

// Looks at direct children only and takes the first match. Without one it returns the owner, so
// the caller has an object to attach to in either case.
GameObject& Child(GameObject& owner, std::string_view name) {
    for (const auto& child : owner.Children())
        if (child->name == name) return *child;
    return owner;
}

engine::AudioClipPtr Clip(const AuthoredValues& v, const char* key) {
    return v.Has(key) ? engine::LoadClip(v.String(key)) : nullptr;
}

void ReadCreative(CreativeManager& m, const AuthoredValues& v, const GameObject& go) {
    m.heroDance = v.String("heroDance", m.heroDance);
    m.heroDropStart_I = v.String("heroDropStart_I", m.heroDropStart_I);
    m.heroDropStart_II = v.String("heroDropStart_II", m.heroDropStart_II);
    m.heroDrop = v.String("heroDrop", m.heroDrop);
    m.heroDropEnd = v.String("heroDropEnd", m.heroDropEnd);
    m.girlKick = v.String("girlKick", m.girlKick);
    m.girlIdle = v.String("girlIdle", m.girlIdle);
    // A curve is replaced only when one is read; otherwise the manager keeps its own, as it does
    // for the names and times.
    if (auto curve = ReadCurve(v, "dotAnimPoint_0")) m.dotAnimPoint_0 = *curve;
    if (auto curve = ReadCurve(v, "dotAnimPoint_1")) m.dotAnimPoint_1 = *curve;
    // Sounds have no such default: a missing key sets the clip to null, replacing whatever the
    // field held. girlPref below behaves the same way.
    m.soundLaugh = Clip(v, "soundLaugh");
    m.soundKick = Clip(v, "soundKick");
    m.soundFall = Clip(v, "soundFall");
    m.soundCol = Clip(v, "soundCol");
    m.soundGround = Clip(v, "soundGround");
    m.soundOpenRoom = Clip(v, "soundOpenRoom");
    m.timemove0 = v.Float("timemove0", m.timemove0);
    m.timemove1 = v.Float("timemove1", m.timemove1);
    m.timemove2 = v.Float("timemove2", m.timemove2);
    m.girlPref = TemplateNamed(v, "girlPref", go);
}

/// The intro's waypoints and bursts: the bursts of the fall are children of their waypoints.
void BuildCreativeObjects(GameObject& go, const AuthoredValues& v) {
    // The points must exist before the bursts are made: if "point_0" is not there, "partic0" is
    // attached to the manager's object instead of falling with its waypoint.
    MakePoint(go, v, "point_0");
    MakePoint(go, v, "point_1");
    MakeBurst(Child(go, "point_0"), v, "partic0");
    MakeBurst(Child(go, "point_1"), v, "partic1");
    MakeBurst(go, v, "displayerRoom1");
    MakeBurst(go, v, "displayerRoom2");
}

}  // namespace

void RegisterGuideReaders(engine::Resources& resources) {
    resources.RegisterComponent("TutorialManager", [](GameObject& go, const AuthoredValues& v) {
        auto& manager = go.AddComponent<TutorialManager>();
        // The authored order is kept, and an unknown name is skipped without leaving a gap: if the
        // second of three fails, the third lands at index 1.
        for (const std::string& name : v.StringList("tutorials")) {
            if (const engine::Template* tpl = engine::LoadTemplate(name)) {
                manager.tutorials.push_back(tpl);
            } else {
                engine::Log::Error("[TutorialManager] unknown tutorial template \"" + name + "\" in " +
                                   go.name);
            }
        }
    });
    resources.RegisterComponent("TutorialLevel0", [](GameObject& go, const AuthoredValues& v) {
        ReadTutorial(go.AddComponent<TutorialLevel0>(), v, go);
    });
    resources.RegisterComponent("TutorialLevel1", [](GameObject& go, const AuthoredValues& v) {
        ReadTutorial(go.AddComponent<TutorialLevel1>(), v, go);
    });
    resources.RegisterComponent("PointHand",
                                [](GameObject& go, const AuthoredValues&) { go.AddComponent<PointHand>(); });
    resources.RegisterComponent("CreativeManager", [](GameObject& go, const AuthoredValues& v) {
        // Built before the component is added, so its children are already there when it arrives.
        BuildCreativeObjects(go, v);
        ReadCreative(go.AddComponent<CreativeManager>(), v, go);
    });
}

}  // namespace game
