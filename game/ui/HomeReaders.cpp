/*
 * Registers two readers that add a home screen component to an object and fill its fields from
 * authored values. For numbers the field's own value is passed as the fallback, so the defaults
 * stand in the classes alone.
 */
#include "game/ui/HomeReaders.hpp"

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "game/ui/HomeHeroPuppet.hpp"
#include "game/ui/HomeUIManager.hpp"

namespace game {

void RegisterHomeReaders(engine::Resources& resources) {
    using engine::AuthoredValues;
    using engine::GameObject;
    resources.RegisterComponent("HomeHeroPuppet", [](GameObject& go, const AuthoredValues& v) {
        auto& hero = go.AddComponent<HomeHeroPuppet>();
        hero.timeDelay = v.Float("timeDelay", hero.timeDelay);
        hero.timeDoAnim = v.Int("timeDoAnim", hero.timeDoAnim);
        hero.lstAnim = v.StringList("lstAnim");
        hero.skinWeapon = v.StringList("skinWeapon");
    });
    resources.RegisterComponent("HomeUIManager", [](GameObject& go, const AuthoredValues& v) {
        auto& decorations = go.AddComponent<HomeUIManager>();
        // Only names are stored here; they must be in place before the manager wakes, because its
        // Awake resolves them.
        decorations.lstPuppetNames = v.StringList("lstPuppet");
        decorations.timeDelay = v.Float("timeDelay", decorations.timeDelay);
    });
}

}  // namespace game
