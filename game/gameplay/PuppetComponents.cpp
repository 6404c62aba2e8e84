/*
 * Turns authored template values into configured components. RegisterPuppetComponents stores one
 * builder per type name; when a builder runs, it adds its component to the given object and then
 * copies the values over the defaults the component was created with. The small readers at the top
 * are shared by the builders and decide what a missing key means: names and name lists keep their
 * defaults, while a clip without a name becomes null. Nothing is loaded at registration; clips and
 * skeletons are looked up when a builder runs.
 */
#include "game/gameplay/PuppetComponents.hpp"

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/skeleton/SkeletonLibrary.hpp"
#include "game/gameplay/Bell.hpp"
#include "game/gameplay/CastleManager.hpp"
#include "game/gameplay/Display2Obj.hpp"
#include "game/gameplay/EnemyPuppet.hpp"
#include "game/gameplay/EventSoundAttackManager.hpp"
#include "game/gameplay/HeroPuppet.hpp"
#include "game/gameplay/HeroSound.hpp"
#include "game/gameplay/SoundAnimSp.hpp"

namespace game {

namespace {

using Values = engine::AuthoredValues;

engine::AudioClipPtr Clip(const Values& v, std::string_view key) {
    // An empty name means no sound was authored, so the loader is not asked for it and the caller
    // gets null.
    const std::string name = v.String(key);
    return name.empty() ? nullptr : engine::LoadClip(name);
}

void ReadNames(const Values& v, std::string_view key, std::vector<std::string>& names) {
    // A key that is present replaces the whole default list and adds nothing to it, so an authored
    // empty list empties it. Without the key the default list stays.
    if (v.Has(key)) names = v.StringList(key);
}

void ReadName(const Values& v, std::string_view key, std::string& name) {
    // The current value is passed as the fallback, so a missing key leaves the component's default
    // name in place.
    name = v.String(key, name);
}

void ReadPuppet(PuppetBase& p, const Values& v) {
    ReadNames(v, "idleAnimNames", p.idleAnimNames);
}

void ReadHeroPuppet(HeroPuppet& p, const Values& v) {
    // The values shared by every puppet are read first, then the hero's own.
    ReadPuppet(p, v);
    ReadName(v, "animRun", p.animRun);
    ReadName(v, "animSelect_Drop", p.animSelect_Drop);
    ReadName(v, "animSelect", p.animSelect);
    ReadName(v, "animSelect_End", p.animSelect_End);
    ReadName(v, "animGetItemWeapon", p.animGetItemWeapon);
    ReadName(v, "teleBefor", p.teleBefor);
    ReadName(v, "teleAfter", p.teleAfter);
    ReadName(v, "animPower", p.animPower);
    ReadNames(v, "lstAnimWin", p.lstAnimWin);
    ReadNames(v, "lstAnimLoser", p.lstAnimLoser);
    ReadName(v, "animNOR_NOR_TOP", p.animNOR_NOR_TOP);
    ReadName(v, "animNOR_NOR_BOT", p.animNOR_NOR_BOT);
    ReadName(v, "animNOR_NOR_RIGHT", p.animNOR_NOR_RIGHT);
    ReadName(v, "animNOR_NOR_LEFT", p.animNOR_NOR_LEFT);
}

/// [{"nameEvent": "punch_Normal", "sounds": [{"clip": "Sounds/punch", "volume": 0.8}]}]
std::vector<EventInfoSound> ReadTable(const Values& list) {
    std::vector<EventInfoSound> table;
    for (size_t i = 0; i < list.Size(); ++i) {
        const Values entry = list.At(i);
        EventInfoSound info;
        info.nameEvent = entry.String("nameEvent");
        const Values sounds = entry["sounds"];
        for (size_t k = 0; k < sounds.Size(); ++k) {
            const Values sound = sounds.At(k);
            // A sound without a clip name still gets its place in the list, with a null clip. A
            // missing volume means full volume, 1.
            info.sounds.emplace_back(Clip(sound, "clip"), sound.Float("volume", 1));
        }
        table.push_back(std::move(info));
    }
    return table;
}

void ReadAttackManager(EventSoundAttackManager& m, const Values& v, engine::SkeletonLibrary* skeletons) {
    // Without a library both skeleton references stay as the component created them; an empty name
    // also leaves its reference untouched.
    if (skeletons) {
        if (const std::string name = v.String("skeAssetPlayer"); !name.empty())
            m.skeAssetPlayer = skeletons->Get(name);
        if (const std::string name = v.String("skeAssetEnemy3"); !name.empty())
            m.skeAssetEnemy3 = skeletons->Get(name);
    }
    // Entry i must be the key for the same event that NameAt(i) and SoundsAt(i) answer for.
    // Reordering one side alone would attach sounds to the wrong events, and a new event needs its
    // key here, since a shorter list would leave a null pointer at the end.
    static const char* const LISTS[EventSoundAttackManager::EVENT_COUNT] = {
        "lstSoundPunch_Normal",  "lstSoundPunch_Finish",  "lstSoundKick_Normal",  "lstSoundKick_Finish",
        "lstSoundSword_Normal",  "lstSoundSword_Finish",  "lstSoundSpear_Normal", "lstSoundSpear_Finish",
        "lstSoundHammer_Normal", "lstSoundHammer_Finish", "lstSoundGun_Normal",   "lstSoundGun_Finish",
        "lstSoundGun_Trigger",   "lstSoundScratch",       "lstSoundThrob",        "lstSoundDefence",
        "lstSoundThrowWeapon"};
    for (size_t i = 0; i < EventSoundAttackManager::EVENT_COUNT; ++i) {
        std::string& name = m.NameAt(i);
        // The name held so far is both the key and the fallback, so the manager must still hold
        // its default names when this runs.
        name = v.String(name, name);  // each name is authored under its own field name
        std::vector<engine::AudioClipPtr>& clips = m.SoundsAt(i);
        // Clips are appended in authored order, and one that fails to load is dropped, so unlike
        // in ReadTable no null clip enters the list.
        for (const std::string& clip : v.StringList(LISTS[i]))
            if (engine::AudioClipPtr c = engine::LoadClip(clip)) clips.push_back(std::move(c));
    }
}

}  // namespace

void RegisterPuppetComponents(engine::Resources& resources,
                              std::shared_ptr<engine::SkeletonLibrary> skeletons) {
    resources.RegisterComponent("PuppetBase", [](engine::GameObject& go, const Values& v) {
        ReadPuppet(go.AddComponent<PuppetBase>(), v);
    });
    resources.RegisterComponent("HeroPuppet", [](engine::GameObject& go, const Values& v) {
        ReadHeroPuppet(go.AddComponent<HeroPuppet>(), v);
    });
    resources.RegisterComponent("EnemyPuppet", [](engine::GameObject& go, const Values& v) {
        auto& p = go.AddComponent<EnemyPuppet>();
        ReadPuppet(p, v);
        ReadName(v, "skinWeapon", p.skinWeapon);
    });
    resources.RegisterComponent("SoundAnimSp", [](engine::GameObject& go, const Values& v) {
        go.AddComponent<SoundAnimSp>().lstEventInfoSoud = ReadTable(v["lstEventInfoSoud"]);
    });
    resources.RegisterComponent("HeroSound", [](engine::GameObject& go, const Values& v) {
        auto& s = go.AddComponent<HeroSound>();
        s.hr_Win = Clip(v, "hr_Win");
        s.hr_Lose = Clip(v, "hr_Lose");
        s.tingTing = Clip(v, "tingTing");
    });
    resources.RegisterComponent("Bell", [](engine::GameObject& go, const Values& v) {
        auto& b = go.AddComponent<Bell>();
        b.reng = Clip(v, "reng");
        // The fallbacks are the new bell's own angles, so a template may author just one of the
        // two.
        b.startAngle = v.Float("startAngle", b.startAngle);
        b.finishAngle = v.Float("finishAngle", b.finishAngle);
    });
    resources.RegisterComponent("Display2Obj", [](engine::GameObject& go, const Values& v) {
        go.AddComponent<Display2Obj>().IsOn = v.Bool("IsOn", false);
    });
    // The builder captures the shared pointer by value, which keeps the skeleton library alive for
    // as long as the registration exists.
    resources.RegisterComponent(
        "EventSoundAttackManager", [skeletons](engine::GameObject& go, const Values& v) {
            ReadAttackManager(go.AddComponent<EventSoundAttackManager>(), v, skeletons.get());
        });
    resources.RegisterComponent(
        "CastleManager", [](engine::GameObject& go, const Values&) { go.AddComponent<CastleManager>(); });
}

}  // namespace game
