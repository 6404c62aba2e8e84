/*
 * Registers the two fly-in component types by name, so that a template can create them with their
 * authored values. Each reader adds the component first and then passes the field's current value
 * as the fallback, which leaves the class's own default in place when a key is missing. An unknown
 * icon template is logged and the other fields are still read.
 */
#include "game/ui/FlyInReaders.hpp"

#include <string>

#include "engine/audio/AudioSystem.hpp"
#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "game/ui/AuthoredReads.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/CollectionItem.hpp"

namespace game {

namespace {

using engine::AuthoredValues;
using engine::GameObject;

void ReadController(CollectionController& c, GameObject& go, const AuthoredValues& v) {
    if (v.Has("collecItemPref")) {
        const std::string name = v.String("collecItemPref");
        c.collecItemPref = engine::LoadTemplate(name);
        if (!c.collecItemPref)
            engine::Log::Error("[CollectionController] unknown icon template \"" + name + "\" in " + go.name);
    }
    c.fRandom = v.Float("fRandom", c.fRandom);
    c.holdTime = v.Float("holdTime", c.holdTime);
    c.posHome = ReadVec2(v, "posHome", c.posHome);
    c.posHomeKey = ReadVec2(v, "posHomeKey", c.posHomeKey);
    c.posGame = ReadVec2(v, "posGame", c.posGame);
    c.posGameKey = ReadVec2(v, "posGameKey", c.posGameKey);
    // These keys carry object names, so they fill the name fields and not the references of the
    // same name, which are found later, once the controller wakes.
    c.packItemName = v.String("packItem", c.packItemName);
    c.packItemGemName = v.String("packItemGem", c.packItemGemName);
    c.backGroundName = v.String("backGround", c.backGroundName);
    c.coinAmountName = v.String("coinAmount", c.coinAmountName);
    c.keyAmountName = v.String("keyAmount", c.keyAmountName);
}

}  // namespace

void RegisterFlyInReaders(engine::Resources& resources) {
    resources.RegisterComponent("CollectionController", [](GameObject& go, const AuthoredValues& v) {
        ReadController(go.AddComponent<CollectionController>(), go, v);
    });
    resources.RegisterComponent("CollectionItem", [](GameObject& go, const AuthoredValues& v) {
        auto& item = go.AddComponent<CollectionItem>();
        item.timeTarget = v.Float("timeTarget", item.timeTarget);
        // Loaded only when named; an icon without a clip pops up silently, as CollectionItem
        // checks for one before playing.
        if (v.Has("audioClip")) item.audioClip = engine::LoadClip(v.String("audioClip"));
    });
}

}  // namespace game
