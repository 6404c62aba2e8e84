/*
 * Resolves a list of names into objects once, on waking, and then switches them by their position
 * in that list. Callers' indexes follow the authored order, so reordering the names changes what
 * they mean.
 */
#include "game/ui/widgets/DisplayObjects.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/platform/Log.hpp"
#include "game/ui/NamedChild.hpp"

namespace game {

void DisplayObjects::Awake() {
    // Objects that are already set win, and the names are then ignored.
    if (!lstObj.empty()) return;
    for (const std::string& name : lstObjNames) {
        engine::GameObject* go = FindNamedChild(gameObject(), name);
        if (!go)
            engine::Log::Warning("[UI] " + gameObject().name + " has no object \"" + name + "\" to show");
        // Kept in place even when missing, so that indexes still name the authored entries.
        lstObj.emplace_back(go);
    }
}

void DisplayObjects::Active(const std::vector<int>& indexes) {
    // The special values count only when alone: {-1} activates everything, but {-1, 2} activates
    // just object 2, and an empty list deactivates all.
    const bool all = indexes.size() == 1 && (indexes[0] == ALL_ON || indexes[0] == ALL_OFF);
    for (size_t i = 0; i < lstObj.size(); ++i) {
        engine::GameObject* go = lstObj[i].Get();
        if (!go) continue;
        const bool on = all ? indexes[0] == ALL_ON
                            : std::find(indexes.begin(), indexes.end(), static_cast<int>(i)) != indexes.end();
        go->SetActive(on);
    }
}

// An object switched on below an inactive parent gives false.
bool DisplayObjects::CheckActiveByIndex(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= lstObj.size()) return false;
    const engine::GameObject* go = lstObj[static_cast<size_t>(index)].Get();
    return go && go->ActiveInHierarchy();
}

}  // namespace game
