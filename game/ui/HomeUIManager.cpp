/*
 * Resolves the decorations by name on waking, then runs one coroutine from Start that plays their
 * idle animations in shuffled passes.
 */
#include "game/ui/HomeUIManager.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/core/Extentions.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"

namespace game {

namespace {
constexpr int UI_TRACK = 0;
}

void HomeUIManager::Awake() {
    // References set beforehand win; the names are then not looked at.
    if (!lstPuppet.empty()) return;
    for (const std::string& name : lstPuppetNames) {
        if (engine::Ref<PuppetUIBase> puppet = FindNamed<PuppetUIBase>(gameObject(), name)) {
            lstPuppet.push_back(puppet);
        } else {
            engine::Log::Warning("[HomeUIManager] no decoration \"" + name + "\" below " + gameObject().name);
        }
    }
}

void HomeUIManager::Start() {
    StartCoroutine(IEPlayIdles());
}

engine::Routine HomeUIManager::IEPlayIdles() {
    engine::WaitForSeconds wait(timeDelay);
    lstCache = lstPuppet;
    // Every pass waits once per decoration: with none, the loop below would never wait at all.
    if (lstCache.empty()) co_return;
    while (true) {
        Extentions::Shuffle(lstCache);
        for (const engine::Ref<PuppetUIBase>& puppet : lstCache) {
            // A decoration that is gone is skipped but still takes its wait, so every pass
            // suspends. Three decorations at 2 seconds make a pass of 6.
            if (PuppetUIBase* p = puppet.Get()) p->AnimIdle(UI_TRACK, false);
            co_await wait;
        }
    }
}

}  // namespace game
